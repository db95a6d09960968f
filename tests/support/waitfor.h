#pragma once

// Waiting for something the event loop brings about (a clip's next frame, a
// queued request), without a fixed sleep.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace tarv::test {

// Runs the event loop until the condition holds or the time is up.
template <typename Condition>
bool waitFor(Condition condition, int milliseconds = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

} // namespace tarv::test
