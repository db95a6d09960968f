#pragma once

// The highscore file byte by byte, for writing files the tests need and
// checking what the code under test wrote.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratchdir.h"

namespace tarv::test {

// Where the list lives in a test's own directory.
inline std::filesystem::path highscoreFile(const ScratchDir& dir)
{
    return dir.filePath("Highscore.arv");
}

// One record of the file written out by hand: length byte, the name, `filler`
// up to byte 255, the score little-endian.
inline std::string record(const std::string& name, std::int32_t score, char filler = '\0')
{
    std::string r(260, filler);
    r[0] = static_cast<char>(name.size());
    r.replace(1, name.size(), name);
    const auto u = static_cast<std::uint32_t>(score);
    for (int i = 0; i < 4; ++i)
        r[static_cast<std::size_t>(256 + i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return r;
}

struct Place {
    std::string name;
    std::int32_t score;
};

inline std::string records(const std::vector<Place>& places)
{
    std::string bytes;
    for (const Place& p : places)
        bytes += record(p.name, p.score);
    return bytes;
}

} // namespace tarv::test
