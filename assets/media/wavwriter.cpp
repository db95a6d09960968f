/*
 * Wraps raw PCM samples, unchanged, in a WAVE file with a format chunk ahead of the data.
 */
#include "assets/media/wavwriter.h"

#include "assets/media/riffwriter.h"

namespace tarv::media {

QByteArray wavFile(int sampleRate, int channels, int bitsPerSample, QByteArrayView samples)
{
    using namespace riffout;
    // Bytes per sample frame: 16-bit mono gives 2, so 44100 Hz makes 88200 bytes a second.
    const int blockAlign = channels * bitsPerSample / 8;
    QByteArray fmt;
    putU16(fmt, 1); // PCM
    putU16(fmt, quint16(channels));
    putU32(fmt, quint32(sampleRate));
    putU32(fmt, quint32(sampleRate * blockAlign));
    putU16(fmt, quint16(blockAlign));
    putU16(fmt, quint16(bitsPerSample));
    return riffFile("WAVE", chunk("fmt ", fmt) + chunk("data", samples));
}

} // namespace tarv::media
