/*
 * Reduces a WAV's interleaved samples to one float per frame, averaged over its channels.
 */
#include "bench/clicksound/expectedsound.h"

namespace tarv::bench {

ExpectedSound expectedSound(const tarv::WavSound& wav)
{
    ExpectedSound e;
    e.sampleRate = wav.sampleRate;
    const auto* bytes = reinterpret_cast<const unsigned char*>(wav.samples.constData());
    const int width = wav.bitsPerSample / 8;
    const qsizetype frames = wav.samples.size() / (width * wav.channels);
    for (qsizetype f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < wav.channels; ++c) {
            const unsigned char* b = bytes + (f * wav.channels + c) * width;
            // Eight-bit samples are unsigned around 128, so 192 becomes 64 * 256 = 16384; 16-bit
            // ones are signed, low byte first.
            sum += width == 1 ? float((int(b[0]) - 128) * 256) : float(std::int16_t(b[0] | (b[1] << 8)));
        }
        e.samples.push_back(sum / float(wav.channels));
    }
    return e;
}

} // namespace tarv::bench
