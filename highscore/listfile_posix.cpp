#include "highscore/listfile.h"

#include <cerrno>

#include "highscore/ioerror.h"
#include "highscore/liststeps.h"
#include "highscore/recordio.h"

// Games take turns through flock() on the list itself: a reader shares the
// lock, a writer holds it alone and keeps it until the new file is in place.
namespace tarv {
namespace {

void waitForLock(FileSystem& fs, int fd, FileSystem::Lock lock)
{
    while (fs.lock(fd, lock) != 0) {
        if (errno != EINTR)
            throw ioError(errno);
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

void readList(FileSystem& fs, const std::filesystem::path& path, const std::function<void(int fd)>& read)
{
    OpenFile file(fs, openListToRead(fs, path));
    // Waits out a game that is rewriting the list in place.
    waitForLock(fs, file.fd(), FileSystem::Lock::Shared);
    read(file.fd());
    file.close();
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

} // namespace tarv
