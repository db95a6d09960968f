/*
 * Moves whole records through a descriptor that OpenFile closes on scope exit unless it was closed
 * or released before. Reads and writes go on after partial transfers and interruptions, so a short
 * count from readRecord means the file ended.
 */
#include "highscore/recordio.h"

#include <cerrno>

#include "highscore/ioerror.h"

namespace tarv {

OpenFile::~OpenFile()
{
    if (fd_ >= 0)
        fs_.close(fd_);
}

void OpenFile::close()
{
    const int fd = fd_;
    // Forgotten before the call, so the destructor does not close it again when this throws.
    fd_ = -1;
    if (fs_.close(fd) != 0)
        throw ioError(errno);
}

std::size_t readRecord(FileSystem& fs, int fd, HighscoreRecord& record)
{
    std::size_t got = 0;
    while (got < record.size()) {
        const std::ptrdiff_t n = fs.read(fd, record.data() + got, record.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ioError(errno);
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

void writeRecord(FileSystem& fs, int fd, const HighscoreRecord& record)
{
    std::size_t done = 0;
    while (done < record.size()) {
        const std::ptrdiff_t n = fs.write(fd, record.data() + done, record.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ioError(errno);
        // Without this, a write that takes nothing would be repeated forever.
        if (n == 0)
            throw ioError(EIO);
        done += static_cast<std::size_t>(n);
    }
}

} // namespace tarv
