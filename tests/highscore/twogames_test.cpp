#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"

// Two games end at the same moment, in two processes, and both enter a
// score: each read the list before its dialogs, so without the lock and a
// fresh read the later write would wipe the other's entry.
namespace tarv::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

// Both games get here before either goes on.
void meet(int toOther, int fromOther)
{
    char byte = 'x';
    if (::write(toOther, &byte, 1) != 1 || ::read(fromOther, &byte, 1) != 1)
        ::_exit(3);
}

// The player types the name at once and says "&Ja" together with the other game's player.
class SimultaneousPlayer : public NameDialogs {
public:
    SimultaneousPlayer(std::string name, int toOther, int fromOther)
        : name_(std::move(name)), toOther_(toOther), fromOther_(fromOther)
    {
    }
    std::optional<std::string> askName(const std::string&) override { return name_; }
    bool confirm(const std::string&) override
    {
        meet(toOther_, fromOther_);
        return true;
    }

private:
    std::string name_;
    int toOther_;
    int fromOther_;
};

[[noreturn]] void playGame(const fs::path& dir, const std::string& name, int toOther, int fromOther,
                           bool asNobody)
{
    ::alarm(60);
    if (asNobody && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
        ::_exit(2);
    try {
        HighscoreList list(dir);
        meet(toOther, fromOther);
        list.Initscore();
        SimultaneousPlayer player(name, toOther, fromOther);
        list.Checkscore(10, player);
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

pid_t startGame(const fs::path& dir, const std::string& name, int pipes[2][2], int self, bool asNobody)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int other = 1 - self;
        ::close(pipes[self][0]);
        ::close(pipes[other][1]);
        playGame(dir, name, pipes[self][1], pipes[other][0], asNobody);
    }
    return pid;
}

bool finishedWell(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Accounts {
    const char* what;
    // The second game runs as another user on a list both may write, which
    // it cannot give its own group and so rewrites in place.
    bool secondAsNobody;

    friend void PrintTo(const Accounts& a, std::ostream* os) { *os << a.what; }
};

class TwoGamesAtOnce : public ::testing::TestWithParam<Accounts> {};

TEST_P(TwoGamesAtOnce, BothEntriesAreAlwaysInTheList)
{
    const bool shared = GetParam().secondAsNobody;
    ScratchDir dir;
    if (shared)
        fs::permissions(dir.path(), fs::perms::all);
    const Place leer = {"leer", 0};

    for (int round = 0; round < 60; ++round) {
        fs::remove(highscoreFile(dir));
        if (shared) {
            writeBytes(highscoreFile(dir), records({leer, leer, leer, leer, leer}));
            fs::permissions(highscoreFile(dir), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                            fs::perms::group_write | fs::perms::others_read |
                                            fs::perms::others_write);
        }
        int pipes[2][2];
        ASSERT_EQ(::pipe(pipes[0]), 0);
        ASSERT_EQ(::pipe(pipes[1]), 0);
        const std::string a = "A" + std::to_string(round);
        const std::string b = "B" + std::to_string(round);
        const pid_t first = startGame(dir.path(), a, pipes, 0, false);
        const pid_t second = startGame(dir.path(), b, pipes, 1, shared);
        for (auto& ends : pipes) {
            ::close(ends[0]);
            ::close(ends[1]);
        }
        ASSERT_NE(first, -1);
        ASSERT_NE(second, -1);
        const bool firstWell = finishedWell(first);
        const bool secondWell = finishedWell(second);
        ASSERT_TRUE(firstWell && secondWell) << "round " << round;

        // Equal scores: whichever came later stands higher.
        const std::optional<std::string> list = readBytes(highscoreFile(dir));
        ASSERT_TRUE(list == records({{a, 10}, {b, 10}, leer, leer, leer}) ||
                    list == records({{b, 10}, {a, 10}, leer, leer, leer}))
            << "round " << round << ": an entry was lost";
        ASSERT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"}) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(HighscoreFile, TwoGamesAtOnce,
                         ::testing::Values(Accounts{"one account, starting without a list", false},
                                           Accounts{"two accounts sharing one list", true}),
                         [](const auto& info) { return info.param.secondAsNobody ? "TwoAccounts" : "OneAccount"; });

} // namespace
} // namespace tarv::test
