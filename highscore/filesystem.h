#pragma once

#include <cstddef>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

namespace tarv {

// The file-system calls the highscore file goes through. Each behaves like
// its POSIX namesake: -1 and errno on failure. Tests put faults in here that
// a root user cannot otherwise provoke.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int open(const std::string& path, int flags, mode_t mode) = 0;
    virtual int fstat(int fd, struct stat& info) = 0;
    virtual ssize_t read(int fd, void* buffer, std::size_t size) = 0;
    virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int unlink(const std::string& path) = 0;
    // True when the path leads to anything at all, even a directory.
    virtual bool exists(const std::string& path) = 0;

    // The real one.
    static FileSystem& system();
};

} // namespace tarv
