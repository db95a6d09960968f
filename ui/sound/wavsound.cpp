/*
 * Turns a RIFF WAVE file into PCM samples with their rate, channel count and sample width. loadWav
 * reads the bytes within a size limit and hands them to parseWav, which checks the format chunk
 * and copies the sample data out. Refusals in here are thrown as riff::Malformed, which parseWav
 * turns into the error its callers see.
 */
#include "ui/sound/wavsound.h"

#include <optional>

#include "game/error.h"
#include "ui/outsidefile.h"
#include "ui/riff/riffchunks.h"
#include "ui/sound/sounderrors.h"

namespace tarv {
namespace {

constexpr quint16 PcmFormat = 1;
constexpr int FmtSize = 16;

struct Format {
    int sampleRate;
    int channels;
    int bitsPerSample;
};

Format readFormat(QByteArrayView fmt)
{
    if (fmt.size() < FmtSize || riff::u16(fmt, 0) != PcmFormat)
        throw riff::Malformed{};
    const int channels = riff::u16(fmt, 2);
    const quint32 rate = riff::u32(fmt, 4);
    const int blockAlign = riff::u16(fmt, 12);
    const int bits = riff::u16(fmt, 14);
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16))
        throw riff::Malformed{};
    // The block size must agree with the other fields: 2 channels of 16 bits make 2 * 16 / 8 = 4
    // bytes.
    if (rate < 8000 || rate > 192000 || blockAlign != channels * bits / 8)
        throw riff::Malformed{};
    return {int(rate), channels, bits};
}

WavSound parseWavChunks(QByteArrayView file)
{
    std::optional<Format> format;
    std::optional<QByteArrayView> data;
    riff::forEachChunk(riff::form(file, "WAVE"), [&](const riff::Chunk& chunk) {
        // The first chunk of each kind counts and later ones are ignored; the two may come in
        // either order.
        if (chunk.id == QByteArrayView("fmt ") && !format)
            format = readFormat(chunk.body);
        else if (chunk.id == QByteArrayView("data") && !data)
            data = chunk.body;
    });
    if (!format || !data)
        throw riff::Malformed{};
    const qsizetype frameBytes = format->channels * format->bitsPerSample / 8;
    // A partial frame at the end is cut off: 10 bytes of 4-byte frames keep 8.
    const qsizetype wholeFrames = data->size() / frameBytes;
    if (wholeFrames == 0)
        throw riff::Malformed{};
    return {format->sampleRate, format->channels, format->bitsPerSample,
            data->first(wholeFrames * frameBytes).toByteArray()};
}

} // namespace

WavSound parseWav(QByteArrayView file)
{
    try {
        return parseWavChunks(file);
    } catch (const riff::Malformed&) {
        throw Error(soundtext::NotPlayable);
    }
}

WavSound loadWav(const QString& path)
{
    const OutsideFile file = readOutsideFile(path, MaxWavFileBytes);
    if (file.status == OutsideFile::Status::TooLarge)
        throw Error(soundtext::NotPlayable);
    if (file.status != OutsideFile::Status::Read)
        throw Error(soundtext::FileUnreadable);
    return parseWav(file.bytes);
}

} // namespace tarv
