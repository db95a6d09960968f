/*
 * Forwards to the system calls, leaving errno for the caller to read. Short reads and writes and
 * interrupted calls are passed on as they are, so callers must handle them. The global :: prefix
 * matters: without it a method would find its own name instead of the system function.
 */
#include "highscore/filesystem.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarv {

int FileSystem::open(const std::string& path, int flags, mode_t mode)
{
    // Added to every open so that a program started with exec does not inherit the descriptor, and
    // with it a lock taken through flock.
    return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

ssize_t FileSystem::read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }

ssize_t FileSystem::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

off_t FileSystem::lseek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }

int FileSystem::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }

int FileSystem::fsync(int fd) { return ::fsync(fd); }

int FileSystem::close(int fd) { return ::close(fd); }

int FileSystem::fstat(int fd, struct stat& info) { return ::fstat(fd, &info); }

int FileSystem::stat(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info); }

int FileSystem::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int FileSystem::fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int FileSystem::flock(int fd, int operation) { return ::flock(fd, operation); }

int FileSystem::rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str());
}

int FileSystem::renameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL is taken to mean that the flag is unsupported; other errors, such as EEXIST, are
    // final.
    if (errno != EINVAL)
        return -1;
    // File systems without the flag (NFS among them) still refuse a link
    // over an existing name.
    if (::link(from.c_str(), to.c_str()) != 0)
        return -1;
    ::unlink(from.c_str());
    // Between link and unlink the file has both names, so it is reachable at every moment. Success
    // means that the new name is in place.
    return 0;
}

int FileSystem::unlink(const std::string& path) { return ::unlink(path.c_str()); }

std::optional<std::string> FileSystem::readlink(const std::string& path)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            return std::nullopt;
        // readlink cuts a long target silently and adds no terminator, so a full buffer may hold
        // only part of it. A target of 256 bytes fills the first buffer and is read again with
        // 512.
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

std::vector<std::string> FileSystem::names(const std::string& directory)
{
    std::vector<std::string> found;
    std::error_code error;
    // The error_code overloads keep this from throwing on a directory that cannot be opened; an
    // error midway ends the loop and keeps the names found so far.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
        found.push_back(it->path().filename().string());
    return found;
}

bool FileSystem::exists(const std::string& path)
{
    struct stat info {};
    // stat follows symbolic links, so a link whose target is missing counts as not existing.
    return ::stat(path.c_str(), &info) == 0;
}

FileSystem& FileSystem::system()
{
    static FileSystem fs;
    return fs;
}

} // namespace tarv
