// Any bytes as "Highscore.arv": a list or the reader's own error, nothing else.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/error.h"
#include "highscore/highscorelist.h"
#include "highscore/windows1252.h"

namespace {

// One regular file, held in memory; nothing can be written.
class BytesFileSystem final : public tarv::FileSystem {
public:
    // Keeps the pointer without copying, so the fuzzer's buffer must outlive this object.
    BytesFileSystem(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // Any path gives the same descriptor, and open does not rewind offset_: one instance serves
    // one pass over the bytes.
    int open(const std::filesystem::path&, int, std::uint32_t) override { return FileDescriptor; }
    int fstat(int, tarv::FileStatus& status) override
    {
        status = {};
        status.regular = true;
        status.permissions = 0644;
        return 0;
    }
    std::ptrdiff_t read(int, void* buffer, std::size_t size) override
    {
        // Clamps to what is left: 10 bytes read through an 8-byte buffer give 8, then 2, then 0,
        // which means end of file.
        const std::size_t n = std::min(size, size_ - offset_);
        std::memcpy(buffer, data_ + offset_, n);
        offset_ += n;
        return std::ptrdiff_t(n);
    }
    std::ptrdiff_t write(int, const void*, std::size_t) override { return refuse(); }
    int fsync(int) override { return refuse(); }
    int close(int) override { return 0; }
    int lock(int, Lock) override { return 0; }
    int rename(const std::filesystem::path&, const std::filesystem::path&) override { return refuse(); }
    int unlink(const std::filesystem::path&) override { return refuse(); }
    bool exists(const std::filesystem::path&) override { return true; }

private:
    static constexpr int FileDescriptor = 3;
    // Fails as a POSIX call does, with -1 and the reason in errno.
    static int refuse()
    {
        errno = EROFS;
        return -1;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BytesFileSystem fs(data, size);
    tarv::HighscoreList list({}, fs);
    try {
        // Any other exception escapes the catch below and ends the run as a crash.
        list.Readscore();
    } catch (const tarv::Error&) {
    }
    // What the dialog does with each place it shows.
    for (const tarv::THighscoreEntry& entry : list.table()) {
        // Checked after a refused file too, since the table is walked whether or not Readscore
        // threw.
        if (entry.Name.size() > tarv::MaxNameBytes)
            std::abort();
        // The result is dropped; what counts is that arbitrary bytes get through the conversion.
        tarv::windows1252ToUtf8(entry.Name);
    }
    return 0;
}
