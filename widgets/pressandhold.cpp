#include "widgets/pressandhold.h"

#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>

#include "widgets/picturebox.h"
#include "widgets/touchinput.h"

namespace tarv {
namespace {

// Warm against the rotors' blue and the board's wood alike.
const QColor HeldTint(255, 120, 0, 210);

const QEventPoint* pointWithId(const QTouchEvent* event, int id)
{
    for (const QEventPoint& point : event->points())
        if (point.id() == id)
            return &point;
    return nullptr;
}

} // namespace

PressAndHold::PressAndHold(QObject* parent) : QObject(parent)
{
    holdTimer_.setSingleShot(true);
    holdTimer_.setInterval(HoldTime);
    connect(&holdTimer_, &QTimer::timeout, this, &PressAndHold::holdReached);
}

void PressAndHold::watch(PictureBox* box)
{
    box->setAttribute(Qt::WA_AcceptTouchEvents);
    box->installEventFilter(this);
}

bool PressAndHold::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<PictureBox*>(watched);
    const InputKind kind = inputKind(event);
    if (!box || (kind != InputKind::Finger && kind != InputKind::Pen))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouseEvent(box, static_cast<QMouseEvent*>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touchEvent(box, static_cast<QTouchEvent*>(event));
    default:
        return false;
    }
}

// While Qt hands the box touches, it makes no mouse events of them.
bool PressAndHold::touchEvent(PictureBox* box, QTouchEvent* touch)
{
    switch (touch->type()) {
    case QEvent::TouchBegin:
        // The latest finger down counts, so a press whose end went astray
        // (to a box that was opened meanwhile) cannot hold the rotors.
        if (!touch->points().isEmpty()) {
            press(box, touch->points().first().position());
            touchPoint_ = touch->points().first().id();
        }
        break;
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (const QEventPoint* point = box == box_ ? pointWithId(touch, touchPoint_) : nullptr) {
            if (point->state() == QEventPoint::Released || touch->type() == QEvent::TouchEnd)
                lift(point->position());
            else
                move(point->position());
        }
        break;
    case QEvent::TouchCancel:
        if (box == box_)
            reset();
        break;
    default:
        return false;
    }
    touch->accept();
    return true;
}

// Mouse events made from a finger or a pen, where the box is not handed the
// touch itself. Only the tip is a finger: a pen's side buttons stay buttons.
bool PressAndHold::mouseEvent(PictureBox* box, const QMouseEvent* mouse)
{
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // two quick taps are two taps
        if (mouse->button() != Qt::LeftButton)
            return false;
        press(box, mouse->position());
        return true;
    case QEvent::MouseMove:
        if (box == box_)
            move(mouse->position());
        return box == box_;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton || box != box_)
            return false;
        lift(mouse->position());
        return true;
    default:
        return false;
    }
}

void PressAndHold::press(PictureBox* box, QPointF at)
{
    reset();
    box_ = box;
    start_ = at;
    holdTimer_.start();
}

void PressAndHold::move(QPointF to)
{
    if (holding_ || slid_ || QLineF(start_, to).length() <= Allowance)
        return;
    slid_ = true;
    holdTimer_.stop();
}

void PressAndHold::lift(QPointF at)
{
    PictureBox* box = box_;
    const bool held = holding_;
    const bool tapped = !held && !slid_;
    reset();
    if (!box || !QRectF(box->rect()).contains(at))
        return;
    if (held)
        emit this->held(box);
    else if (tapped)
        emit this->tapped(box);
}

void PressAndHold::reset()
{
    holdTimer_.stop();
    if (box_ && holding_)
        box_->setTint(QColor());
    box_ = nullptr;
    touchPoint_ = -1;
    slid_ = false;
    holding_ = false;
}

void PressAndHold::holdReached()
{
    if (!box_)
        return;
    holding_ = true;
    box_->setTint(HeldTint);
}

} // namespace tarv
