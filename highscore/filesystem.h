#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace tarv {

// The file-system calls the highscore file goes through. Each behaves like
// its POSIX namesake: -1 and errno on failure. This class makes the real
// calls; tests override the ones they put faults in that a root user cannot
// otherwise provoke.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int open(const std::string& path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, std::size_t size);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual off_t lseek(int fd, off_t offset, int whence);
    virtual int ftruncate(int fd, off_t length);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int fstat(int fd, struct stat& info);
    virtual int stat(const std::string& path, struct stat& info);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    virtual int flock(int fd, int operation);
    virtual int rename(const std::string& from, const std::string& to);
    // Like rename, but fails with EEXIST instead of replacing `to`.
    virtual int renameNoReplace(const std::string& from, const std::string& to);
    virtual int unlink(const std::string& path);
    // The target of a symbolic link; nothing and errno otherwise (EINVAL
    // for anything that is not a link).
    virtual std::optional<std::string> readlink(const std::string& path);
    // The names in a directory; empty when it cannot be listed.
    virtual std::vector<std::string> names(const std::string& directory);
    // True when the path leads to anything at all, even a directory.
    virtual bool exists(const std::string& path);

    // The real one.
    static FileSystem& system();
};

} // namespace tarv
