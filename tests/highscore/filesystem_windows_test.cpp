/*
 * Sets a HighscoreList to work on a real directory while an open handle, a second thread or a file
 * attribute stands in its way, then compares the error text and what is left on disk. A typical
 * test lays down a known list with writeBytes, calls the list through errorOf and reads the file
 * back raw. Each thread works on its own HighscoreList, so the file is where they meet. The
 * closing look at dir.entries() shows that no second file stays behind next to the list.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <windows.h>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"
#include "scripteddialogs.h"
#include "tests/support/errorof.h"

// The list on Windows, where another program's open file stands in the way of
// replacing it and locks are Windows' own.
namespace tarv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Both lists run from high to low. A score of 35 falls between B's 40 and C's 30, so Neu takes
// third place, C and D move down one and E drops off the end.
const std::vector<Place> before = {{"A", 50}, {"B", 40}, {"C", 30}, {"D", 20}, {"E", 10}};
const std::vector<Place> afterNeu35 = {{"A", 50}, {"B", 40}, {"Neu", 35}, {"C", 30}, {"D", 20}};

// The table counts places from 1 and the vector from 0, so place 3 comes from places[2]. The
// caller must pass at least five entries.
HighscoreTable tableOf(const std::vector<Place>& places)
{
    HighscoreTable table;
    for (int i = 1; i <= 5; ++i)
        table[i] = {places[std::size_t(i - 1)].name, places[std::size_t(i - 1)].score};
    return table;
}

// What a virus scanner or indexer does: opens the file to read it, letting
// others read and write it but not delete or replace it, for a while.
class ScannerHoldingTheFile {
public:
    // The handle is opened on the calling thread before the second thread starts, so the file is
    // already held when the constructor returns. Leaving FILE_SHARE_DELETE out of the share mode
    // is what makes Windows refuse to delete the file or rename another over it.
    ScannerHoldingTheFile(const fs::path& file, std::chrono::milliseconds duration)
        : handle_(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)),
          thread_([this, duration] {
              std::this_thread::sleep_for(duration);
              ::CloseHandle(handle_);
          })
    {
    }
    // Blocks until the hold is over and the handle closed, so the file is free again once the
    // scanner's scope is left. A std::thread destroyed while still joinable would end the program.
    ~ScannerHoldingTheFile() { thread_.join(); }
    bool holds() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    // Must stay declared ahead of thread_: members are initialised in declaration order, and the
    // thread uses this handle.
    HANDLE handle_;
    std::thread thread_;
};

TEST(WindowsListFile, AnotherProgramHoldingTheListForAMomentIsWaitedFor)
{
    ScratchDir dir;
    writeBytes(highscoreFile(dir), records(before));
    HighscoreList list(dir.path());
    list.table() = tableOf(afterNeu35);

    const auto start = Clock::now();
    {
        const ScannerHoldingTheFile scanner(highscoreFile(dir), 300ms);
        ASSERT_TRUE(scanner.holds());
        EXPECT_EQ(errorOf([&] { list.Writescore(); }), "no error");
    }

    EXPECT_GE(Clock::now() - start, 250ms) << "replaced while the other program held the list";
    EXPECT_EQ(readBytes(highscoreFile(dir)), records(afterNeu35));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"});
}

TEST(WindowsListFile, AnotherProgramHoldingTheListLongerGivesTheErrorAndKeepsTheOldList)
{
    ScratchDir dir;
    writeBytes(highscoreFile(dir), records(before));
    HighscoreList list(dir.path());
    ScriptedDialogs dialogs({"Neu"}, {true});

    const auto start = Clock::now();
    std::string error;
    {
        const ScannerHoldingTheFile scanner(highscoreFile(dir), 3s);
        ASSERT_TRUE(scanner.holds());
        error = errorOf([&] { list.Checkscore(35, dialogs); });
        // Taken inside the scope, because the scanner's destructor joins its thread and would
        // stretch the time to the full 3 s.
        const auto waited = Clock::now() - start;
        EXPECT_GE(waited, 900ms) << "gave up at once";
        EXPECT_LT(waited, 2500ms) << "waited for the other program to end";
    }

    EXPECT_EQ(error, "Dateizugriff verweigert");
    EXPECT_EQ(readBytes(highscoreFile(dir)), records(before));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"});
}

// A game opening its highscore dialog again and again while another rewrites
// the list: every read finds one whole list, never a part or none.
TEST(WindowsListFile, AReaderAlwaysFindsAWholeListWhileItIsReplaced)
{
    ScratchDir dir;
    // Shares no name and no score with `before`, so a table mixed from both lists equals neither.
    const std::vector<Place> other = {{"Z", 9}, {"Y", 8}, {"X", 7}, {"W", 6}, {"V", 5}};
    writeBytes(highscoreFile(dir), records(before));
    std::atomic<bool> writing = true;
    std::atomic<int> reads = 0;
    std::string readerFailure;
    std::thread reader([&] {
        HighscoreList list(dir.path());
        while (writing) {
            std::this_thread::sleep_for(10ms);
            const std::string error = errorOf([&] { list.Readscore(); });
            // A read can also go wrong without an error, by giving a mixed table. readerFailure
            // then becomes "no error", which is not empty and so still counts as a failure.
            if (error != "no error" || (list.table() != tableOf(before) && list.table() != tableOf(other))) {
                readerFailure = error;
                return;
            }
            ++reads;
        }
    });

    HighscoreList writer(dir.path());
    std::string writerFailure;
    for (int round = 0; round < 100 && readerFailure.empty() && writerFailure.empty(); ++round) {
        writer.table() = tableOf(round % 2 ? before : other);
        writerFailure = errorOf([&] { writer.Writescore(); });
        if (writerFailure == "no error")
            writerFailure.clear();
    }
    writing = false;
    reader.join();

    EXPECT_EQ(writerFailure, "");
    EXPECT_EQ(readerFailure, "") << "a read found no whole list";
    EXPECT_GT(reads, 0);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"});
}

// Two games end at the same moment and both enter a score: each read the list
// before its dialogs, so without the lock and a fresh read one entry is lost.
TEST(WindowsListFile, TwoGamesAtOnceKeepBothEntries)
{
    ScratchDir dir;
    const Place leer = {"leer", 0};
    for (int round = 0; round < 40; ++round) {
        // Each round starts without a list, so both games also compete to create it in Initscore.
        // In round 0 there is nothing to remove, which fs::remove does not treat as an error.
        fs::remove(highscoreFile(dir));
        std::atomic<int> confirming = 0;
        // Says "&Ja" only once the other game's player says it too.
        struct Together : NameDialogs {
            std::string name;
            std::atomic<int>* confirming;
            std::optional<std::string> askName(const std::string&) override { return name; }
            bool confirm(const std::string&) override
            {
                ++*confirming;
                // Holds each game in its dialog until the other has got as far, so neither can go
                // on to save first.
                while (*confirming < 2)
                    std::this_thread::yield();
                return true;
            }
        };
        const std::string a = "A" + std::to_string(round);
        const std::string b = "B" + std::to_string(round);
        std::string errors[2];
        auto play = [&](int game, const std::string& name) {
            Together player;
            player.name = name;
            player.confirming = &confirming;
            HighscoreList list(dir.path());
            errors[game] = errorOf([&] {
                list.Initscore();
                list.Checkscore(10, player);
            });
        };
        std::thread first(play, 0, a);
        std::thread second(play, 1, b);
        first.join();
        second.join();

        // Checked only after both joins, because a failing ASSERT returns from the test and would
        // destroy threads still joinable.
        ASSERT_EQ(errors[0], "no error") << "round " << round;
        ASSERT_EQ(errors[1], "no error") << "round " << round;
        const std::optional<std::string> list = readBytes(highscoreFile(dir));
        // The scores are equal, so the order depends on which game saves last, and both orders are
        // right. The two entries push two of the five leer records off the end.
        ASSERT_TRUE(list == records({{a, 10}, {b, 10}, leer, leer, leer}) ||
                    list == records({{b, 10}, {a, 10}, leer, leer, leer}))
            << "round " << round << ": an entry was lost";
        ASSERT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"}) << "round " << round;
    }
}

TEST(WindowsListFile, AReadOnlyListIsRefusedAndKept)
{
    ScratchDir dir;
    writeBytes(highscoreFile(dir), records(before));
    ASSERT_TRUE(::SetFileAttributesW(highscoreFile(dir).c_str(), FILE_ATTRIBUTE_READONLY));
    HighscoreList list(dir.path());
    ScriptedDialogs dialogs({"Neu"}, {true});

    EXPECT_EQ(errorOf([&] { list.Readscore(); }), "Dateizugriff verweigert");
    EXPECT_EQ(errorOf([&] { list.Checkscore(35, dialogs); }), "Dateizugriff verweigert");
    // Fills the table by hand so that Writescore is tried alone, without the read that already
    // failed above.
    list.table() = tableOf(afterNeu35);
    EXPECT_EQ(errorOf([&] { list.Writescore(); }), "Dateizugriff verweigert");

    EXPECT_EQ(readBytes(highscoreFile(dir)), records(before));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"});
    ::SetFileAttributesW(highscoreFile(dir).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The profile folder carries the player's name, often with umlauts and spaces.
TEST(WindowsListFile, WorksInAProfilePathWithUmlautsAndSpaces)
{
    ScratchDir dir;
    const fs::path profile = dir.path() / fs::path(u8"Jürgen Weiß") / fs::path(u8"AppData Roaming ÄÖÜ") / "Tarv";
    fs::create_directories(profile);
    HighscoreList list(profile);
    ScriptedDialogs dialogs({"Neu"}, {true});

    list.Initscore();
    list.Checkscore(35, dialogs);
    HighscoreList again(profile);
    again.Readscore();

    EXPECT_EQ(again.table()[1], (THighscoreEntry{"Neu", 35}));
    // Found by its wide name, as Explorer would.
    const std::wstring wide = dir.path().wstring() + L"\\J\u00fcrgen Wei\u00df\\AppData Roaming \u00c4\u00d6\u00dc\\Tarv\\Highscore.arv";
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data));
    // Five records of 260 bytes each make 1300.
    EXPECT_EQ(data.nFileSizeLow, 1300u);
}

} // namespace
} // namespace tarv::test
