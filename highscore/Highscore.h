#pragma once

#include <QDialog>

#include "game/onebased.h"

class QLabel;

namespace tarv {

class HighscoreList;
class SpeedButton;

// The highscore dialog: the five places of the list written over a picture
// of a sheet of paper. It reads the file anew every time it is shown.
class TForm7 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm7(HighscoreList& list, QWidget* parent = nullptr);

    // Centred on the screen and modal until "OK" is pressed.
    void showModalDialog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void SpeedButton1Click();

    HighscoreList& list_;
    QLabel* Image1;
    OneBased<QLabel*, 5> n; // names
    OneBased<QLabel*, 5> p; // points
    SpeedButton* SpeedButton1;
};

} // namespace tarv
