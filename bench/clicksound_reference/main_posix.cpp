// The yardstick for the time from a click to its sound: a bare Qt window that
// plays one WAV file through QAudioSink whenever it is clicked, as a careful
// program without a game would. The file is read and the sink made before
// the window shows; a click (on release, like a game cell) restarts the sink
// on the preloaded samples.
//
//   tarv_clicksound_reference [--buffer-ms N] SOUND.wav
//
// Without --buffer-ms the sink keeps Qt's default buffer.
#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QWidget>

#include <cstdio>
#include <exception>

#include "ui/sound/wavsound.h"

namespace {

class ClickWindow : public QWidget {
public:
    ClickWindow(const tarv::WavSound& sound, int bufferMs)
    {
        setWindowTitle(QStringLiteral("Tarv Click Reference"));
        resize(640, 480);
        QAudioFormat format;
        format.setSampleRate(sound.sampleRate);
        format.setChannelCount(sound.channels);
        format.setSampleFormat(sound.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
        bufferBytes_ = format.bytesForDuration(qint64(bufferMs) * 1000);
        source_.setData(sound.samples);
        source_.open(QIODevice::ReadOnly);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        sink_->stop();
        source_.seek(0);
        // Qt 6.4 keeps the size the server granted, which can be less than
        // asked for, and would shrink the buffer with every start.
        if (bufferBytes_ > 0)
            sink_->setBufferSize(bufferBytes_);
        sink_->start(&source_);
    }

private:
    qsizetype bufferBytes_ = 0;
    QAudioSink* sink_;
    QBuffer source_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int bufferMs = 0;
    QString file;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--buffer-ms") && i + 1 < args.size())
            bufferMs = args[++i].toInt();
        else
            file = args[i];
    }
    if (file.isEmpty()) {
        std::fprintf(stderr, "usage: tarv_clicksound_reference [--buffer-ms N] SOUND.wav\n");
        return 2;
    }
    try {
        ClickWindow window(tarv::loadWav(file), bufferMs);
        window.show();
        return app.exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), e.what());
        return 1;
    }
}
