// Measurements for the sound and clip layers; see README.md.
//   media_bench sounds DIRECTORY   times sound requests (close, open, start)
//   media_bench clip FILE.avi      a window with the clip looping: CPU share
//   media_bench idle               the same bare window without a clip
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/error.h"
#include "ui/clips/animate.h"
#include "ui/sound/sounds.h"

namespace {

int soundRequests(QApplication& app, const QString& dir)
{
    QDir::setCurrent(dir);
    tarv::Sounds sounds([] { return true; });
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 0; i < 120; ++i) {
        const unsigned kind = 1 + i % 6;
        clock.start();
        try {
            sounds.Krach(kind, true);
        } catch (const tarv::Error& e) {
            std::fprintf(stderr, "sound request failed: %s\n", e.what());
            return 1;
        }
        ms.push_back(clock.nsecsElapsed() / 1e6);
        // Let the sound play a little, as between two clicks.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 40)
            app.processEvents(QEventLoop::AllEvents, 5);
    }
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    std::printf("sound request (close, open, start), %zu requests over the six generated files:\n", ms.size());
    std::printf("  first %.2f ms, median %.2f ms, 90th percentile %.2f ms, max %.2f ms\n", first,
                ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
    return 0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Shows the window, lets it settle for 2 s, then measures 10 s.
int cpuShare(QApplication& app, const char* what, const QString& clip)
{
    QWidget window;
    window.resize(640, 480);
    window.setStyleSheet("background: black");
    if (!clip.isEmpty()) {
        auto* area = new tarv::Animate(&window);
        area->move(5, 5);
        area->setFileName(clip);
        area->setActive(true);
    }
    window.show();
    double startCpu = 0;
    QElapsedTimer wall;
    QTimer::singleShot(2000, Qt::PreciseTimer, &app, [&] {
        startCpu = cpuSeconds();
        wall.start();
    });
    QTimer::singleShot(12000, Qt::PreciseTimer, &app, [&] {
        const double share = (cpuSeconds() - startCpu) / (wall.nsecsElapsed() / 1e9);
        std::printf("%-40s %.2f %% of one core over %.1f s\n", what, 100 * share, wall.elapsed() / 1000.0);
        app.quit();
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "sounds") == 0)
        return soundRequests(app, QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "clip") == 0)
        return cpuShare(app, "window with a looping clip:", QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], "idle") == 0)
        return cpuShare(app, "bare window, idle:", QString());
    std::fprintf(stderr, "usage: %s sounds DIRECTORY | clip FILE.avi | idle\n", argv[0]);
    return 2;
}
