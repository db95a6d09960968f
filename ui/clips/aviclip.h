#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace tarv {

inline constexpr char AviOpenError[] = "AVI kann nicht geöffnet werden";

// A silent clip, every frame decoded once (QImage::Format_RGB32).
struct AviClip {
    QSize frameSize;
    int microSecondsPerFrame = 0;
    std::vector<QImage> frames;
};

// RIFF AVI whose first video stream holds uncompressed 8-bit (palette) or
// 24-bit DIB frames or RLE8, bottom-up or top-down. Anything else, and any
// damage, throws tarv::Error(AviOpenError).
AviClip parseAvi(QByteArrayView file);

// Reads and parses the file; a missing or unreadable one throws the same error.
AviClip loadAvi(const QString& path);

} // namespace tarv
