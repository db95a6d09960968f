#include "highscore/listfile.h"

#include <cerrno>
#include <cstdint>
#include <cwctype>
#include <string>

#include <windows.h>

#include "highscore/ioerror.h"
#include "highscore/liststeps.h"
#include "highscore/recordio.h"

// Windows replaces no file that anything holds open, a lock on it included:
// the list is only ever replaced whole, once it is closed, and games take
// turns through a mutex of the list's own name instead of a lock on the file.
namespace tarv {
namespace {

// One name per list, whatever way the path is written.
std::wstring turnName(const std::filesystem::path& list)
{
    std::error_code error;
    std::wstring path = std::filesystem::absolute(list, error).native();
    std::uint64_t hash = 14695981039346656037u; // FNV-1a
    for (const wchar_t c : path) {
        hash ^= static_cast<std::uint64_t>(std::towlower(static_cast<wint_t>(c)));
        hash *= 1099511628211u;
    }
    return L"Local\\Tarv-Highscore-" + std::to_wstring(hash);
}

class ListTurn {
public:
    explicit ListTurn(const std::filesystem::path& list) : mutex_(::CreateMutexW(nullptr, FALSE, turnName(list).c_str()))
    {
        if (mutex_ == nullptr)
            throw ioError(EMFILE);
        // WAIT_ABANDONED: a game ended in its turn; the list is whole all the
        // same, since nothing writes into it.
        const DWORD waited = ::WaitForSingleObject(mutex_, INFINITE);
        if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
            ::CloseHandle(mutex_);
            throw ioError(EIO);
        }
    }
    ~ListTurn()
    {
        ::ReleaseMutex(mutex_);
        ::CloseHandle(mutex_);
    }
    ListTurn(const ListTurn&) = delete;
    ListTurn& operator=(const ListTurn&) = delete;

private:
    HANDLE mutex_;
};

} // namespace

// A replacement waits while the list is open here, so what is read is one
// whole list.
void readList(FileSystem& fs, const std::filesystem::path& path, const std::function<void(int fd)>& read)
{
    OpenFile file(fs, openListToRead(fs, path));
    read(file.fd());
    file.close();
}

bool updateList(FileSystem& fs, const std::filesystem::path& path,
                const std::function<std::optional<Records>(int fd)>& update)
{
    const std::filesystem::path target = followLinks(fs, path);
    const ListTurn turn(target);
    const int fd = fs.open(target, FileSystem::ReadWrite, 0);
    if (fd < 0 && errno == ENOENT)
        return false;
    if (fd < 0)
        throw ioError(errno);
    OpenFile list(fs, fd);
    const std::optional<Records> records = update(fd);
    list.close();
    if (records) {
        removeLeftovers(fs, target);
        createList(fs, target, *records, true);
    }
    return true;
}

} // namespace tarv
