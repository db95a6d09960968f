/*
 * Runs the list against the real file system in the situations a shared file meets. Most tests
 * enter a score of 35 into a known list and compare the bytes with the known result, then look at
 * what must not have changed: the links, the mode and group, or the files of others. The last one
 * lets a second process compete for the lock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"
#include "scripteddialogs.h"

// How a list shared on a Linux desktop survives being rewritten: through
// symbolic links, with its mode and group, and with the new files of games
// that died while writing cleared away.
namespace tarv::test {
namespace {

namespace fs = std::filesystem;

const std::vector<Place> before = {{"A", 50}, {"B", 40}, {"C", 30}, {"D", 20}, {"E", 10}};
// 35 falls between B's 40 and C's 30, so the entry takes third place and E drops out.
const std::vector<Place> afterNeu35 = {{"A", 50}, {"B", 40}, {"Neu", 35}, {"C", 30}, {"D", 20}};

// One name and one yes are all that is scripted, so a second question would throw.
void enterNeu35(HighscoreList& list)
{
    ScriptedDialogs dialogs({"Neu"}, {true});
    list.Checkscore(35, dialogs);
}

struct LinkCase {
    const char* what;
    // From the list's directory: where the real list lies, and the links
    // that lead to it, the first of them named "Highscore.arv".
    const char* real;
    // Each link is created at its name, relative to the scratch directory, with its target passed
    // on as written. "@" is needed for absolute targets because the scratch path is only known at
    // run time.
    std::vector<std::pair<const char*, const char*>> links; // name, target ("@" for the scratch path)

    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.what; }
};

class ThroughALink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ThroughALink, TheEntryLandsInTheRealListAndTheLinkStays)
{
    const LinkCase& c = GetParam();
    ScratchDir dir;
    fs::create_directories(dir.path() / "geteilt" / "tief");
    const fs::path real = dir.path() / c.real;
    writeBytes(real, records(before));
    for (const auto& [name, target] : c.links) {
        std::string to = target;
        // "@/geteilt/liste.arv" becomes the scratch path followed by "/geteilt/liste.arv". Other
        // targets stay relative, and the system resolves them from the directory of the link.
        if (to.starts_with("@"))
            to = dir.path().string() + to.substr(1);
        fs::create_symlink(to, dir.path() / name);
    }

    HighscoreList list(dir.path());
    enterNeu35(list);

    // A rename onto the link's own path would put a regular file in its place and leave the real
    // list with the old scores.
    EXPECT_TRUE(fs::is_symlink(highscoreFile(dir)));
    EXPECT_EQ(readBytes(real), records(afterNeu35));
    EXPECT_EQ(readBytes(highscoreFile(dir)), records(afterNeu35));
    // Each directory on the way is searched, since a new file could have been left beside a link
    // as well as beside the real list.
    for (const fs::path& where : {dir.path(), dir.path() / "geteilt", dir.path() / "geteilt" / "tief"}) {
        for (const auto& entry : fs::directory_iterator(where))
            EXPECT_EQ(entry.path().string().find(".new-"), std::string::npos) << entry.path();
    }
}

// In the chain, "tief/liste.arv" is the target of a link inside "geteilt" and so means
// "geteilt/tief/liste.arv". Resolved from the list's directory it would miss the real file.
INSTANTIATE_TEST_SUITE_P(
    SharedList, ThroughALink,
    ::testing::Values(LinkCase{"relative link", "geteilt/liste.arv", {{"Highscore.arv", "geteilt/liste.arv"}}},
                      LinkCase{"absolute link", "geteilt/liste.arv", {{"Highscore.arv", "@/geteilt/liste.arv"}}},
                      LinkCase{"chain of links, the second relative to its own directory",
                               "geteilt/tief/liste.arv",
                               {{"Highscore.arv", "geteilt/weiter.arv"}, {"geteilt/weiter.arv", "tief/liste.arv"}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The link exists but its target does not. The list has to be made at the target, in "geteilt",
// with the link left standing.
TEST(SharedList, InitscoreCreatesTheListAtTheEndOfALinkThatLeadsNowhereYet)
{
    ScratchDir dir;
    fs::create_directory(dir.path() / "geteilt");
    fs::create_symlink("geteilt/liste.arv", highscoreFile(dir));

    HighscoreList list(dir.path());
    list.Initscore();

    EXPECT_TRUE(fs::is_symlink(highscoreFile(dir)));
    EXPECT_EQ(readBytes(dir.path() / "geteilt" / "liste.arv"),
              records({{"leer", 0}, {"leer", 0}, {"leer", 0}, {"leer", 0}, {"leer", 0}}));
}

// Restores the process's umask, which makes new files 0644.
class Umask {
public:
    // umask() sets the new mask and returns the old one in the same call, and the old one is what
    // the destructor puts back.
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    ~Umask() { ::umask(previous_); }

private:
    mode_t previous_;
};

class KeepsModeAndGroup : public ::testing::TestWithParam<mode_t> {};

TEST_P(KeepsModeAndGroup, OfTheFileItReplaces)
{
    const mode_t mode = GetParam();
    const gid_t group = 4242;
    // With this mask a file created with 0666 ends up as 0644, which is none of the modes tested.
    // A mode such as 0664 can thus only come from being set explicitly on the new file.
    const Umask umask(022);
    ScratchDir dir;
    writeBytes(highscoreFile(dir), records(before));
    // An owner of -1 leaves the owner alone and changes the group only. The process must be
    // allowed to give the file to this group, as root is; otherwise the test stops here.
    ASSERT_EQ(::chown(highscoreFile(dir).c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::chmod(highscoreFile(dir).c_str(), mode), 0);

    HighscoreList list(dir.path());
    enterNeu35(list);

    struct stat info {};
    ASSERT_EQ(::stat(highscoreFile(dir).c_str(), &info), 0);
    // The mask keeps the permission bits along with set-user-ID, set-group-ID and sticky, and
    // removes the file type that st_mode also carries.
    EXPECT_EQ(info.st_mode & 07777, mode);
    EXPECT_EQ(info.st_gid, group);
    EXPECT_EQ(readBytes(highscoreFile(dir)), records(afterNeu35));
}

INSTANTIATE_TEST_SUITE_P(SharedList, KeepsModeAndGroup, ::testing::Values(0664, 0660, 0666, 0600, 0640),
                         [](const auto& info) {
                             // Test names may hold only letters and digits, so the mode is written
                             // as four octal digits, for example "Mode0664".
                             char octal[8];
                             std::snprintf(octal, sizeof octal, "%04o", info.param);
                             return std::string("Mode") + octal;
                         });

// New files of games that died while writing go; everything else stays.
TEST(SharedList, AWriteClearsAwayNewFilesLeftByACrash)
{
    ScratchDir dir;
    fs::create_directory(dir.path() / "geteilt");
    const fs::path real = dir.path() / "geteilt" / "liste.arv";
    writeBytes(real, records(before));
    fs::create_symlink(real, highscoreFile(dir));
    for (const char* left : {"liste.arv.new-17-1", "liste.arv.new-4711-9"})
        writeBytes(dir.path() / "geteilt" / left, "halb");
    // One lacks the ".new-" part, the other belongs to a list of another name. A clean-up matching
    // too loosely would take one of them.
    for (const char* kept : {"liste.arv.bak", "andere.arv.new-17-1"})
        writeBytes(dir.path() / "geteilt" / kept, "fremd");

    HighscoreList list(dir.path());
    list.table() = HighscoreTable{};
    list.Writescore();

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path() / "geteilt"))
        names.push_back(entry.path().filename().string());
    // Directory order is not defined, so the names are sorted for the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"andere.arv.new-17-1", "liste.arv", "liste.arv.bak"}));
}

// A game that holds the lock is in the middle of its write: another one waits
// before it touches the list or that game's new file.
TEST(SharedList, AWriterWaitsForTheGameHoldingTheLock)
{
    ScratchDir dir;
    writeBytes(highscoreFile(dir), records(before));
    const fs::path runningGamesNewFile = dir.path() / "Highscore.arv.new-1-1";
    writeBytes(runningGamesNewFile, "halb");
    // The lock is taken on the list file itself, through a descriptor of its own, as another
    // running game would hold it.
    const int held = ::open(highscoreFile(dir).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(held); // a copy of the descriptor would keep the lock
        ::alarm(60);
        HighscoreList list(dir.path());
        try {
            // Both ways out of the child use _exit, which skips destructors. Otherwise the child's
            // copy of the scratch directory object would delete the directory under the parent.
            enterNeu35(list);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    // Gives the child time to get as far as the lock. While it is held, neither the list nor the
    // half-written file may change.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(fs::exists(runningGamesNewFile));
    EXPECT_EQ(readBytes(highscoreFile(dir)), records(before));

    ::close(held);
    // Closing the last descriptor of that open file has released the lock, so the child can go on.
    // Should it stay stuck, its alarm ends it by a signal, the wait returns and the exit check
    // fails.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The child read the list and entered its score only after the wait, and its entry is
    // complete.
    EXPECT_EQ(readBytes(highscoreFile(dir)), records(afterNeu35));
    EXPECT_FALSE(fs::exists(runningGamesNewFile)) << "once the lock is free, it is a leftover";
}

} // namespace
} // namespace tarv::test
