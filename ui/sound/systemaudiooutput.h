#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

#include "ui/sound/audiooutput.h"

class QAudioSink;

namespace tarv {

// Hands decoded PCM to QAudioSink on the default output. Needs a
// QCoreApplication; plays on while the event loop runs.
class SystemAudioOutput : public AudioOutput {
public:
    SystemAudioOutput();
    ~SystemAudioOutput() override;

    void open(const WavSound& sound) override;
    void start() override;
    void close() override;

private:
    QByteArray samples_;
    std::unique_ptr<QAudioSink> sink_;
    // Sinks given up, until they are deleted outside the sound request; those
    // of sounds that ended by themselves stay until their tail has been heard.
    // Whatever is left goes with the output, at shutdown at last.
    QObject retired_;
};

} // namespace tarv
