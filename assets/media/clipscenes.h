#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace tarv::media {

inline constexpr int ClipSide = 100;
inline constexpr int ClipFrames = 24;
// 12.5 frames a second: smooth enough for a small sign, cheap to show.
inline constexpr int ClipMicroSecondsPerFrame = 80'000;

enum class Clip { XY, Z, Bereit, Geloest, Hoppla };

struct ClipFile {
    QString name;
    Clip clip;
};

// The five clips and their file names.
std::vector<ClipFile> clipFiles();

// One frame (0 to ClipFrames - 1) of a clip; the last frame leads smoothly
// into the first.
QImage renderClipFrame(Clip clip, int frame);

// The clip as an AVI file of uncompressed frames. A smaller side and fewer
// frames give the small copies that fuzzing starts from.
QByteArray clipAvi(Clip clip, int side = ClipSide, int frames = ClipFrames);

} // namespace tarv::media
