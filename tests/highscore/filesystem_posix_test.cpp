/*
 * Checks two things about the highscore list that need a POSIX file system: that reading refuses
 * what is not a regular file, and that the rename which creates or replaces the list is followed
 * by a sync of its directory. Both tests work in scratch directories. The second passes in a
 * RecordingFileSystem, which carries out the real calls and keeps their order in steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <sys/stat.h>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"
#include "tests/support/errorof.h"

namespace tarv::test {
namespace {

namespace fs = std::filesystem;

// A FIFO would block the read for ever and a device would give bytes without
// end: like a directory, neither is read at all.
TEST(HighscoreFile, AnythingButARegularFileIsRefusedAtOnce)
{
    const struct {
        const char* what;
        void (*make)(const std::filesystem::path& file);
    } oddities[] = {
        {"FIFO", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"link to a device",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
    };
    for (const auto& oddity : oddities) {
        SCOPED_TRACE(oddity.what);
        ScratchDir dir;
        oddity.make(highscoreFile(dir));
        HighscoreList list(dir.path());
        list.table().fill({"alt", 1});

        EXPECT_EQ(errorOf([&] { list.Readscore(); }), "Dateizugriff verweigert");
        // The refusal leaves the table alone, so the entry filled in before is still there.
        EXPECT_EQ(list.table()[1], (THighscoreEntry{"alt", 1}));
    }
}

// What makes a new list last: the directory is synced after a rename. Notes
// renames and which directories are synced.
class RecordingFileSystem : public FileSystem {
public:
    int open(const std::filesystem::path& path, int flags, std::uint32_t permissions) override
    {
        const int fd = FileSystem::open(path, flags, permissions);
        if (fd >= 0 && (flags & Directory))
            directories_[fd] = path.filename().string();
        return fd;
    }
    int fsync(int fd) override
    {
        if (directories_.contains(fd))
            steps.push_back("sync " + directories_[fd]);
        return FileSystem::fsync(fd);
    }
    int close(int fd) override
    {
        // The system hands out a closed descriptor's number again; if the entry stayed, a sync of
        // an ordinary file could be noted as one of this directory.
        directories_.erase(fd);
        return FileSystem::close(fd);
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        steps.push_back("rename");
        return FileSystem::rename(from, to);
    }
    int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        // Noted under the same word as rename, so the expected steps hold whichever of the two the
        // list uses.
        steps.push_back("rename");
        return FileSystem::renameNoReplace(from, to);
    }

    std::vector<std::string> steps;

private:
    std::map<int, std::string> directories_;
};

TEST(ListCreation, TheDirectoryOfTheRealListIsSyncedAfterTheRename)
{
    ScratchDir dir;
    fs::create_directory(dir.path() / "geteilt");
    // The link is relative and its target does not exist yet, so Initscore has to create liste.arv
    // inside geteilt. That directory needs the sync, not the one holding the link.
    fs::create_symlink("geteilt/liste.arv", highscoreFile(dir));
    const std::vector<std::string> renameThenSync = {"rename", "sync geteilt"};

    RecordingFileSystem creating;
    HighscoreList first(dir.path(), creating);
    first.Initscore();
    EXPECT_EQ(creating.steps, renameThenSync) << "Initscore";

    RecordingFileSystem replacing;
    HighscoreList second(dir.path(), replacing);
    second.Writescore();
    EXPECT_EQ(replacing.steps, renameThenSync) << "Writescore";

    // Leaves the link without a target again, so Writescore has to create the list rather than
    // replace it.
    fs::remove(dir.path() / "geteilt" / "liste.arv");
    RecordingFileSystem recreating;
    HighscoreList third(dir.path(), recreating);
    third.Writescore();
    EXPECT_EQ(recreating.steps, renameThenSync) << "Writescore with no list";
}

} // namespace
} // namespace tarv::test
