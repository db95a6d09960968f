/*
 * Implements the FileSystem calls on POSIX descriptors, mostly as one system call each, so that
 * errno reaches the caller as the system set it. open() first translates the class's own flags
 * through openFlags(), while fstat() and stat() share statusOf(). renameNoReplace() and readlink()
 * do more: one can fall back to a hard link, the other repeats with a larger buffer.
 */
#include "highscore/filesystem.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarv {
namespace {

int openFlags(int flags)
{
    static constexpr int access[] = {O_RDONLY, O_WRONLY, O_RDWR};
    // The low two bits pick the access mode and must be 0 to 2: ReadWrite | CreateNew is 6, and 6
    // & 3 gives 2, O_RDWR. O_CLOEXEC keeps the descriptor out of programs started later.
    int result = access[flags & 3] | O_CLOEXEC;
    if (flags & FileSystem::CreateNew)
        result |= O_CREAT | O_EXCL;
    if (flags & FileSystem::NonBlocking)
        result |= O_NONBLOCK;
    if (flags & FileSystem::Directory)
        result |= O_DIRECTORY;
    return result;
}

FileStatus statusOf(const struct stat& info)
{
    // The mask drops the file type and special bits: 0100644 becomes 0644.
    return {S_ISREG(info.st_mode), static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint32_t>(info.st_mode & 0777), static_cast<std::int64_t>(info.st_gid)};
}

} // namespace

int FileSystem::open(const std::filesystem::path& path, int flags, std::uint32_t permissions)
{
    // The permissions count only with CreateNew, and the process's umask still clears bits from
    // them; setPermissions() is not subject to it.
    return ::open(path.c_str(), openFlags(flags), static_cast<mode_t>(permissions));
}

// May return fewer bytes than asked for; 0 means end of file.
std::ptrdiff_t FileSystem::read(int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }

std::ptrdiff_t FileSystem::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

// lseek() returns the new offset, so 0 is success here.
int FileSystem::rewind(int fd) { return ::lseek(fd, 0, SEEK_SET) == 0 ? 0 : -1; }

int FileSystem::truncate(int fd, std::int64_t length) { return ::ftruncate(fd, static_cast<off_t>(length)); }

int FileSystem::fsync(int fd) { return ::fsync(fd); }

int FileSystem::close(int fd) { return ::close(fd); }

int FileSystem::fstat(int fd, FileStatus& status)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return -1;
    status = statusOf(info);
    return 0;
}

int FileSystem::stat(const std::filesystem::path& path, FileStatus& status)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return -1;
    status = statusOf(info);
    return 0;
}

int FileSystem::setPermissions(int fd, std::uint32_t permissions)
{
    return ::fchmod(fd, static_cast<mode_t>(permissions));
}

int FileSystem::setGroup(int fd, std::int64_t group)
{
    // A user id of -1 leaves the owner unchanged.
    return ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(group));
}

int FileSystem::lock(int fd, Lock lock) { return ::flock(fd, lock == Lock::Shared ? LOCK_SH : LOCK_EX); }

int FileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return std::rename(from.c_str(), to.c_str());
}

int FileSystem::renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only EINVAL leads to the fallback; other causes, such as EEXIST, go to the caller. The
    // fallback takes two steps, so both names exist for a moment.
    if (errno != EINVAL)
        return -1;
    // File systems without the flag (NFS among them) still refuse a link
    // over an existing name.
    if (::link(from.c_str(), to.c_str()) != 0)
        return -1;
    ::unlink(from.c_str());
    return 0;
}

int FileSystem::unlink(const std::filesystem::path& path) { return ::unlink(path.c_str()); }

std::optional<std::filesystem::path> FileSystem::readlink(const std::filesystem::path& path)
{
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            return std::nullopt;
        // readlink() does not report truncation, so a completely filled buffer may hold a cut
        // target: 256 bytes in 256 means another try with 512.
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

bool FileSystem::exists(const std::filesystem::path& path)
{
    struct stat info {};
    // stat() follows links, so a link whose target is missing counts as not existing.
    return ::stat(path.c_str(), &info) == 0;
}

std::uint64_t FileSystem::processId() { return static_cast<std::uint64_t>(::getpid()); }

} // namespace tarv
