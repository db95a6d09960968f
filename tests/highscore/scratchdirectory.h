/*
 * Gives tests a private directory and the means to write, read and build high-score files byte by
 * byte. Expected contents are assembled here independently of the code under test, so a mistake in
 * its file format cannot hide on both sides of a comparison.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarv::testing {

// A fresh directory under the system's temporary directory, removed again.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        // mkdtemp overwrites the six X in the string itself, so the pattern has to be a modifiable
        // string, and it holds the finished path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tarv-highscore-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch directory");
        path_ = pattern;
    }
    ~ScratchDirectory() { std::filesystem::remove_all(path_); }
    // Copying is ruled out because each copy's destructor would delete the same directory.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file() const { return path_ / "Highscore.arv"; }
    // Lists names without their path and does not descend into subdirectories. The order is
    // whatever the system delivers, so sort before comparing several names.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

// Whole file as bytes; nothing when it cannot be opened.
inline std::optional<std::string> readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// One record of the file written out by hand: length byte, the name, `filler`
// up to byte 255, the score little-endian.
inline std::string record(const std::string& name, std::int32_t score, char filler = '\0')
{
    // 256 bytes for length and name plus 4 for the score. For "Anna" with 90, byte 0 is 4, bytes 1
    // to 4 hold the name, 5 to 255 the filler, byte 256 is 90 and the last three are 0. The name
    // may have at most 255 bytes.
    std::string r(260, filler);
    r[0] = static_cast<char>(name.size());
    r.replace(1, name.size(), name);
    // Shifting the unsigned value gives the two's complement bytes of a negative score too: -1
    // becomes four bytes of 0xFF.
    const auto u = static_cast<std::uint32_t>(score);
    for (int i = 0; i < 4; ++i)
        r[static_cast<std::size_t>(256 + i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return r;
}

struct Place {
    std::string name;
    std::int32_t score;
};

// Joins the records in the order given, without sorting or limiting them; five places give 1300
// bytes.
inline std::string records(const std::vector<Place>& places)
{
    std::string bytes;
    for (const Place& p : places)
        bytes += record(p.name, p.score);
    return bytes;
}

} // namespace tarv::testing
