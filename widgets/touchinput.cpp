#include "widgets/touchinput.h"

#include <QMouseEvent>
#include <QPointingDevice>

namespace tarv {
namespace {

bool isMouseEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

bool fromTouchDevice(const QPointerEvent* event)
{
    const QPointingDevice* device = event->pointingDevice();
    if (!device)
        return false;
    switch (device->type()) {
    case QInputDevice::DeviceType::TouchScreen:
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
        return true;
    default:
        return false;
    }
}

} // namespace

bool isTouchInput(const QEvent* event)
{
    if (!event->isPointerEvent())
        return false;
    const auto* pointer = static_cast<const QPointerEvent*>(event);
    if (fromTouchDevice(pointer))
        return true;
    // Some platforms make mouse events from touches and name only the core
    // pointer as their device; the source still tells.
    if (!isMouseEvent(event))
        return false;
    const Qt::MouseEventSource source = static_cast<const QMouseEvent*>(event)->source();
    return source == Qt::MouseEventSynthesizedBySystem || source == Qt::MouseEventSynthesizedByQt;
}

bool isMouseInput(const QEvent* event) { return isMouseEvent(event) && !isTouchInput(event); }

} // namespace tarv
