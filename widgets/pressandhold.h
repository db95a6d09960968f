#pragma once

#include <chrono>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

class QEvent;
class QMouseEvent;
class QTouchEvent;

namespace tarv {
class PictureBox;

// Tells a tap from a long press on the picture boxes it watches, for fingers
// and pens alone: the mouse reaches the boxes as before. A finger that rests
// for HoldTime within Allowance of where it came down has held; the box then
// lights up at once, and lifting on it means the long press. A shorter touch
// lifted on the box is a tap. A finger that slides further before the hold is
// neither, and a lift off the box is nothing either way.
class PressAndHold : public QObject {
    Q_OBJECT

public:
    // GTK's long-press time and Android's for years; Qt's 800 ms default
    // makes a player wait noticeably on every right turn.
    static constexpr std::chrono::milliseconds HoldTime{500};
    // Logical pixels: twice the 8 that GTK and Android allow a tap, since a
    // finger resting for half a second drifts further than one that taps;
    // a quarter of a rotor, so the finger is still plainly on it.
    static constexpr qreal Allowance = 16;

    explicit PressAndHold(QObject* parent = nullptr);

    // Takes the box's touches; its mouse events stay its own.
    void watch(PictureBox* box);

signals:
    void tapped(PictureBox* box);
    void held(PictureBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool touchEvent(PictureBox* box, QTouchEvent* touch);
    bool mouseEvent(PictureBox* box, const QMouseEvent* mouse);
    void press(PictureBox* box, QPointF at);
    void move(QPointF to);
    void lift(QPointF at);
    void reset();
    void holdReached();

    QTimer holdTimer_;
    QPointer<PictureBox> box_;
    QPointF start_;
    int touchPoint_ = -1;
    bool slid_ = false;
    bool holding_ = false;
};

} // namespace tarv
