#pragma once

// A directory of the test's own, and whole files read and written as bytes,
// for the files a test prepares or makes the code under test write. Plain
// C++, so the Qt-free tests use it too.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarv::test {

// Whole file as bytes; nothing when it cannot be opened.
inline std::optional<std::string> readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// A fresh, empty directory under the system's temporary directory, removed
// with everything in it at the end. `Enter` makes it the current directory
// while it lives, for code that opens files by bare name.
class ScratchDir {
public:
    enum class Current { Keep, Enter };

    explicit ScratchDir(Current current = Current::Keep)
    {
        // A name nobody else holds, made only if it is free, as mkdtemp does.
        std::random_device random;
        for (int attempt = 0; path_.empty(); ++attempt) {
            if (attempt == 100)
                throw std::runtime_error("cannot create a scratch directory");
            const std::filesystem::path candidate =
                std::filesystem::temp_directory_path() / ("tarv-test-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error))
                path_ = candidate;
        }
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
        if (current == Current::Enter) {
            previous_ = std::filesystem::current_path();
            std::filesystem::current_path(path_);
        }
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        if (!previous_.empty())
            std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path filePath(std::string_view name) const { return path_ / name; }

    // The names directly inside, in no particular order.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        return names;
    }

    // Any bytes with data() and size(), such as std::string or QByteArray.
    template <typename Bytes>
        requires requires(const Bytes& b) { std::string_view(b.data(), static_cast<std::size_t>(b.size())); }
    void write(std::string_view name, const Bytes& bytes) const
    {
        write(name, std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    }
    void write(std::string_view name, std::string_view bytes) const { writeBytes(filePath(name), bytes); }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

} // namespace tarv::test

#ifdef QT_CORE_LIB
#include <QString>

namespace tarv::test {

// A path for the Qt calls of tests that speak Qt.
inline QString qPath(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

} // namespace tarv::test
#endif
