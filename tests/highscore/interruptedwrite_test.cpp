#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"

namespace tarv::test {
namespace {

HighscoreTable listNumbered(int n)
{
    HighscoreTable t;
    for (int i = 1; i <= 5; ++i)
        t[i] = {std::string(200, static_cast<char>('a' + n)), n * 10 - i};
    return t;
}

// A child writes two lists in turn without end and is killed at a random
// moment, again and again: every time, the file holds one of them whole.
TEST(InterruptedWrite, LeavesTheOldListOrTheNewOneNeverABrokenFile)
{
    ScratchDir dir;
    std::string wholeLists[2];
    for (int n = 0; n < 2; ++n) {
        HighscoreList list(dir.path());
        list.table() = listNumbered(n);
        list.Writescore();
        wholeLists[n] = *readBytes(highscoreFile(dir));
    }

    std::mt19937 random(4711);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    const int rounds = 150;
    int roundsCutMidWrite = 0;
    for (int round = 0; round < rounds; ++round) {
        // The writer says when it has written once, so that the kill lands
        // among its writes and not in the start of the process.
        int writing[2];
        ASSERT_EQ(::pipe(writing), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(writing[0]);
            HighscoreList list(dir.path());
            for (int n = 0;; n = 1 - n) {
                list.table() = listNumbered(n);
                try {
                    list.Writescore();
                } catch (...) {
                    ::_exit(1);
                }
                if (writing[1] >= 0 && (::write(writing[1], "x", 1) != 1 || ::close(writing[1]) != 0))
                    ::_exit(1);
                writing[1] = -1;
            }
        }
        ::close(writing[1]);
        char written = 0;
        const ssize_t got = ::read(writing[0], &written, 1);
        ::close(writing[0]);
        ASSERT_EQ(got, 1) << "the writer failed in round " << round;
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        // The next writer clears it away, so it is counted now.
        if (dir.entries().size() > 1)
            ++roundsCutMidWrite;

        const std::optional<std::string> bytes = readBytes(highscoreFile(dir));
        ASSERT_TRUE(bytes == wholeLists[0] || bytes == wholeLists[1])
            << "round " << round << ": " << (bytes ? std::to_string(bytes->size()) + " bytes" : "no file");
    }

    // Leftovers show that kills did land in the middle of writing.
    EXPECT_GT(roundsCutMidWrite, 0);
    HighscoreList reader(dir.path());
    reader.Readscore();
    EXPECT_TRUE(reader.table() == listNumbered(0) || reader.table() == listNumbered(1));
}

} // namespace
} // namespace tarv::test
