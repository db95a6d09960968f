#pragma once

#include <QBuffer>

#include <memory>

#include "ui/sound/audiooutput.h"

class QAudioSink;

namespace tarv {

// Pushes decoded PCM to QAudioSink on the default output. Needs a
// QCoreApplication; plays on while the event loop runs.
class SystemAudioOutput : public AudioOutput {
public:
    SystemAudioOutput();
    ~SystemAudioOutput() override;

    void open(const WavSound& sound) override;
    void start() override;
    void close() override;

private:
    std::unique_ptr<QBuffer> source_;
    std::unique_ptr<QAudioSink> sink_;
    // Sinks of sounds that ended by themselves, until their tail has been
    // heard; whatever still drains goes with the output, at shutdown at last.
    QObject draining_;
};

} // namespace tarv
