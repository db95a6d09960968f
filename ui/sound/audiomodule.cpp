#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtDebug>

#include "game/error.h"
#include "ui/sound/audiooutput.h"
#include "ui/sound/sounderrors.h"

namespace tarv {
namespace {

// Stands in for the system output when its module cannot be loaded.
class MissingAudioOutput final : public AudioOutput {
public:
    void open(const WavSound&) override { throw NoAudioDevice(); }
    void start() override {}
    void close() override {}
};

using NewAudioOutput = AudioOutput* (*)();

NewAudioOutput loadModule()
{
    // Only from the program's own directory: the working directory is the
    // player's, and nothing there may decide what code runs. Never unloaded,
    // since outputs and their sinks outlive any one caller.
    static QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TARV_AUDIO_MODULE)));
    static const auto entry = [] {
        auto found = reinterpret_cast<NewAudioOutput>(module.resolve("tarv_newSystemAudioOutput"));
        if (!found)
            qWarning().noquote() << "Tarv: no sound:" << module.errorString();
        return found;
    }();
    return entry;
}

} // namespace

std::unique_ptr<AudioOutput> makeSystemAudioOutput()
{
    const NewAudioOutput make = loadModule();
    if (!make)
        return std::make_unique<MissingAudioOutput>();
    return std::unique_ptr<AudioOutput>(make());
}

} // namespace tarv
