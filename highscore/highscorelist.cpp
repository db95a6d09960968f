#include "highscore/highscorelist.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "highscore/ioerror.h"
#include "highscore/windows1252.h"

namespace tarv {
namespace {

constexpr const char* Proposal = "Ein Genie";
constexpr std::size_t MaxConfirmationBytes = 255;

// Closes quietly when an error leaves early; the regular close is checked.
class OpenFile {
public:
    OpenFile(FileSystem& fs, int fd) : fs_(fs), fd_(fd) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            fs_.close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }
    void close()
    {
        const int fd = fd_;
        fd_ = -1;
        if (fs_.close(fd) != 0)
            throw ioError(errno);
    }

private:
    FileSystem& fs_;
    int fd_;
};

// Reads until the record is full or the file ends; the count of bytes got.
std::size_t readRecord(FileSystem& fs, int fd, HighscoreRecord& record)
{
    std::size_t got = 0;
    while (got < record.size()) {
        const ssize_t n = fs.read(fd, record.data() + got, record.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ioError(errno);
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

void writeAll(FileSystem& fs, int fd, const HighscoreRecord& record)
{
    std::size_t done = 0;
    while (done < record.size()) {
        const ssize_t n = fs.write(fd, record.data() + done, record.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ioError(errno);
        if (n == 0)
            throw ioError(EIO);
        done += static_cast<std::size_t>(n);
    }
}

std::string cut(std::string text, std::size_t bytes)
{
    text.resize(std::min(text.size(), bytes));
    return text;
}

// The name loop: only "&Ja" leaves it, and every new try starts from the proposal.
std::string askConfirmedName(NameDialogs& dialogs)
{
    for (;;) {
        const std::string name =
            cut(utf8ToWindows1252(dialogs.askName(Proposal).value_or(Proposal)), MaxNameBytes);
        const std::string question =
            cut('"' + name + "\" " + utf8ToWindows1252("übernehmen?"), MaxConfirmationBytes);
        if (dialogs.confirm(windows1252ToUtf8(question)))
            return name;
    }
}

} // namespace

HighscoreList::HighscoreList(std::filesystem::path directory, FileSystem& fs)
    : directory_(std::move(directory)), fs_(fs)
{
}

void HighscoreList::Readscore()
{
    // A FIFO would block the open or the first read: it, and every other kind
    // of file but a regular one, is refused like a directory.
    const int fd = fs_.open(filePath(), O_RDWR | O_NONBLOCK, 0);
    if (fd < 0)
        throw ioError(errno);
    OpenFile file(fs_, fd);
    struct stat info {};
    if (fs_.fstat(file.fd(), info) != 0)
        throw ioError(errno);
    if (!S_ISREG(info.st_mode))
        throw ioError(EISDIR);
    for (int place = 1; place <= HighscoreTable::size(); ++place) {
        HighscoreRecord record;
        const std::size_t got = readRecord(fs_, file.fd(), record);
        if (got == 0 && place > 1)
            break;
        if (got < RecordSize)
            throw endOfFileError();
        table_[place] = decodeRecord(record);
    }
    file.close();
}

void HighscoreList::Writescore()
{
    int fd = -1;
    const std::filesystem::path temporary = newTemporaryFile(fd);
    try {
        writeRecords(fd);
        if (fs_.rename(temporary, filePath()) != 0)
            throw ioError(errno);
    } catch (...) {
        fs_.unlink(temporary);
        throw;
    }
}

void HighscoreList::Initscore()
{
    if (fs_.exists(filePath()))
        return;
    table_.fill(THighscoreEntry{"leer", 0});
    Writescore();
}

void HighscoreList::Checkscore(std::int32_t points, NameDialogs& dialogs)
{
    if (points <= 0)
        return;
    Readscore();
    int place = 1;
    while (place <= HighscoreTable::size() && table_[place].Score > points)
        ++place;
    if (place > HighscoreTable::size())
        return;
    const std::string name = askConfirmedName(dialogs);
    for (int from = HighscoreTable::size() - 1; from >= place; --from)
        table_[from + 1] = table_[from];
    table_[place] = THighscoreEntry{name, points};
    Writescore();
}

// A fresh file beside "Highscore.arv", so that renaming it over the list is
// one step of the same file system.
std::filesystem::path HighscoreList::newTemporaryFile(int& fd)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path name =
            directory_ / (std::string(HighscoreFileName) + ".new-" + std::to_string(::getpid()) + "-" +
                          std::to_string(++temporaryCount_));
        fd = fs_.open(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd >= 0)
            return name;
        if (errno != EEXIST)
            throw ioError(errno);
    }
    throw ioError(EEXIST);
}

void HighscoreList::writeRecords(int fd)
{
    OpenFile file(fs_, fd);
    for (const THighscoreEntry& entry : table_)
        writeAll(fs_, file.fd(), encodeRecord(entry));
    if (fs_.fsync(file.fd()) != 0)
        throw ioError(errno);
    file.close();
}

} // namespace tarv
