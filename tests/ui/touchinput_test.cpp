// Which pointing device an event comes from, whether as a touch event or as
// the mouse events made of one: the device says it, or else the source.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>

#include "widgets/touchinput.h"

namespace tarv::test {
namespace {

using Type = QInputDevice::DeviceType;
using Pointer = QPointingDevice::PointerType;

// Events keep only a pointer to their device, so the static vector owns every device and holds it
// until the program ends. The caller picks the id; the last two arguments allow one touch point
// and three buttons.
const QPointingDevice* device(Type type, Pointer pointer, qint64 id)
{
    static std::vector<std::unique_ptr<QPointingDevice>> kept;
    kept.push_back(std::make_unique<QPointingDevice>(QStringLiteral("test"), id, type, pointer,
                                                     QInputDevice::Capability::Position, 1, 3));
    return kept.back().get();
}

// One row of the table: the device and event source going in, the kind expected out, and a label
// for the failure message.
struct Case {
    const char* what;
    Type type;
    Pointer pointer;
    Qt::MouseEventSource source;
    InputKind kind;
};

// Sends a press, a move and a release for each row, as all three must give the same answer. The
// two rows with a plain mouse and a synthesized source differ only in who made the event: the
// system means a finger, the program itself a mouse.
TEST(TouchInput, MouseEventsAreToldByTheirDeviceAndSource)
{
    const Case cases[] = {
        {"mouse", Type::Mouse, Pointer::Generic, Qt::MouseEventNotSynthesized, InputKind::Mouse},
        {"touchpad moving the pointer", Type::TouchPad, Pointer::Finger, Qt::MouseEventNotSynthesized, InputKind::Mouse},
        {"touch screen", Type::TouchScreen, Pointer::Finger, Qt::MouseEventSynthesizedByQt, InputKind::Finger},
        {"pen", Type::Stylus, Pointer::Pen, Qt::MouseEventSynthesizedByQt, InputKind::Pen},
        {"airbrush", Type::Airbrush, Pointer::Pen, Qt::MouseEventNotSynthesized, InputKind::Pen},
        {"made of a touch by the platform", Type::Mouse, Pointer::Generic, Qt::MouseEventSynthesizedBySystem,
         InputKind::Finger},
        {"made by the program itself", Type::Mouse, Pointer::Generic, Qt::MouseEventSynthesizedByApplication,
         InputKind::Mouse},
    };
    // Counted up before use, so the seven devices get 9001 to 9007, clear of 9100 and 9101 in the
    // next test.
    qint64 id = 9000;
    for (const Case& c : cases) {
        const QPointingDevice* from = device(c.type, c.pointer, ++id);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}) {
            // buttons() tells what is still held after the event, so a release names the left
            // button as its cause but holds none.
            const QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                                    Qt::NoModifier, c.source, from);
            EXPECT_EQ(inputKind(&event), c.kind) << c.what;
        }
    }
}

// The same event type is judged by its device: a touch screen gives a finger, a touchpad does not.
TEST(TouchInput, TouchEventsOfATouchScreenAreFingersThoseOfATouchpadNothing)
{
    const QEventPoint point(1, QEventPoint::Pressed, QPointF(5, 5), QPointF(5, 5));
    const QTouchEvent screen(QEvent::TouchBegin, device(Type::TouchScreen, Pointer::Finger, 9100), Qt::NoModifier,
                             {point});
    const QTouchEvent pad(QEvent::TouchBegin, device(Type::TouchPad, Pointer::Finger, 9101), Qt::NoModifier, {point});
    EXPECT_EQ(inputKind(&screen), InputKind::Finger);
    EXPECT_EQ(inputKind(&pad), InputKind::Other);
    // An event from no pointing device at all gives Other as well.
    const QEvent other(QEvent::Paint);
    EXPECT_EQ(inputKind(&other), InputKind::Other);
}

} // namespace
} // namespace tarv::test
