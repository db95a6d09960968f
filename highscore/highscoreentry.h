#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/onebased.h"

namespace tarv {

// One place of the list. Name holds Windows-1252 bytes, at most 255 of them.
struct THighscoreEntry {
    std::string Name;
    std::int32_t Score = 0;

    friend bool operator==(const THighscoreEntry&, const THighscoreEntry&) = default;
};

// Places 1 (best) to 5.
using HighscoreTable = OneBased<THighscoreEntry, 5>;

inline constexpr std::size_t RecordSize = 260;
inline constexpr std::size_t MaxNameBytes = 255;
inline constexpr const char* HighscoreFileName = "Highscore.arv";

// On disk: length byte, 255 name bytes (zeros after the name), score as
// little-endian signed 32-bit at offset 256.
using HighscoreRecord = std::array<unsigned char, RecordSize>;

HighscoreRecord encodeRecord(const THighscoreEntry& entry);
THighscoreEntry decodeRecord(const HighscoreRecord& record);

} // namespace tarv
