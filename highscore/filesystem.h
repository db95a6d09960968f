#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tarv {

// What the highscore file needs to know of a file.
struct FileStatus {
    static constexpr std::int64_t NoGroup = -1;

    bool regular = false;          // plain bytes: no directory, device or pipe
    std::uint64_t device = 0;      // with `identity`: the same file by two paths
    std::uint64_t identity = 0;
    std::uint32_t permissions = 0; // read, write, run for owner, group, others: 0777
    std::int64_t group = NoGroup;  // where files have an owning group
};

// The file-system calls the highscore file goes through, shaped like POSIX's
// on every system: descriptors, and failures as -1 (or nothing) with the
// cause in errno, so that the callers read the same <cerrno> codes
// everywhere. This class makes the real calls; tests override the ones they
// put faults in that a root user cannot otherwise provoke.
class FileSystem {
public:
    // Flags of open(): one of the first three, with any of the others.
    enum OpenFlag : int {
        ReadOnly = 0,
        WriteOnly = 1,
        ReadWrite = 2,
        CreateNew = 4,   // fails with EEXIST when the name is taken
        NonBlocking = 8, // never waits for a writer, as a FIFO would have it
        Directory = 16,  // a directory, to make what was renamed in it last
    };
    enum class Lock { Shared, Exclusive };

    virtual ~FileSystem() = default;
    virtual int open(const std::filesystem::path& path, int flags, std::uint32_t permissions);
    virtual std::ptrdiff_t read(int fd, void* buffer, std::size_t size);
    virtual std::ptrdiff_t write(int fd, const void* data, std::size_t size);
    // Back to the file's first byte.
    virtual int rewind(int fd);
    virtual int truncate(int fd, std::int64_t length);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int fstat(int fd, FileStatus& status);
    virtual int stat(const std::filesystem::path& path, FileStatus& status);
    virtual int setPermissions(int fd, std::uint32_t permissions);
    virtual int setGroup(int fd, std::int64_t group);
    // Waits for the lock, which the file's last close gives back.
    virtual int lock(int fd, Lock lock);
    // Replaces `to` in one step.
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Like rename, but fails with EEXIST instead of replacing `to`.
    virtual int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int unlink(const std::filesystem::path& path);
    // The target of a symbolic link; nothing and errno otherwise (EINVAL
    // for anything that is not a link).
    virtual std::optional<std::filesystem::path> readlink(const std::filesystem::path& path);
    // The names in a directory; empty when it cannot be listed.
    virtual std::vector<std::filesystem::path> names(const std::filesystem::path& directory);
    // True when the path leads to anything at all, even a directory.
    virtual bool exists(const std::filesystem::path& path);

    // Tells this program's new files from another one's.
    static std::uint64_t processId();
    // The real one.
    static FileSystem& system();
};

} // namespace tarv
