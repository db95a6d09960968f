#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tarv::media {

// A RIFF WAVE file of PCM samples (8-bit unsigned or 16-bit little-endian).
QByteArray wavFile(int sampleRate, int channels, int bitsPerSample, QByteArrayView samples);

} // namespace tarv::media
