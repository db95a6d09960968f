#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace tarv::media {

inline constexpr int SoundRate = 44100;

struct SoundFile {
    QString name;
    QByteArray samples; // 16-bit signed little-endian mono at SoundRate
};

// The six effects of the game, synthesised the same way on every run.
std::vector<SoundFile> soundEffects();

} // namespace tarv::media
