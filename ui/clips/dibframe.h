#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QVector>
#include <QRgb>

// Decoding of the DIB frames of an AVI video stream.
namespace tarv::dib {

enum class Coding { Rgb24, Indexed8, Rle8 };

struct Layout {
    int width = 0;
    int height = 0;     // always positive
    bool topDown = false;
    Coding coding = Coding::Rgb24;
    QVector<QRgb> palette; // 256 entries for the 8-bit codings
};

// Draws one frame's bytes into frame (RGB32, width x height). RLE8 changes
// only the pixels it codes, so frame must hold the previous frame. Throws
// riff::Malformed when the bytes do not fit the frame or the frame is null
// (its pixels could not be allocated).
void decode(const Layout& layout, QByteArrayView bytes, QImage& frame);

} // namespace tarv::dib
