/*
 * Makes one chosen file operation fail and checks that HighscoreList reports the fitting German
 * text and leaves the file on disk as it was. FaultyFileSystem stands between the list and the
 * real file system and counts the calls of that operation; faultCases gives the operation, the
 * number of the call, the errno and the expected text. The one test body runs for each row,
 * reading or writing as the row says.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"

namespace tarv::test {
namespace {

// The real file system, except that the n-th call of one operation fails.
class FaultyFileSystem : public FileSystem {
public:
    FaultyFileSystem(std::string operation, int call, int error)
        : operation_(std::move(operation)), call_(call), error_(error)
    {
    }

    int open(const std::filesystem::path& path, int flags, std::uint32_t permissions) override
    {
        return fails("open") ? -1 : real().open(path, flags, permissions);
    }
    int fstat(int fd, FileStatus& status) override { return fails("fstat") ? -1 : real().fstat(fd, status); }
    std::ptrdiff_t read(int fd, void* buffer, std::size_t size) override
    {
        return fails("read") ? -1 : real().read(fd, buffer, size);
    }
    std::ptrdiff_t write(int fd, const void* data, std::size_t size) override
    {
        return fails("write") ? -1 : real().write(fd, data, size);
    }
    int fsync(int fd) override { return fails("fsync") ? -1 : real().fsync(fd); }
    int close(int fd) override
    {
        // A failing close still releases the descriptor, as on Linux.
        const int result = real().close(fd);
        // Asked after the real close, so that the errno set for the fault is the one the list
        // sees.
        return fails("close") ? -1 : result;
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return fails("rename") ? -1 : real().rename(from, to);
    }
    // Passed through without a fault, so the list can still remove what a failed write leaves
    // behind, as the test demands.
    int unlink(const std::filesystem::path& path) override { return real().unlink(path); }
    bool exists(const std::filesystem::path& path) override { return real().exists(path); }

private:
    static FileSystem& real() { return FileSystem::system(); }
    bool fails(const std::string& operation)
    {
        // The increment is skipped for other operations, so only calls of the chosen one count.
        // The fault strikes once: for write and 5, four writes go through, the fifth returns -1
        // and later ones work again.
        if (operation != operation_ || ++calls_ != call_)
            return false;
        errno = error_;
        return true;
    }

    std::string operation_;
    int call_;
    int error_;
    int calls_ = 0;
};

struct FaultCase {
    const char* operation;
    int call;
    int error;
    bool whileWriting;
    const char* message;

    // Without this GoogleTest would print the bytes of the struct.
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.operation << " fails: " << c.message; }
};

class FileFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FileFaults, StopAtOnceWithTheGermanTextAndKeepTheOldFile)
{
    const FaultCase& c = GetParam();
    ScratchDir dir;
    const std::string old = records({{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}});
    writeBytes(highscoreFile(dir), old);
    FaultyFileSystem fs(c.operation, c.call, c.error);
    HighscoreList list(dir.path(), fs);
    // Differs from the records in the file, so a write that got through to it would show in the
    // comparison.
    list.table().fill({"Neu", 9});

    try {
        if (c.whileWriting)
            list.Writescore();
        else
            list.Readscore();
        FAIL() << "no error raised";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(readBytes(highscoreFile(dir)), old);
    // Also catches a temporary file left beside the list.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"});
}

const FaultCase faultCases[] = {
    {"open", 1, EMFILE, false, "Zu viele Dateien geöffnet"},
    {"open", 1, ENFILE, true, "Zu viele Dateien geöffnet"},
    {"fstat", 1, EIO, false, "I/O-Fehler 5"},
    {"read", 2, EIO, false, "I/O-Fehler 5"},
    {"close", 1, EIO, false, "I/O-Fehler 5"},
    {"open", 1, EACCES, true, "Dateizugriff verweigert"},
    {"write", 1, ENOSPC, true, "Kapazität der Diskette/Festplatte erschöpft"},
#ifdef EDQUOT // a C library without disk quotas has no code for them
    {"write", 5, EDQUOT, true, "Kapazität der Diskette/Festplatte erschöpft"},
#endif
    {"fsync", 1, EIO, true, "I/O-Fehler 5"},
    {"close", 1, ENOSPC, true, "Kapazität der Diskette/Festplatte erschöpft"},
    {"rename", 1, EROFS, true, "Dateizugriff verweigert"},
    {"rename", 1, EXDEV, true, "I/O-Fehler 18"},
};

// The names come from the row's index and shift with the table: the fsync row is Case8 where
// EDQUOT exists and Case7 where it does not.
INSTANTIATE_TEST_SUITE_P(HighscoreFile, FileFaults, ::testing::ValuesIn(faultCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace tarv::test
