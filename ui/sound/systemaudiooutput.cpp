#include "ui/sound/systemaudiooutput.h"

#include <QAbstractEventDispatcher>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QTimer>

#include "game/error.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/wavsound.h"

namespace tarv {
namespace {

// The sound server still holds about a tenth of a second of sound when the
// sink reports that it ran out of data; stopping then would cut the tail off.
constexpr int DrainMilliseconds = 300;

// The server's buffer for a sound, in milliseconds. The whole sound is
// written the moment it starts, so no size lets the server run dry: the size
// only sets the latency the server aims for and how much it waits for before
// it begins (of 40 ms it grants 30 and waits for 20). 10, 40 and 80 ms start
// a sound equally soon after the click (about 3 ms at a null sink's monitor);
// 40 ms keeps the wait well below the shortest sound and the latency within
// what a desktop's sound server keeps up with. Qt's default would wait for
// 125 ms, longer than the whole of Select.wav.
constexpr int BufferMilliseconds = 40;

// A sink given up: deleted after `delay` ms, from the event loop, since
// deleting a sink runs Qt's event loop and must not happen inside a request.
class RetiredSink : public QObject {
public:
    RetiredSink(std::unique_ptr<QAudioSink> sink, int delay, QObject* owner) : QObject(owner), sink_(std::move(sink))
    {
        QTimer::singleShot(delay, this, &QObject::deleteLater);
    }
    ~RetiredSink() override { sink_->stop(); }

private:
    std::unique_ptr<QAudioSink> sink_;
};

// Qt 6.8 plays through its FFmpeg backend, which names its version and
// probes the hardware video decoders and encoders as it loads, while libva
// and VDPAU print lines of their own: a player starting the game from a
// terminal would see a program that seems to complain. The game neither
// decodes nor encodes video, so nothing is probed, and the backend's
// information stays off; its warnings do not. The player's QT_LOGGING_RULES
// and device lists still win.
void quietenMultimediaBackend()
{
    for (const char* devices : {"QT_FFMPEG_DECODING_HW_DEVICE_TYPES", "QT_FFMPEG_ENCODING_HW_DEVICE_TYPES"}) {
        if (!qEnvironmentVariableIsSet(devices))
            qputenv(devices, ",");
    }
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.ffmpeg*.info=false\n"
                                                    "qt.multimedia.ffmpeg*.debug=false"));
}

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
    quietenMultimediaBackend();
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

    sink_ = std::make_unique<QAudioSink>(device, format);
    if (sink_->error() != QAudio::NoError) {
        close();
        throw Error(soundtext::Unknown);
    }
    sink_->setBufferSize(format.bytesForDuration(BufferMilliseconds * 1000));
    samples_ = sound.samples;
}

void SystemAudioOutput::start()
{
    if (!sink_)
        return;
    // Written at once rather than pulled by Qt, which would first wait for
    // its 20 ms timer and then feed the server piece by piece.
    QIODevice* stream = sink_->start();
    if (!stream)
        return;
    // The server starts only once it holds most of its buffer: a shorter
    // sound is made up to the buffer with silence, or it would never start.
    const qsizetype missing = sink_->bufferSize() - samples_.size();
    if (missing > 0) {
        const char silence = sink_->format().sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
        stream->write(samples_ + QByteArray(missing, silence));
    } else {
        stream->write(samples_);
    }
}

void SystemAudioOutput::close()
{
    if (!sink_)
        return;
    const bool endedByItself = sink_->state() == QAudio::IdleState;
    if (!QAbstractEventDispatcher::instance()) {
        sink_->stop();
        sink_.reset();
        return;
    }
    if (!endedByItself)
        sink_->stop();
    new RetiredSink(std::move(sink_), endedByItself ? DrainMilliseconds : 0, &retired_);
}

} // namespace tarv

// The module's one entry point; the caller owns the output.
extern "C" Q_DECL_EXPORT tarv::AudioOutput* tarv_newSystemAudioOutput()
{
    return new tarv::SystemAudioOutput;
}
