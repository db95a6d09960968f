#pragma once

// Where the dialogs come up on the screen.

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace tarv::test {

// Centred within the width of the window frame, which is unknown at the first showing.
inline ::testing::AssertionResult centredOnScreen(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QPoint offset = frame.center() - w->screen()->geometry().center();
    const int slack = frame.width() - w->width() + frame.height() - w->height() + 1;
    if (offset.manhattanLength() <= slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "off the screen's centre by " << offset.x() << "," << offset.y();
}

} // namespace tarv::test
