/*
 * Builds tiny clips byte by byte and pairs each with the pictures its bytes must decode to. Each
 * clip function takes its header from video(), fills in the stored frames with bytes() and gives
 * the expected pictures through imageOf(), top row first whatever the stored order. The 8-bit
 * clips refer to Palette by index, but the 24-bit clip holds raw colour bytes, so changing a
 * Palette colour breaks that one. patchedField() works on a finished file and returns an altered
 * copy.
 */
#include "handmadeclips.h"

#include <QtEndian>

#include <stdexcept>

namespace tarv::test {
namespace {

const QVector<QRgb> Palette = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                               qRgb(255, 255, 255)};

// An image from rows of palette indices, top row first.
QImage imageOf(std::initializer_list<std::initializer_list<int>> rows)
{
    // The first row sets the width, so there must be at least one row and all rows must be equally
    // long.
    QImage image(int(rows.begin()->size()), int(rows.size()), QImage::Format_RGB32);
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (int index : row)
            image.setPixel(x++, y, Palette[index]);
        ++y;
    }
    return image;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

media::AviVideo video(int width, int height, int bitCount, quint32 compression)
{
    media::AviVideo v;
    v.width = width;
    v.height = height;
    v.bitCount = bitCount;
    v.compression = compression;
    if (bitCount == 8)
        v.palette = Palette;
    v.microSecondsPerFrame = 50'000;
    return v;
}

} // namespace

HandMadeClip indexed8Clip()
{
    HandMadeClip c{video(3, 2, 8, 0), {}};
    // The first four bytes are the bottom row: 4, 0, 1 and one padding byte. The second frame pads
    // with 9, an index Palette does not have, so padding taken for a pixel cannot pass unnoticed.
    c.video.frames = {bytes({4, 0, 1, 0, 1, 2, 3, 0}), bytes({0, 0, 0, 9, 3, 3, 3, 9})};
    c.frames = {imageOf({{1, 2, 3}, {4, 0, 1}}), imageOf({{3, 3, 3}, {0, 0, 0}})};
    return c;
}

HandMadeClip rle8Clip()
{
    HandMadeClip c{video(4, 3, 8, 1), {}};
    // A pair is count and index; a leading 0 is an escape: 0,0 ends the line, 0,1 the bitmap, 0,2
    // moves by the next two bytes (right, up), and 0,3 announces three literal indices, padded
    // here to an even length. In the second frame 0,2,3,2 goes from the bottom left to column 3,
    // two rows up. Pixels that are skipped stay black in the first frame and keep the first
    // frame's colour in the second.
    c.video.frames = {
        bytes({4, 1, 0, 0,             // bottom row: four red
               0, 3, 2, 3, 4, 0, 1, 0, // middle row: green, blue, white literally, then one black
               0, 0,                   //
               0, 2, 1, 0, 2, 3,       // top row: skip one, two blue
               0, 1}),
        bytes({0, 2, 3, 2, 1, 4, 0, 1}), // skip to the top right corner, one white
    };
    c.frames = {imageOf({{0, 3, 3, 0}, {2, 3, 4, 0}, {1, 1, 1, 1}}),
                imageOf({{0, 3, 3, 4}, {2, 3, 4, 0}, {1, 1, 1, 1}})};
    return c;
}

HandMadeClip topDown24Clip()
{
    // A negative height marks rows stored from the top down.
    HandMadeClip c{video(2, -2, 24, 0), {}};
    // Pixels are blue, green, red, so 0, 0, 255 is red. Two pixels take 6 bytes and each row is
    // padded to 8.
    c.video.frames = {bytes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0})};
    c.frames = {imageOf({{1, 2}, {3, 4}})};
    return c;
}

QByteArray patchedField(const QByteArray& file, const char* chunkId, int fieldOffset, quint32 value)
{
    const qsizetype at = file.indexOf(chunkId);
    if (at < 0)
        throw std::logic_error("no such chunk");
    QByteArray patched = file;
    // The 8 skips the chunk's id and size. The id is found by a plain byte search, so the same
    // four letters earlier in the file would match first.
    qToLittleEndian(value, patched.data() + at + 8 + fieldOffset);
    return patched;
}

} // namespace tarv::test
