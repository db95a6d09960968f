#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tarv {

// Decoded PCM of a WAV file: 8-bit unsigned or 16-bit signed little-endian
// samples, channels interleaved, whole frames only.
struct WavSound {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    QByteArray samples;

    qsizetype frameCount() const { return samples.size() / (channels * bitsPerSample / 8); }
};

// RIFF PCM, 8 or 16 bit, mono or stereo, 8 to 192 kHz; anything else throws
// tarv::Error(soundtext::NotPlayable).
WavSound parseWav(QByteArrayView file);

// Far more than any sound effect needs (over six minutes of CD-quality stereo).
inline constexpr qint64 MaxWavFileBytes = 64 * 1024 * 1024;

// Reads and parses the file; a missing or unreadable one, or anything but a
// regular file, throws tarv::Error(soundtext::FileUnreadable), and one of more
// than MaxWavFileBytes throws tarv::Error(soundtext::NotPlayable).
WavSound loadWav(const QString& path);

} // namespace tarv
