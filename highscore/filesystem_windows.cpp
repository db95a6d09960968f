#include "highscore/filesystem.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace tarv {
namespace {

// Virus scanners, search indexers and OneDrive open a fresh file for a
// moment, and without letting it be replaced meanwhile: a step they get in
// the way of is tried again for about a second.
constexpr auto RetryFor = std::chrono::milliseconds(1000);
constexpr auto RetryEvery = std::chrono::milliseconds(25);

// lock() holds one byte far beyond any list, so that the lock, which Windows
// enforces on reads and writes, never covers the records themselves. (The
// list's own turns go through a mutex: see listfile_windows.cpp.)
constexpr DWORD LockOffsetHigh = 0x40000000;

int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    // Told to the player as an invalid file name, as a too-long one is.
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    // In use by another program: refused like an access, but no reason to
    // think this player may not replace the file.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return ETXTBSY;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_QUOTA_EXCEEDED:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_INVALID_PARAMETER:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return EINVAL;
    default:
        return EIO;
    }
}

// -1 with errno for the last error.
int failed()
{
    errno = errnoOf(::GetLastError());
    return -1;
}

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

bool retried(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED; }

// Runs `step` until it succeeds, fails for good, or a second has passed.
template <typename Step>
bool retryWhileInUse(Step step, bool (*again)(DWORD))
{
    const auto end = std::chrono::steady_clock::now() + RetryFor;
    for (;;) {
        if (step())
            return true;
        const DWORD error = ::GetLastError();
        if (!again(error) || std::chrono::steady_clock::now() >= end) {
            ::SetLastError(error);
            return false;
        }
        std::this_thread::sleep_for(RetryEvery);
    }
}

bool sharingViolation(DWORD error) { return error == ERROR_SHARING_VIOLATION; }

OVERLAPPED lockPlace()
{
    OVERLAPPED place{};
    place.OffsetHigh = LockOffsetHigh;
    return place;
}

int statusOf(HANDLE file, FileStatus& status)
{
    BY_HANDLE_FILE_INFORMATION info{};
    const DWORD type = ::GetFileType(file);
    if (type != FILE_TYPE_DISK) {
        status = {};
        return 0;
    }
    if (!::GetFileInformationByHandle(file, &info))
        return failed();
    status.regular = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    status.device = info.dwVolumeSerialNumber;
    status.identity = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    status.permissions = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    status.group = FileStatus::NoGroup;
    return 0;
}

DWORD attributesOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileInformationByHandle(file, &info) ? info.dwFileAttributes : 0;
}

// Windows may say "not found" for a name longer than a file system takes
// and for a file where a folder should be, as for a missing one; POSIX tells
// them apart, and so does the player's message.
int notFoundCause(const std::filesystem::path& path)
{
    constexpr std::size_t LongestName = 255;
    for (const std::filesystem::path& name : path) {
        if (name.native().size() > LongestName)
            return ENAMETOOLONG;
    }
    for (std::filesystem::path up = path.parent_path(); !up.empty() && up != up.parent_path(); up = up.parent_path()) {
        const DWORD attributes = ::GetFileAttributesW(up.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES)
            return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? ENOENT : ENOTDIR;
    }
    return ENOENT;
}

// The replacement POSIX systems make: open files of the old one, with
// FILE_SHARE_DELETE as every game opens the list, do not stand in its way.
// NTFS on Windows 10 and 11 has it; elsewhere (FAT, Wine) the error says the
// call is not supported.
bool renameAsPosixDoes(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const HANDLE file = ::CreateFileW(from.c_str(), DELETE | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::error_code unresolved;
    const std::wstring name = std::filesystem::absolute(to, unresolved).native();
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::copy(name.begin(), name.end(), info->FileName);
    const bool renamed = ::SetFileInformationByHandle(file, FileRenameInfoEx, info, DWORD(buffer.size()));
    const DWORD error = ::GetLastError();
    // Written through, as MOVEFILE_WRITE_THROUGH would, where the disk lets
    // it: the records themselves were flushed before, and the rename is done.
    if (renamed)
        ::FlushFileBuffers(file);
    ::CloseHandle(file);
    ::SetLastError(error);
    return renamed;
}

bool unsupported(DWORD error)
{
    return error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION;
}

} // namespace

int FileSystem::open(const std::filesystem::path& path, int flags, std::uint32_t permissions)
{
    static constexpr DWORD access[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
    static constexpr int crtAccess[] = {_O_RDONLY, _O_WRONLY, _O_RDWR};
    const bool directory = (flags & Directory) != 0;
    const DWORD creation = (flags & CreateNew) ? CREATE_NEW : OPEN_EXISTING;
    const DWORD attributes = directory                  ? FILE_FLAG_BACKUP_SEMANTICS
                             : (permissions & 0200) != 0 ? FILE_ATTRIBUTE_NORMAL
                                                         : FILE_ATTRIBUTE_READONLY;
    HANDLE file = INVALID_HANDLE_VALUE;
    const bool opened = retryWhileInUse(
        [&] {
            file = ::CreateFileW(path.c_str(), directory ? GENERIC_READ : access[flags & 3],
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, creation,
                                 attributes, nullptr);
            return file != INVALID_HANDLE_VALUE;
        },
        sharingViolation);
    if (!opened && (::GetLastError() == ERROR_PATH_NOT_FOUND || ::GetLastError() == ERROR_FILE_NOT_FOUND)) {
        errno = notFoundCause(path);
        return -1;
    }
    if (!opened)
        return failed();
    // Windows refuses to write a read-only file already, but Wine run as root
    // lets it through: the list is refused the same way everywhere.
    if ((flags & 3) != ReadOnly && !directory && (attributesOf(file) & FILE_ATTRIBUTE_READONLY)) {
        ::CloseHandle(file);
        errno = EACCES;
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), crtAccess[flags & 3] | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(file);
        errno = EMFILE;
    }
    return fd;
}

std::ptrdiff_t FileSystem::read(int fd, void* buffer, std::size_t size)
{
    DWORD got = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
    if (!::ReadFile(handleOf(fd), buffer, wanted, &got, nullptr))
        return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : failed();
    return got;
}

std::ptrdiff_t FileSystem::write(int fd, const void* data, std::size_t size)
{
    DWORD done = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
    if (!::WriteFile(handleOf(fd), data, wanted, &done, nullptr))
        return failed();
    return done;
}

int FileSystem::rewind(int fd)
{
    return ::SetFilePointerEx(handleOf(fd), LARGE_INTEGER{}, nullptr, FILE_BEGIN) ? 0 : failed();
}

int FileSystem::truncate(int fd, std::int64_t length)
{
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = length;
    return ::SetFileInformationByHandle(handleOf(fd), FileEndOfFileInfo, &end, sizeof end) ? 0 : failed();
}

int FileSystem::fsync(int fd)
{
    const HANDLE file = handleOf(fd);
    // A directory has nothing to flush here: the rename into it was written
    // through.
    if (attributesOf(file) & FILE_ATTRIBUTE_DIRECTORY) {
        errno = EINVAL;
        return -1;
    }
    return ::FlushFileBuffers(file) ? 0 : failed();
}

int FileSystem::close(int fd)
{
    // Windows gives a lock back some time after the close; the next game
    // should not wait for that.
    OVERLAPPED place = lockPlace();
    ::UnlockFileEx(handleOf(fd), 0, 1, 0, &place);
    if (::_close(fd) != 0) {
        errno = EIO;
        return -1;
    }
    return 0;
}

int FileSystem::fstat(int fd, FileStatus& status) { return statusOf(handleOf(fd), status); }

int FileSystem::stat(const std::filesystem::path& path, FileStatus& status)
{
    const HANDLE file =
        ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return failed();
    const int result = statusOf(file, status);
    ::CloseHandle(file);
    return result;
}

int FileSystem::setPermissions(int fd, std::uint32_t permissions)
{
    FILE_BASIC_INFO info{};
    const HANDLE file = handleOf(fd);
    if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info))
        return failed();
    info.FileAttributes &= ~DWORD(FILE_ATTRIBUTE_READONLY);
    if (!(permissions & 0200))
        info.FileAttributes |= FILE_ATTRIBUTE_READONLY;
    if (info.FileAttributes == 0)
        info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return ::SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info) ? 0 : failed();
}

// Files on Windows have no owning group; who may open a new one comes from
// its folder.
int FileSystem::setGroup(int, std::int64_t) { return 0; }

int FileSystem::lock(int fd, Lock lock)
{
    OVERLAPPED place = lockPlace();
    const DWORD kind = lock == Lock::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0;
    return ::LockFileEx(handleOf(fd), kind, 0, 1, 0, &place) ? 0 : failed();
}

int FileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    bool posix = true;
    const bool renamed = retryWhileInUse(
        [&] {
            if (posix) {
                if (renameAsPosixDoes(from, to))
                    return true;
                if (!unsupported(::GetLastError()))
                    return false;
                posix = false;
            }
            return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        },
        retried);
    return renamed ? 0 : failed();
}

int FileSystem::renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const bool renamed = retryWhileInUse(
        [&] { return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0; }, sharingViolation);
    return renamed ? 0 : failed();
}

int FileSystem::unlink(const std::filesystem::path& path) { return ::DeleteFileW(path.c_str()) ? 0 : failed(); }

std::optional<std::filesystem::path> FileSystem::readlink(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) {
        errno = EINVAL;
        return std::nullopt;
    }
    std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) {
        errno = EIO;
        return std::nullopt;
    }
    return target;
}

bool FileSystem::exists(const std::filesystem::path& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::uint64_t FileSystem::processId() { return ::GetCurrentProcessId(); }

} // namespace tarv
