#pragma once

#include <vector>

#include <QObject>

#include "ui/boardnavigation.h"

class QWidget;

namespace tarv {

class PictureBox;

// The keyboard's place: a frame round one of the elements that the arrow keys
// move, or round the button beside the board that ends a round. The frame is
// hidden until the first arrow or Tab and hides again at the next mouse press
// on the board, so a mouse player never sees it.
class BoardFocus : public QObject {
    Q_OBJECT

public:
    // `elements` in their order of precedence; the first is where the frame
    // first appears. All lie on `board`, and so does `button`.
    BoardFocus(QWidget* board, std::vector<PictureBox*> elements, QWidget* button);

    // The first arrow shows the frame on the board where it was last, later ones move it.
    void arrow(Heading heading);
    // The framed element; null while the frame is hidden or round the button.
    PictureBox* focused() const;

    // The button takes the keyboard as it appears, so a screen reader tells
    // of it; once it has gone, the board has the keyboard where it had it.
    void buttonShown();
    void buttonHidden();
    // Tab and Shift+Tab, from the board to the button and back while it
    // shows. False when there is nowhere to go.
    bool tab();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void hide();

    QWidget* board_;
    QWidget* frame_;
    std::vector<PictureBox*> elements_;
    QWidget* button_;
    int current_ = 0;
    bool keysInUse_ = false;
    bool onButton_ = false;
};

} // namespace tarv
