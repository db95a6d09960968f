/*
 * Enters a score while one chosen step of replacing the list file fails with a chosen errno, then
 * checks the reported error and what is left on disk. RefusingFileSystem passes everything but
 * that step on to the real FileSystem, so the rest of the run works on real files in a scratch
 * directory. The table sets EACCES and EPERM, after which the entry must still get in, against
 * ENOSPC and EROFS, which must reach the caller and leave the old list.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"
#include "scripteddialogs.h"
#include "tests/support/errorof.h"

// Where a new file cannot take the list's place, the list is rewritten in
// place rather than the entry lost. Root passes every permission check, so
// the refusals come through the file-system seam.
namespace tarv::test {
namespace {

enum class Step { NewFile, Group, Rename };

class RefusingFileSystem : public FileSystem {
public:
    RefusingFileSystem(Step step, int error) : step_(step), error_(error) {}

    int open(const std::filesystem::path& path, int flags, std::uint32_t permissions) override
    {
        // Only an open that creates a new file can be refused; other opens get through, since the
        // list must still be read and rewritten.
        return (flags & CreateNew) && refused(Step::NewFile) ? -1 : FileSystem::open(path, flags, permissions);
    }
    int setGroup(int fd, std::int64_t group) override
    {
        return refused(Step::Group) ? -1 : FileSystem::setGroup(fd, group);
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return refused(Step::Rename) ? -1 : FileSystem::rename(from, to);
    }

private:
    bool refused(Step step)
    {
        if (step != step_)
            return false;
        // The caller gets -1 together with errno, as from a failed system call. Only errno
        // separates the two Rename cases: EPERM is worked around, EROFS is reported.
        errno = error_;
        return true;
    }

    Step step_;
    int error_;
};

struct RefusalCase {
    const char* what;
    Step step;
    int error;
    const char* message; // "no error": rewritten in place

    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }
};

class RefusedReplace : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedReplace, RewritesTheListInPlaceOrFailsKeepingIt)
{
    const RefusalCase& c = GetParam();
    ScratchDir dir;
    // Six records: rewriting in place must also cut the file to five.
    const std::string old = records({{"A", 50}, {"B", 40}, {"C", 30}, {"D", 20}, {"E", 10}, {"F", 5}});
    writeBytes(highscoreFile(dir), old);
    struct stat before {};
    ASSERT_EQ(::stat(highscoreFile(dir).c_str(), &before), 0);
    RefusingFileSystem fs(c.step, c.error);
    HighscoreList list(dir.path(), fs);
    ScriptedDialogs dialogs({"Neu"}, {true});

    // 35 fits between 40 and 30, so "Neu" takes third place and both E and F drop out.
    EXPECT_EQ(errorOf([&] { list.Checkscore(35, dialogs); }), c.message);

    const bool inPlace = std::string(c.message) == "no error";
    EXPECT_EQ(readBytes(highscoreFile(dir)),
              inPlace ? records({{"A", 50}, {"B", 40}, {"Neu", 35}, {"C", 30}, {"D", 20}}) : old);
    struct stat after {};
    ASSERT_EQ(::stat(highscoreFile(dir).c_str(), &after), 0);
    // A rename would have put another inode under this name, so this holds for a rewrite in place
    // and for a list left alone.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"});
}

// The descriptions contain spaces and commas, which test names may not, so the names use the
// index: Case0, Case1 and so on.
INSTANTIATE_TEST_SUITE_P(
    HighscoreFile, RefusedReplace,
    ::testing::Values(RefusalCase{"directory not writable", Step::NewFile, EACCES, "no error"},
                      RefusalCase{"new file not permitted", Step::NewFile, EPERM, "no error"},
                      RefusalCase{"the list's group is not the player's", Step::Group, EPERM, "no error"},
                      RefusalCase{"sticky directory, someone else's list", Step::Rename, EPERM, "no error"},
                      RefusalCase{"disk full is no refusal", Step::NewFile, ENOSPC,
                                  "Kapazität der Diskette/Festplatte erschöpft"},
                      RefusalCase{"read-only file system is no refusal", Step::Rename, EROFS,
                                  "Dateizugriff verweigert"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace tarv::test
