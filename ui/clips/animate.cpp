/*
 * Plays a decoded clip by stepping a frame index on a timer and repainting. Opening a file decodes
 * all its frames at once, so painting only picks an image. Playback, stopping and opening all go
 * through showFrame, which repaints only when the index changes.
 */
#include "ui/clips/animate.h"

#include <QPainter>

#include <cmath>

#include "game/error.h"
#include "ui/clips/caselessfile.h"

namespace tarv {

Animate::Animate(QWidget* parent) : QWidget(parent)
{
    timer_.setParent(this);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Animate::nextFrame);
}

void Animate::setFileName(const QString& path)
{
    if (path.compare(fileName_, Qt::CaseInsensitive) == 0)
        return;
    // The timer must stop before the clip goes, because nextFrame divides by the frame count,
    // which is 0 without a clip.
    setActive(false);
    clip_.reset();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    const QString previous = fileName_;
    fileName_ = path;
    try {
        open();
    } catch (...) {
        fileName_ = previous;
        update();
        throw;
    }
}

QString Animate::fileName() const
{
    return fileName_;
}

void Animate::setActive(bool active)
{
    if (active == timer_.isActive())
        return;
    if (!active) {
        timer_.stop();
        showFrame(0);
        return;
    }
    if (!clip_)
        open();
    showFrame(0);
    // The timer counts whole milliseconds: 66667 microseconds become 67.
    timer_.start(std::max(1, int(std::lround(clip_->microSecondsPerFrame / 1000.0))));
}

bool Animate::active() const
{
    return timer_.isActive();
}

bool Animate::isOpen() const
{
    return clip_.has_value();
}

int Animate::frameCount() const
{
    return clip_ ? int(clip_->frames.size()) : 0;
}

int Animate::currentFrame() const
{
    return frame_;
}

void Animate::open()
{
    clip_ = loadAvi(findFileIgnoringCase(fileName_));
    resize(clip_->frameSize);
    // The frames cover the whole area: nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // No real index equals -1, so showFrame(0) repaints even if the earlier clip also stood on
    // frame 0.
    frame_ = -1;
    showFrame(0);
}

void Animate::showFrame(int index)
{
    if (index == frame_)
        return;
    frame_ = index;
    update();
}

void Animate::nextFrame()
{
    showFrame((frame_ + 1) % frameCount());
}

void Animate::paintEvent(QPaintEvent*)
{
    if (!clip_)
        return;
    const QImage& image = clip_->frames[frame_];
    QPainter painter(this);
    QRect target(QPoint(), image.size());
    target.moveCenter(rect().center());
    // Opaque painting means Qt clears nothing, so any border round a smaller picture must be
    // filled here.
    if (!target.contains(rect()))
        painter.fillRect(rect(), palette().window());
    painter.drawImage(target.topLeft(), image);
}

} // namespace tarv
