/*
 * Turns a window-relative point into root coordinates once, at construction, and reuses that
 * stored position for every click, so a window that moves afterwards is not followed.
 */
#include "bench/clicksound/xtestclicker.h"

#include <X11/extensions/XTest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "bench/clicksound/monitorrecorder.h"

namespace tarv::bench {

XTestClicker::XTestClicker(Window window, int x, int y)
{
    display_ = XOpenDisplay(nullptr);
    if (!display_)
        throw std::runtime_error("cannot open the X display");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        // The destructor does not run when a constructor throws, so each failure after opening
        // closes the display by hand.
        XCloseDisplay(display_);
        throw std::runtime_error("the X server has no XTest extension");
    }
    Window child = None;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes)
        || !XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX_, &rootY_, &child)) {
        XCloseDisplay(display_);
        throw std::runtime_error("no such window");
    }
}

XTestClicker::~XTestClicker() { XCloseDisplay(display_); }

std::int64_t XTestClicker::click(int holdMs)
{
    XTestFakeMotionEvent(display_, -1, rootX_, rootY_, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    // Waits until the server has processed the press, so that transit time does not eat into the
    // hold.
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    // The clock starts as the button goes up: that is when a click is a click.
    const std::int64_t released = monotonicNs();
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    // Sends the queued release without waiting for the server to process it.
    XFlush(display_);
    return released;
}

} // namespace tarv::bench
