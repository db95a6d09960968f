#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>
#include <QRgb>

#include <vector>

namespace tarv::media {

// One video stream of DIB frames, already coded.
struct AviVideo {
    int width = 0;
    int height = 0;          // negative: rows stored top-down
    int bitCount = 24;       // 8 or 24
    quint32 compression = 0; // 0 uncompressed, 1 RLE8
    QVector<QRgb> palette;   // for 8 bits
    int microSecondsPerFrame = 0;
    std::vector<QByteArray> frames;
};

// A RIFF AVI file: header list, one video stream, "movi" and an "idx1" index.
QByteArray aviFile(const AviVideo& video);

// An image as uncompressed 24-bit DIB rows, bottom-up, each padded to 4 bytes.
QByteArray dib24(const QImage& image);

} // namespace tarv::media
