#include "ui/sound/audiomodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

#include "game/error.h"
#include "ui/sound/audiooutput.h"
#include "ui/sound/modulelibrary.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/wavsound.h"

namespace tarv {
namespace {

// Stands in for the system output when its module cannot be loaded.
class MissingAudioOutput final : public AudioOutput {
public:
    void open(const WavSound&) override { throw NoAudioDevice(); }
    void start() override {}
    void close() override {}
};

// The module's output, its failures turned into the player's errors here, on
// this side of the module's boundary.
class ModuleAudioOutput final : public AudioOutput {
public:
    explicit ModuleAudioOutput(audiomodule::Output* output) : output_(output) {}

    void open(const WavSound& sound) override
    {
        const audiomodule::Pcm pcm{sound.sampleRate, sound.channels, sound.bitsPerSample,
                                   reinterpret_cast<const unsigned char*>(sound.samples.constData()),
                                   std::size_t(sound.samples.size())};
        switch (output_->open(pcm)) {
        case audiomodule::Opened::Ready:
            return;
        case audiomodule::Opened::NoDevice:
            throw NoAudioDevice();
        case audiomodule::Opened::Refused:
            break;
        }
        throw Error(soundtext::Unknown);
    }
    void start() override { output_->start(); }
    void close() override { output_->close(); }

private:
    std::unique_ptr<audiomodule::Output> output_;
};

audiomodule::NewOutput loadModule()
{
    // Only from the program's own directory: the working directory is the
    // player's, and nothing there may decide what code runs. Never unloaded,
    // since outputs and their sinks outlive any one caller.
    static const auto entry = [] {
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TARV_AUDIO_MODULE));
        QString why;
        const ModuleFunction found = loadModuleFunction(path, audiomodule::NewOutputName, why);
        if (!found)
            qWarning().noquote() << "Tarv: no sound:" << why;
        return reinterpret_cast<audiomodule::NewOutput>(found);
    }();
    return entry;
}

} // namespace

std::unique_ptr<AudioOutput> makeSystemAudioOutput()
{
    const audiomodule::NewOutput make = loadModule();
    audiomodule::Output* output = make ? make() : nullptr;
    if (!output)
        return std::make_unique<MissingAudioOutput>();
    return std::make_unique<ModuleAudioOutput>(output);
}

} // namespace tarv
