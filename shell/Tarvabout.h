#pragma once

#include <QDialog>

class QLabel;

namespace tarv {

class SpeedButton;

// The program-information dialog: a picture with an OK button. Created once,
// hidden, and shown modally as often as wanted; closing only hides it.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // Shows the dialog centred on the screen and returns when OK has closed it.
    // The arrow cursor shows meanwhile; the screen cursor is put back afterwards.
    void showModalDialog();

    QLabel* Image1;
    SpeedButton* SpeedButton1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void SpeedButton1Click();
};

} // namespace tarv
