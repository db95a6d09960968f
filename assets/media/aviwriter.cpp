/*
 * Builds a one-stream AVI file in memory from the inside out: small functions fill the header
 * bodies, and aviFile wraps them in the size-prefixed chunks and lists of riffout. The order of
 * the putU16 and putU32 calls is the byte layout, so fields can't be moved or dropped. Frames go
 * in as they are, so the caller keeps size, bit count and compression in step with them; dib24
 * yields rows that suit the 24-bit uncompressed defaults.
 */
#include "assets/media/aviwriter.h"

#include <cstdlib>

#include "assets/media/riffwriter.h"

namespace tarv::media {

using namespace riffout;

namespace {

constexpr quint32 AvifHasIndex = 0x10;
constexpr quint32 AviifKeyframe = 0x10;

QByteArray mainHeader(const AviVideo& v)
{
    QByteArray h;
    putU32(h, quint32(v.microSecondsPerFrame));
    putU32(h, 0);                       // max bytes per second
    putU32(h, 0);                       // padding granularity
    putU32(h, AvifHasIndex);
    putU32(h, quint32(v.frames.size())); // total frames
    putU32(h, 0);                       // initial frames
    putU32(h, 1);                       // streams
    putU32(h, 0);                       // suggested buffer size
    putU32(h, quint32(v.width));
    putU32(h, quint32(std::abs(v.height)));
    for (int i = 0; i < 4; ++i)
        putU32(h, 0);
    return h;
}

QByteArray streamHeader(const AviVideo& v)
{
    QByteArray h("vids");
    h.append(v.compression == 1 ? "mrle" : "DIB ");
    putU32(h, 0); // flags
    putU32(h, 0); // priority, language
    putU32(h, 0); // initial frames
    // Rate divided by scale gives frames per second: at 80000 microseconds a frame, 1000000 /
    // 80000 = 12.5.
    putU32(h, quint32(v.microSecondsPerFrame)); // scale
    putU32(h, 1'000'000);                       // rate
    putU32(h, 0);                               // start
    putU32(h, quint32(v.frames.size()));        // length
    putU32(h, 0);                               // suggested buffer size
    putU32(h, 0xFFFFFFFF);                      // quality
    putU32(h, 0);                               // sample size
    putU16(h, 0);
    putU16(h, 0);
    putU16(h, quint16(v.width));
    putU16(h, quint16(std::abs(v.height)));
    return h;
}

QByteArray bitmapInfo(const AviVideo& v)
{
    QByteArray b;
    putU32(b, 40);
    putU32(b, quint32(v.width));
    // The sign is kept here because it tells the row order; the other two headers take the
    // absolute value.
    putU32(b, quint32(v.height));
    putU16(b, 1);
    putU16(b, quint16(v.bitCount));
    putU32(b, v.compression);
    putU32(b, 0); // image size
    putU32(b, 0);
    putU32(b, 0);
    putU32(b, quint32(v.palette.size()));
    putU32(b, 0);
    for (QRgb c : v.palette) {
        b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    return b;
}

} // namespace

QByteArray aviFile(const AviVideo& v)
{
    const QByteArray header = list("hdrl", chunk("avih", mainHeader(v))
        + list("strl", chunk("strh", streamHeader(v)) + chunk("strf", bitmapInfo(v))));

    const QByteArray frameId = v.compression == 1 ? "00dc" : "00db";
    QByteArray movi;
    QByteArray index;
    for (const QByteArray& frame : v.frames) {
        index.append(frameId);
        putU32(index, AviifKeyframe);
        // Taken before the frame is appended, so it points at this frame's own chunk header. With
        // 30000-byte frames the first entry holds 4, the second 4 + 8 + 30000 = 30012.
        putU32(index, quint32(movi.size() + 4)); // from the "movi" list type
        putU32(index, quint32(frame.size()));
        movi.append(chunk(frameId, frame));
    }
    return riffFile("AVI ", header + list("movi", movi) + chunk("idx1", index));
}

QByteArray dib24(const QImage& image)
{
    // The conversion guarantees 32-bit pixels, which the cast to QRgb below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Rounds up to a multiple of 4: 25 pixels need 75 bytes, and 78 / 4 * 4 gives 76.
    const int stride = (rgb.width() * 3 + 3) / 4 * 4;
    QByteArray out;
    out.reserve(qsizetype(stride) * rgb.height());
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            out.append(char(qBlue(line[x]))).append(char(qGreen(line[x]))).append(char(qRed(line[x])));
        out.append(QByteArray(stride - rgb.width() * 3, '\0'));
    }
    return out;
}

} // namespace tarv::media
