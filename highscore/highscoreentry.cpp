/*
 * Converts entries to and from the fixed record byte by byte, so the result depends on neither
 * struct padding nor the machine's byte order. Names longer than MaxNameBytes are cut.
 */
#include "highscore/highscoreentry.h"

#include <algorithm>

namespace tarv {
namespace {

constexpr std::size_t ScoreOffset = 256;

} // namespace

HighscoreRecord encodeRecord(const THighscoreEntry& entry)
{
    HighscoreRecord record{};
    const std::size_t length = std::min(entry.Name.size(), MaxNameBytes);
    record[0] = static_cast<unsigned char>(length);
    std::copy_n(entry.Name.begin(), length, record.begin() + 1);
    const auto score = static_cast<std::uint32_t>(entry.Score);
    // Lowest byte first: 300 is stored as 44, 1, 0, 0, since 1 * 256 + 44 = 300.
    for (std::size_t i = 0; i < 4; ++i)
        record[ScoreOffset + i] = static_cast<unsigned char>(score >> (8 * i));
    return record;
}

THighscoreEntry decodeRecord(const HighscoreRecord& record)
{
    THighscoreEntry entry;
    // The length byte cannot exceed 255, so the name ends before the score.
    entry.Name.assign(reinterpret_cast<const char*>(record.data() + 1), record[0]);
    std::uint32_t score = 0;
    for (std::size_t i = 0; i < 4; ++i)
        score |= std::uint32_t{record[ScoreOffset + i]} << (8 * i);
    entry.Score = static_cast<std::int32_t>(score);
    return entry;
}

} // namespace tarv
