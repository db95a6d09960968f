#include <gtest/gtest.h>

#include <map>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"

// The first list, and what makes any new list last: Initscore never replaces
// a list another game made, and the directory is synced after a rename.
namespace tarv::test {
namespace {

namespace fs = std::filesystem;

// Another game makes its list just after this one has looked for it.
class ListAppearsAfterTheCheck : public FileSystem {
public:
    explicit ListAppearsAfterTheCheck(std::string othersList) : othersList_(std::move(othersList)) {}

    bool exists(const std::filesystem::path& path) override
    {
        const bool found = FileSystem::exists(path);
        writeBytes(path, othersList_);
        return found;
    }

private:
    std::string othersList_;
};

TEST(ListCreation, InitscoreKeepsTheListAnotherGameMadeInTheMeantime)
{
    ScratchDir dir;
    const std::string others = records({{"Anna", 90}, {"leer", 0}, {"leer", 0}, {"leer", 0}, {"leer", 0}});
    ListAppearsAfterTheCheck fs(others);
    HighscoreList list(dir.path(), fs);

    list.Initscore();

    EXPECT_EQ(readBytes(highscoreFile(dir)), others);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"});
}

TEST(ListCreation, AnEntryMakesAgainAListRemovedWhileTheDialogsWereOpen)
{
    ScratchDir dir;
    writeBytes(highscoreFile(dir), records({{"A", 50}, {"B", 40}, {"C", 30}, {"D", 20}, {"E", 10}}));
    struct RemovingTheList : NameDialogs {
        fs::path list;
        std::optional<std::string> askName(const std::string&) override { return "Neu"; }
        bool confirm(const std::string&) override { return fs::remove(list); }
    } dialogs;
    dialogs.list = highscoreFile(dir);
    HighscoreList list(dir.path());

    list.Checkscore(35, dialogs);

    EXPECT_EQ(readBytes(highscoreFile(dir)), records({{"A", 50}, {"B", 40}, {"Neu", 35}, {"C", 30}, {"D", 20}}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"});
}

// Notes renames and which directories are synced.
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

    fs::remove(dir.path() / "geteilt" / "liste.arv");
    RecordingFileSystem recreating;
    HighscoreList third(dir.path(), recreating);
    third.Writescore();
    EXPECT_EQ(recreating.steps, renameThenSync) << "Writescore with no list";
}

} // namespace
} // namespace tarv::test
