#pragma once

#include <X11/Xlib.h>

#include <cstdint>

namespace tarv::bench {

// Left clicks at one place of a window, sent through the XTest extension as
// if from the mouse.
class XTestClicker {
public:
    // Throws std::runtime_error without a display or XTest, or when the
    // window is not there.
    XTestClicker(Window window, int x, int y);
    ~XTestClicker();
    XTestClicker(const XTestClicker&) = delete;
    XTestClicker& operator=(const XTestClicker&) = delete;

    // Moves the pointer there, presses, holds, releases; returns the moment
    // the release was sent (monotonic clock, ns).
    std::int64_t click(int holdMs);

private:
    Display* display_ = nullptr;
    int rootX_ = 0;
    int rootY_ = 0;
};

} // namespace tarv::bench
