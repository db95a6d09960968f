#include <gtest/gtest.h>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"

// The first list: Initscore never replaces a list another game made, and an
// entry makes again a list that went away.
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

    // The bytes must be the rival's own, with Anna's 90 in them. A plain rename over the path
    // would have left a fresh list here.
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
        // remove() returns true when it deleted something, so the one call both takes the list
        // away and answers yes.
        bool confirm(const std::string&) override { return fs::remove(list); }
    } dialogs;
    dialogs.list = highscoreFile(dir);
    HighscoreList list(dir.path());

    // 35 ranks between B's 40 and C's 30, so the new entry comes third and E's 10 drops out. A to
    // D must survive although their file is gone by the time of writing.
    list.Checkscore(35, dialogs);

    EXPECT_EQ(readBytes(highscoreFile(dir)), records({{"A", 50}, {"B", 40}, {"Neu", 35}, {"C", 30}, {"D", 20}}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"});
}

} // namespace
} // namespace tarv::test
