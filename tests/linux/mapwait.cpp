// Starts a program and waits until the X server maps its top-level window
// with a given title. Prints one line on success and leaves the program
// running:
//   mapped_ms=83.4 cpu_ms=61.2 pid=1234 window=0x200004 vmhwm_kib=30512 vmrss_kib=30100
// The time runs from just before the program is started; the CPU time of the
// program's threads and the memory figures are read from /proc the moment
// the map is seen.
//
//   tarv_mapwait [--timeout SECONDS] TITLE COMMAND [ARGUMENT...]
//
// Exits 1 (killing the program's process group) when the window does not map
// in time or the program ends first; 2 on wrong use.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::optional<std::string> textProperty(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count,
                           &remaining, &data) != Success
        || data == nullptr)
        return std::nullopt;
    std::optional<std::string> text;
    if (format == 8)
        text.emplace(reinterpret_cast<const char*>(data), count);
    XFree(data);
    return text;
}

std::string windowTitle(Display* display, Window window)
{
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    if (auto name = textProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8))
        return *name;
    return textProperty(display, window, XA_WM_NAME, AnyPropertyType).value_or("");
}

long statusKib(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

double cpuMilliseconds(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

// A window that is gone already raises BadWindow: nothing to report.
int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

[[noreturn]] void fail(pid_t child, const char* why)
{
    std::fprintf(stderr, "tarv_mapwait: %s\n", why);
    if (child > 0) {
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    double timeoutSeconds = 30;
    int arg = 1;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--timeout") == 0) {
        timeoutSeconds = std::strtod(argv[arg + 1], nullptr);
        arg += 2;
    }
    if (argc - arg < 2 || timeoutSeconds <= 0) {
        std::fprintf(stderr, "usage: tarv_mapwait [--timeout SECONDS] TITLE COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const std::string title = argv[arg];
    char** command = argv + arg + 1;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        fail(0, "cannot open the X display");
    XSetErrorHandler(ignoreXErrors);
    // Top-level windows are children of the root window: their maps are
    // reported there. Selected before the start so that none is missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail(0, "fork failed");
    if (child == 0) {
        setpgid(0, 0);
        close(ConnectionNumber(display));
        // Our standard output is for the report: a caller reading it to the
        // end must not wait for the program, which outlives us.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    setpgid(child, child);
    const auto deadline = start + std::chrono::duration<double>(timeoutSeconds);

    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
            if (event.type != MapNotify || windowTitle(display, event.xmap.window) != title)
                continue;
            const double cpu = cpuMilliseconds(child);
            const long hwm = statusKib(child, "VmHWM");
            const long rss = statusKib(child, "VmRSS");
            std::printf("mapped_ms=%.1f cpu_ms=%.1f pid=%d window=0x%lx vmhwm_kib=%ld vmrss_kib=%ld\n",
                        elapsed.count(), cpu, int(child), event.xmap.window, hwm, rss);
            XCloseDisplay(display);
            return 0;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            fail(0, "the program ended before its window was mapped");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            fail(child, "timed out waiting for the window");
        // Short slices, so that an early end of the program is noticed too.
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, int(std::min<long long>(left.count(), 50))) < 0 && errno != EINTR)
            fail(child, "poll failed");
    }
}
