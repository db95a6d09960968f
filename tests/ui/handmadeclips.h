#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

#include "assets/media/aviwriter.h"

// Small clips made byte by byte, with the frames they must show.
namespace tarv::test {

struct HandMadeClip {
    media::AviVideo video;
    std::vector<QImage> frames;
};

// 3 by 2, 8-bit palette, bottom-up rows padded to 4 bytes, two frames.
HandMadeClip indexed8Clip();
// 4 by 3 RLE8: runs, literal bytes, a skip, end of line and of bitmap; the
// second frame changes one pixel of the first.
HandMadeClip rle8Clip();
// 2 by 2, 24-bit, rows stored top-down.
HandMadeClip topDown24Clip();

// The bytes of a hand-made clip with a 32-bit field replaced; the field lies
// fieldOffset bytes into the body of the first chunk with that id.
QByteArray patchedField(const QByteArray& file, const char* chunkId, int fieldOffset, quint32 value);

} // namespace tarv::test
