#include "ui/sound/systemaudiooutput.h"

#include <QAbstractEventDispatcher>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

#include "game/error.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/wavsound.h"

namespace tarv {
namespace {

// The sound server still holds about a tenth of a second of sound when the
// sink reports that it ran out of data; stopping then would cut the tail off.
constexpr int DrainMilliseconds = 300;

// Keeps a sink that ended by itself alive until its tail has been heard.
class DrainingSink : public QObject {
public:
    DrainingSink(std::unique_ptr<QAudioSink> sink, std::unique_ptr<QBuffer> source, QObject* owner)
        : QObject(owner), sink_(std::move(sink)), source_(std::move(source))
    {
        QTimer::singleShot(DrainMilliseconds, this, &QObject::deleteLater);
    }
    ~DrainingSink() override { sink_->stop(); }

private:
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> source_;
};

QAudioFormat formatOf(const WavSound& sound)
{
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(sound.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

} // namespace

SystemAudioOutput::SystemAudioOutput()
{
    // Connecting to the sound server takes some 10 to 25 ms: do it now, not
    // in the first sound request.
    QMediaDevices::defaultAudioOutput();
}

SystemAudioOutput::~SystemAudioOutput()
{
    close();
}

void SystemAudioOutput::open(const WavSound& sound)
{
    close();
    // With no sound server Qt reports a null default device; a sink made on it
    // has crashed Qt 6 before, so none is made.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        throw NoAudioDevice();
    const QAudioFormat format = formatOf(sound);
    if (!device.isFormatSupported(format))
        throw Error(soundtext::Unknown);

    source_ = std::make_unique<QBuffer>();
    source_->setData(sound.samples);
    source_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    if (sink_->error() != QAudio::NoError) {
        close();
        throw Error(soundtext::Unknown);
    }
}

void SystemAudioOutput::start()
{
    if (!sink_)
        return;
    source_->seek(0);
    sink_->start(source_.get());
}

void SystemAudioOutput::close()
{
    if (!sink_)
        return;
    const bool endedByItself = sink_->state() == QAudio::IdleState;
    if (endedByItself && QAbstractEventDispatcher::instance()) {
        new DrainingSink(std::move(sink_), std::move(source_), &draining_);
        return;
    }
    sink_->stop();
    sink_.reset();
    source_.reset();
}

} // namespace tarv

// The module's one entry point; the caller owns the output.
extern "C" Q_DECL_EXPORT tarv::AudioOutput* tarv_newSystemAudioOutput()
{
    return new tarv::SystemAudioOutput;
}
