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

// Far more than a clip of the animation area needs.
inline constexpr qint64 MaxAviFileBytes = 64 * 1024 * 1024;

// What the decoded frames of one clip may take: the pixels of every frame
// and what each frame costs besides them, so many tiny frames count too.
inline constexpr qint64 MaxDecodedClipBytes = 64 * 1024 * 1024;
inline constexpr qint64 FrameOverheadBytes = 512; // measured: about 250

// Reads and parses the file; a missing or unreadable one, anything but a
// regular file and one of more than MaxAviFileBytes throw the same error.
AviClip loadAvi(const QString& path);

} // namespace tarv
