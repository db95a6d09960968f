#include "widgets/touchinput.h"

#include <QMouseEvent>
#include <QPointingDevice>

namespace tarv {

InputKind inputKind(const QEvent* event)
{
    if (!event->isPointerEvent())
        return InputKind::Other;
    const QPointingDevice* device = static_cast<const QPointerEvent*>(event)->pointingDevice();
    switch (device ? device->type() : QInputDevice::DeviceType::Unknown) {
    case QInputDevice::DeviceType::TouchScreen:
        return InputKind::Finger;
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
        return InputKind::Pen;
    default:
        break;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return InputKind::Other;
    }
    // Some platforms make mouse events from touches and name only the core
    // pointer as their device; the source still tells.
    switch (static_cast<const QMouseEvent*>(event)->source()) {
    case Qt::MouseEventSynthesizedBySystem:
    case Qt::MouseEventSynthesizedByQt:
        return InputKind::Finger;
    default:
        return InputKind::Mouse;
    }
}

} // namespace tarv
