// Which pointer an event comes from: fingers and pens are touches, whether as
// touch events or as the mouse events made of them; the rest is the mouse.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>

#include "widgets/touchinput.h"

namespace tarv::test {
namespace {

using Type = QInputDevice::DeviceType;
using Pointer = QPointingDevice::PointerType;

const QPointingDevice* device(Type type, Pointer pointer, qint64 id)
{
    static std::vector<std::unique_ptr<QPointingDevice>> kept;
    kept.push_back(std::make_unique<QPointingDevice>(QStringLiteral("test"), id, type, pointer,
                                                     QInputDevice::Capability::Position, 1, 3));
    return kept.back().get();
}

struct Case {
    const char* what;
    Type type;
    Pointer pointer;
    Qt::MouseEventSource source;
    bool touch;
};

TEST(TouchInput, MouseEventsAreToldByTheirDeviceAndSource)
{
    const Case cases[] = {
        {"mouse", Type::Mouse, Pointer::Generic, Qt::MouseEventNotSynthesized, false},
        {"touchpad moving the pointer", Type::TouchPad, Pointer::Finger, Qt::MouseEventNotSynthesized, false},
        {"touch screen", Type::TouchScreen, Pointer::Finger, Qt::MouseEventSynthesizedByQt, true},
        {"pen", Type::Stylus, Pointer::Pen, Qt::MouseEventSynthesizedByQt, true},
        {"airbrush", Type::Airbrush, Pointer::Pen, Qt::MouseEventNotSynthesized, true},
        {"made of a touch by the platform", Type::Mouse, Pointer::Generic, Qt::MouseEventSynthesizedBySystem, true},
        {"made by the program itself", Type::Mouse, Pointer::Generic, Qt::MouseEventSynthesizedByApplication, false},
    };
    qint64 id = 9000;
    for (const Case& c : cases) {
        const QPointingDevice* from = device(c.type, c.pointer, ++id);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}) {
            const QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                                    Qt::NoModifier, c.source, from);
            EXPECT_EQ(isTouchInput(&event), c.touch) << c.what;
            EXPECT_EQ(isMouseInput(&event), !c.touch) << c.what;
        }
    }
}

TEST(TouchInput, TouchEventsOfATouchScreenAreTouchesThoseOfATouchpadNot)
{
    const QEventPoint point(1, QEventPoint::Pressed, QPointF(5, 5), QPointF(5, 5));
    const QTouchEvent screen(QEvent::TouchBegin, device(Type::TouchScreen, Pointer::Finger, 9100), Qt::NoModifier,
                             {point});
    const QTouchEvent pad(QEvent::TouchBegin, device(Type::TouchPad, Pointer::Finger, 9101), Qt::NoModifier, {point});
    EXPECT_TRUE(isTouchInput(&screen));
    EXPECT_FALSE(isTouchInput(&pad));
    EXPECT_FALSE(isMouseInput(&screen));
    EXPECT_FALSE(isMouseInput(&pad));
    const QEvent other(QEvent::Paint);
    EXPECT_FALSE(isTouchInput(&other));
    EXPECT_FALSE(isMouseInput(&other));
}

} // namespace
} // namespace tarv::test
