/*
 * Resolves the list's path, opens the list for reading, and makes, syncs and clears away the new
 * files that replace it. A replacement resolves links first, writes a file beside the target,
 * renames it over the target and then syncs the directory. createBeside and removeLeftovers share
 * one name prefix, so leftovers are found by name alone.
 */
#include "highscore/liststeps.h"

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
    // A bare file name has an empty parent path, which could not be opened as a directory.
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

} // namespace

std::filesystem::path followLinks(FileSystem& fs, const std::filesystem::path& path)
{
    std::filesystem::path current = path;
    // Runs 41 times at most: 40 links can be followed, and the last round still finds that the end
    // is no link. A longer chain or a loop ends in ELOOP.
    for (int link = 0; link <= MaxLinks; ++link) {
        const std::optional<std::filesystem::path> target = fs.readlink(current);
        if (!target) {
            if (errno == EINVAL || errno == ENOENT)
                return current;
            throw ioError(errno);
        }
        // A relative link target counts from the link's own directory; an absolute one replaces
        // the whole path.
        current = current.parent_path() / *target;
    }
    throw ioError(ELOOP);
}

int openListToRead(FileSystem& fs, const std::filesystem::path& path)
{
    // Without NonBlocking a FIFO would block the open already.
    const int fd = fs.open(path, FileSystem::ReadWrite | FileSystem::NonBlocking, 0);
    if (fd < 0)
        throw ioError(errno);
    OpenFile file(fs, fd);
    FileStatus info;
    if (fs.fstat(fd, info) != 0)
        throw ioError(errno);
    if (!info.regular)
        throw ioError(EISDIR);
    return file.release();
}

int createBeside(FileSystem& fs, const std::filesystem::path& target, std::uint32_t permissions,
                 std::filesystem::path& name)
{
    // The count keeps names apart within one process, the process id between processes.
    static std::atomic<unsigned> count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = directoryOf(target) / newFilePrefix(target);
        name += std::to_string(FileSystem::processId()) + "-" + std::to_string(++count);
        const int fd = fs.open(name, FileSystem::WriteOnly | FileSystem::CreateNew, permissions);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    // errno is still EEXIST from the last attempt.
    return -1;
}

void writeAndSync(FileSystem& fs, int fd, const Records& records)
{
    for (const HighscoreRecord& record : records)
        writeRecord(fs, fd, record);
    if (fs.fsync(fd) != 0)
        throw ioError(errno);
}

void syncDirectory(FileSystem& fs, const std::filesystem::path& target)
{
    const int fd = fs.open(directoryOf(target), FileSystem::ReadOnly | FileSystem::Directory, 0);
    if (fd < 0)
        return; // the rename is done; a directory we may not open cannot be synced
    OpenFile directory(fs, fd);
    // EINVAL comes from file systems that cannot sync a directory.
    if (fs.fsync(fd) != 0 && errno != EINVAL)
        throw ioError(errno);
    directory.close();
}

void removeLeftovers(FileSystem& fs, const std::filesystem::path& target)
{
    const std::filesystem::path directory = directoryOf(target);
    const std::filesystem::path::string_type prefix = newFilePrefix(target);
    for (const std::filesystem::path& name : fs.names(directory)) {
        if (name.native().starts_with(prefix))
            fs.unlink(directory / name);
    }
}

} // namespace tarv
