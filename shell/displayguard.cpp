#include "shell/displayguard.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "shell/displayproblem.h"

namespace tarv {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

struct Holding {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    std::string platform;
    std::vector<HeldMessage> messages;
} holding;

const char* orNull(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }

// While the application is made, a fatal message means that no platform
// could start: the one case in which Qt aborts there.
void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(holding.mutex);
    if (type == QtFatalMsg) {
        const std::string line = displayProblem(holding.platform) + '\n';
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        // Half made, the application cannot be torn down.
        std::_Exit(1);
    }
    holding.messages.push_back({type, context.file, context.line, context.function, context.category, text});
}

// The Qt platform asked for on the command line (-platform NAME) or else by
// QT_QPA_PLATFORM, as Qt reads them; empty when Qt chooses.
std::string askedPlatform(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return argv[i + 1];
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    return variable != nullptr ? variable : "";
}

} // namespace

DisplayGuard::DisplayGuard(int argc, char** argv)
{
    const std::lock_guard lock(holding.mutex);
    holding.platform = askedPlatform(argc, argv);
    holding.previous = qInstallMessageHandler(hold);
}

DisplayGuard::~DisplayGuard()
{
    std::vector<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(holding.mutex);
        qInstallMessageHandler(holding.previous);
        previous = holding.previous;
        messages.swap(holding.messages);
    }
    for (const HeldMessage& m : messages)
        previous(m.type, QMessageLogContext(orNull(m.file), m.line, orNull(m.function), orNull(m.category)), m.text);
}

} // namespace tarv
