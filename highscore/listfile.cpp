#include "highscore/listfile.h"

#include <atomic>
#include <cerrno>
#include <string>

#include "highscore/ioerror.h"
#include "highscore/recordio.h"

namespace tarv {
namespace {

// As many links as the kernel follows in one path.
constexpr int MaxLinks = 40;

std::filesystem::path::string_type newFilePrefix(const std::filesystem::path& target)
{
    return (target.filename() += ".new-").native();
}

std::filesystem::path directoryOf(const std::filesystem::path& target)
{
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// A fresh file beside the list, so that renaming it over the list is one step
// of the same file system. -1 and errno when none can be made.
int createBeside(FileSystem& fs, const std::filesystem::path& target, std::uint32_t permissions,
                 std::filesystem::path& name)
{
    static std::atomic<unsigned> count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = directoryOf(target) / newFilePrefix(target);
        name += std::to_string(FileSystem::processId()) + "-" + std::to_string(++count);
        const int fd = fs.open(name, FileSystem::WriteOnly | FileSystem::CreateNew, permissions);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void writeAndSync(FileSystem& fs, int fd, const Records& records)
{
    for (const HighscoreRecord& record : records)
        writeRecord(fs, fd, record);
    if (fs.fsync(fd) != 0)
        throw ioError(errno);
}

// Makes a rename survive a crash.
void syncDirectory(FileSystem& fs, const std::filesystem::path& target)
{
    const int fd = fs.open(directoryOf(target), FileSystem::ReadOnly | FileSystem::Directory, 0);
    if (fd < 0)
        return; // the rename is done; a directory we may not open cannot be synced
    OpenFile directory(fs, fd);
    if (fs.fsync(fd) != 0 && errno != EINVAL)
        throw ioError(errno);
    directory.close();
}

// Only a writer holding the lock makes new files beside a locked list, so
// any other one is left by a game that died while writing.
void removeLeftovers(FileSystem& fs, const std::filesystem::path& target)
{
    const std::filesystem::path directory = directoryOf(target);
    const std::filesystem::path::string_type prefix = newFilePrefix(target);
    for (const std::filesystem::path& name : fs.names(directory)) {
        if (name.native().starts_with(prefix))
            fs.unlink(directory / name);
    }
}

// The open, locked list and what it was when locked; -1 when there is none.
int openLocked(FileSystem& fs, const std::filesystem::path& path, std::filesystem::path& target,
               FileStatus& info)
{
    for (;;) {
        target = followLinks(fs, path);
        const int fd = fs.open(target, FileSystem::ReadWrite, 0);
        if (fd < 0 && errno == ENOENT)
            return -1;
        if (fd < 0)
            throw ioError(errno);
        OpenFile file(fs, fd);
        waitForLock(fs, fd, FileSystem::Lock::Exclusive);
        if (fs.fstat(fd, info) != 0)
            throw ioError(errno);
        // The game we waited for may have put a new file in its place.
        FileStatus now;
        if (fs.stat(target, now) == 0 && now.device == info.device && now.identity == info.identity)
            return file.release();
    }
}

// For a list no new file can replace: its directory takes none, this player
// cannot give one the list's group, or may not rename over the list (a
// sticky directory). A crash here may damage the list.
void rewriteInPlace(FileSystem& fs, int fd, const Records& records)
{
    if (fs.rewind(fd) != 0)
        throw ioError(errno);
    for (const HighscoreRecord& record : records)
        writeRecord(fs, fd, record);
    if (fs.truncate(fd, static_cast<std::int64_t>(records.size() * RecordSize)) != 0)
        throw ioError(errno);
    if (fs.fsync(fd) != 0)
        throw ioError(errno);
}

bool refusedHere(int error) { return error == EACCES || error == EPERM; }

// False when the new file cannot take the old one's place.
bool replaceByNewFile(FileSystem& fs, const std::filesystem::path& target, const FileStatus& old,
                      const Records& records)
{
    std::filesystem::path name;
    const int fd = createBeside(fs, target, 0600, name);
    if (fd < 0 && refusedHere(errno))
        return false;
    if (fd < 0)
        throw ioError(errno);
    try {
        OpenFile file(fs, fd);
        if (fs.setGroup(fd, old.group) != 0) {
            if (!refusedHere(errno))
                throw ioError(errno);
            fs.unlink(name);
            return false;
        }
        if (fs.setPermissions(fd, old.permissions) != 0)
            throw ioError(errno);
        writeAndSync(fs, fd, records);
        file.close();
        if (fs.rename(name, target) != 0) {
            if (!refusedHere(errno))
                throw ioError(errno);
            fs.unlink(name);
            return false;
        }
    } catch (...) {
        fs.unlink(name);
        throw;
    }
    syncDirectory(fs, target);
    return true;
}

} // namespace

void waitForLock(FileSystem& fs, int fd, FileSystem::Lock lock)
{
    while (fs.lock(fd, lock) != 0) {
        if (errno != EINTR)
            throw ioError(errno);
    }
}

std::filesystem::path followLinks(FileSystem& fs, const std::filesystem::path& path)
{
    std::filesystem::path current = path;
    for (int link = 0; link <= MaxLinks; ++link) {
        const std::optional<std::filesystem::path> target = fs.readlink(current);
        if (!target) {
            if (errno == EINVAL || errno == ENOENT)
                return current;
            throw ioError(errno);
        }
        current = current.parent_path() / *target;
    }
    throw ioError(ELOOP);
}

bool updateList(FileSystem& fs, const std::filesystem::path& path,
                const std::function<std::optional<Records>(int fd)>& update)
{
    std::filesystem::path target;
    FileStatus info;
    const int fd = openLocked(fs, path, target, info);
    if (fd < 0)
        return false;
    OpenFile list(fs, fd);
    const std::optional<Records> records = update(fd);
    if (records) {
        removeLeftovers(fs, target);
        if (!replaceByNewFile(fs, target, info, *records))
            rewriteInPlace(fs, fd, *records);
    }
    list.close();
    return true;
}

bool createList(FileSystem& fs, const std::filesystem::path& path, const Records& records, bool replace)
{
    const std::filesystem::path target = followLinks(fs, path);
    std::filesystem::path name;
    const int fd = createBeside(fs, target, 0666, name);
    if (fd < 0)
        throw ioError(errno);
    try {
        OpenFile file(fs, fd);
        writeAndSync(fs, fd, records);
        file.close();
        if (replace ? fs.rename(name, target) != 0 : fs.renameNoReplace(name, target) != 0) {
            // Another game made a list first; if it has locked it since, it
            // may have cleared this new file away already.
            if (!replace && (errno == EEXIST || (errno == ENOENT && fs.exists(target)))) {
                fs.unlink(name);
                return false;
            }
            throw ioError(errno);
        }
    } catch (...) {
        fs.unlink(name);
        throw;
    }
    syncDirectory(fs, target);
    return true;
}

} // namespace tarv
