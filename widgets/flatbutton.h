#pragma once

#include <QAbstractButton>

class QPainter;

namespace tarv {

// The look every flat button of the program shares: no frame of its own, a
// thin raised edge while the mouse is over it and a thin sunken edge while it
// is pressed, with whatever lies below showing round its face. By default it
// takes no keyboard focus.
class FlatButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit FlatButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) final;
    // Draws what the button shows, moved by `pushed`: one pixel down and right
    // while it is pressed, as if pushed in, else nothing.
    virtual void paintFace(QPainter& painter, QPoint pushed) = 0;
};

} // namespace tarv
