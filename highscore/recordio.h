#pragma once

#include <cstddef>

#include "highscore/filesystem.h"
#include "highscore/highscoreentry.h"

namespace tarv {

// Closes quietly when an error leaves early; the regular close is checked.
class OpenFile {
public:
    OpenFile(FileSystem& fs, int fd) : fs_(fs), fd_(fd) {}
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }
    void close();
    // Hands the descriptor on; this object no longer closes it.
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    FileSystem& fs_;
    int fd_;
};

// Reads until the record is full or the file ends; the count of bytes got.
std::size_t readRecord(FileSystem& fs, int fd, HighscoreRecord& record);
void writeRecord(FileSystem& fs, int fd, const HighscoreRecord& record);

} // namespace tarv
