#pragma once

#include <vector>

#include <QObject>

#include "ui/boardnavigation.h"

class QWidget;

namespace tarv {

class PictureBox;

// The keyboard's place on the board: a frame round one of the elements that
// the arrow keys move. It is hidden until the first arrow key and hides again
// at the next mouse press on the board, so a mouse player never sees it.
class BoardFocus : public QObject {
    Q_OBJECT

public:
    // `elements` in their order of precedence; the first is where the frame
    // first appears. All lie on `board`.
    BoardFocus(QWidget* board, std::vector<PictureBox*> elements);

    // The first arrow shows the frame where it was last, later ones move it.
    void arrow(Heading heading);
    // The framed element; null while the frame is hidden.
    PictureBox* focused() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();
    void hide();

    QWidget* board_;
    QWidget* frame_;
    std::vector<PictureBox*> elements_;
    int current_ = 0;
};

} // namespace tarv
