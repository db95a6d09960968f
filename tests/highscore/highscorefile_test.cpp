/*
 * Pins down the list file's layout, its handling of right and wrong lengths, and the error texts.
 * Files are written raw and read through HighscoreList, or the other way round, so each direction
 * is checked against known bytes. Reading fills the table record by record: a failure part way
 * leaves the earlier places new and the later ones as they were. Where a value must have gone
 * through the disk, a second list with a table of its own reads it back.
 */
#include <gtest/gtest.h>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"
#include "tests/support/errorof.h"

namespace tarv::test {
namespace {

HighscoreTable tableOf(const std::vector<Place>& places)
{
    HighscoreTable t;
    for (int i = 1; i <= 5; ++i)
        t[i] = {places[static_cast<std::size_t>(i - 1)].name, places[static_cast<std::size_t>(i - 1)].score};
    return t;
}

TEST(HighscoreFile, DefaultFileIsFiveLeerRecordsOfZero)
{
    ScratchDir dir;
    HighscoreList list(dir.path());
    list.Initscore();

    // Spelled out here instead of with record(), so the expected bytes do not depend on that
    // helper.
    std::string one(260, '\0');
    one.replace(0, 5, "\x04leer");
    std::string expected;
    for (int i = 0; i < 5; ++i)
        expected += one;
    EXPECT_EQ(readBytes(highscoreFile(dir)), expected);
    EXPECT_EQ(list.table(), tableOf({{"leer", 0}, {"leer", 0}, {"leer", 0}, {"leer", 0}, {"leer", 0}}));
}

TEST(HighscoreFile, InitscoreLeavesAnyExistingFileAlone)
{
    ScratchDir dir;
    // An empty file, six bytes of rubbish and a list of one record: Initscore goes by the file's
    // presence, not its content.
    for (const std::string& content : {std::string(), std::string("kaputt"), record("Anna", 9)}) {
        writeBytes(highscoreFile(dir), content);
        HighscoreList list(dir.path());
        list.Initscore();
        EXPECT_EQ(readBytes(highscoreFile(dir)), content);
        EXPECT_EQ(list.table(), HighscoreTable{}) << "the table is only filled for a new file";
    }
}

TEST(HighscoreFile, ReadsAndWritesTheCurrentDirectoryWhenGivenNone)
{
    ScratchDir dir(ScratchDir::Current::Enter);
    HighscoreList list;
    list.Initscore();
    EXPECT_EQ(readBytes(highscoreFile(dir))->size(), 1300u);
}

TEST(HighscoreFile, RecordLayoutByteForByte)
{
    ScratchDir dir;
    HighscoreList list(dir.path());
    list.table() = tableOf({{"J\xFCrgen", -2}, {"", 0x01020304}, {"a", 2147483647}, {"b", -2147483647 - 1}, {"c", 1}});
    list.Writescore();

    const std::string bytes = *readBytes(highscoreFile(dir));
    // Counted from 0, record n starts at 260 * n and its score at 260 * n + 256, which gives the
    // offsets 256, 516, 776 and 1036 below. substr throws when it starts past the end, so the size
    // is settled first.
    ASSERT_EQ(bytes.size(), 1300u);
    EXPECT_EQ(bytes.substr(0, 7), std::string("\x06J\xFCrgen"));
    // The length byte and six letters fill bytes 0 to 6; 249 more reach byte 255.
    EXPECT_EQ(bytes.substr(7, 249), std::string(249, '\0')) << "zeros after the name";
    EXPECT_EQ(bytes.substr(256, 4), std::string("\xFE\xFF\xFF\xFF"));
    EXPECT_EQ(bytes.substr(260, 1), std::string(1, '\0'));
    EXPECT_EQ(bytes.substr(516, 4), std::string("\x04\x03\x02\x01"));
    EXPECT_EQ(bytes.substr(776, 4), std::string("\xFF\xFF\xFF\x7F"));
    // Needs its length given, as the leading zero byte would otherwise end the string at once.
    EXPECT_EQ(bytes.substr(1036, 4), std::string("\x00\x00\x00\x80", 4));
}

TEST(HighscoreFile, TableRoundTripsThroughTheFile)
{
    std::string allBytes;
    for (int b = 1; b < 256; ++b)
        allBytes += static_cast<char>(b);
    ASSERT_EQ(allBytes.size(), 255u);
    // Names of 255 bytes are the longest a length byte can state. The zero in the middle of the
    // fourth name survives only if the length, not a terminator, marks the end.
    const HighscoreTable written =
        tableOf({{allBytes, 77}, {"", 0}, {std::string(255, 'Z'), -1}, {std::string("a\0b", 3), 5}, {"leer", 0}});

    ScratchDir dir;
    HighscoreList writer(dir.path());
    writer.table() = written;
    writer.Writescore();
    HighscoreList reader(dir.path());
    reader.Readscore();
    EXPECT_EQ(reader.table(), written);
}

// What Readscore stores from files of whole and broken lengths, what error it
// raises, and what an entry afterwards leaves in the file.
struct FileLengthCase {
    const char* what;
    std::string content;
    std::vector<Place> tableAfterRead;
    const char* error;
    std::string fileAfterEntry;

    // Lets gtest name a failing case by `what` instead of dumping the bytes of the struct.
    friend void PrintTo(const FileLengthCase& c, std::ostream* os) { *os << c.what; }
};

class ReadingFilesOfEveryLength : public ::testing::TestWithParam<FileLengthCase> {};

TEST_P(ReadingFilesOfEveryLength, StoresWhatItReadAndEntersAfterwards)
{
    const FileLengthCase& c = GetParam();
    ScratchDir dir;
    writeBytes(highscoreFile(dir), c.content);

    HighscoreList list(dir.path());
    EXPECT_EQ(errorOf([&] { list.Readscore(); }), c.error);
    EXPECT_EQ(list.table(), tableOf(c.tableAfterRead));

    HighscoreList entering(dir.path());
    struct Name : NameDialogs {
        std::optional<std::string> askName(const std::string&) override { return "Neu"; }
        bool confirm(const std::string&) override { return true; }
    } dialogs;
    // Checkscore reads the file itself, here into a fresh table. When that read fails, the entry
    // is given up with the same error and the file keeps its bytes.
    EXPECT_EQ(errorOf([&] { entering.Checkscore(35, dialogs); }), c.error);
    EXPECT_EQ(readBytes(highscoreFile(dir)), c.fileAfterEntry);
}

const std::vector<Place> six = {{"A", 60}, {"B", 50}, {"C", 40}, {"D", 30}, {"E", 20}, {"F", 10}};
const Place none = {"", 0};

// Whole records give multiples of 260, so 1000 bytes are three records and 220 bytes of a fourth.
// In the full list 35 goes below 40 and above 30, becoming fourth and pushing out E. The test
// names come from the content's size, so each case needs a different length.
INSTANTIATE_TEST_SUITE_P(
    HighscoreFile, ReadingFilesOfEveryLength,
    ::testing::Values(
        FileLengthCase{"0 bytes", "", {none, none, none, none, none}, "Lesen nach Dateiende (EOF)", ""},
        FileLengthCase{"520 bytes: two records, the rest keeps what it held",
                       records({{"A", 20}, {"B", 10}}),
                       {{"A", 20}, {"B", 10}, none, none, none},
                       "no error",
                       records({{"Neu", 35}, {"A", 20}, {"B", 10}, none, none})},
        FileLengthCase{"1000 bytes: the fourth record is short",
                       records({six[0], six[1], six[2]}) + std::string(220, 'x'),
                       {six[0], six[1], six[2], none, none},
                       "Lesen nach Dateiende (EOF)",
                       records({six[0], six[1], six[2]}) + std::string(220, 'x')},
        FileLengthCase{"1300 bytes",
                       records({six[0], six[1], six[2], six[3], six[4]}),
                       {six[0], six[1], six[2], six[3], six[4]},
                       "no error",
                       records({six[0], six[1], six[2], {"Neu", 35}, six[3]})},
        FileLengthCase{"1560 bytes: the sixth record is ignored",
                       records(six),
                       {six[0], six[1], six[2], six[3], six[4]},
                       "no error",
                       records({six[0], six[1], six[2], {"Neu", 35}, six[3]})}),
    [](const auto& info) { return std::to_string(info.param.content.size()) + "Bytes"; });

TEST(HighscoreFile, AFailedReadKeepsTheRecordsReadBeforeIt)
{
    ScratchDir dir;
    HighscoreList list(dir.path());
    list.table() = tableOf({{"alt1", 1}, {"alt2", 2}, {"alt3", 3}, {"alt4", 4}, {"alt5", 5}});
    // 520 bytes of whole records and 4 more: places 1 and 2 are replaced before the third record
    // fails.
    writeBytes(highscoreFile(dir), records({{"neu1", 9}, {"neu2", 8}}) + "kurz");

    EXPECT_EQ(errorOf([&] { list.Readscore(); }), "Lesen nach Dateiende (EOF)");
    EXPECT_EQ(list.table(), tableOf({{"neu1", 9}, {"neu2", 8}, {"alt3", 3}, {"alt4", 4}, {"alt5", 5}}));
}

// Faults a root user meets too.
TEST(HighscoreFile, ErrorTexts)
{
    ScratchDir dir;
    HighscoreList list(dir.path());

    EXPECT_EQ(errorOf([&] { list.Readscore(); }), "Datei nicht gefunden");

    writeBytes(highscoreFile(dir), "");
    EXPECT_EQ(errorOf([&] { list.Readscore(); }), "Lesen nach Dateiende (EOF)");

    // 519 bytes, one short of two records.
    writeBytes(highscoreFile(dir), records({{"A", 1}}) + std::string(259, '\0'));
    EXPECT_EQ(errorOf([&] { list.Readscore(); }), "Lesen nach Dateiende (EOF)");

    std::filesystem::remove(highscoreFile(dir));
    std::filesystem::create_directory(highscoreFile(dir));
    EXPECT_EQ(errorOf([&] { list.Readscore(); }), "Dateizugriff verweigert");
    EXPECT_EQ(errorOf([&] { list.Writescore(); }), "Dateizugriff verweigert");
    EXPECT_TRUE(std::filesystem::is_directory(highscoreFile(dir)));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Highscore.arv"}) << "no temporary file is left behind";

    // Created only after the entries() check above, which would list it too. The next list takes
    // this plain file for its folder, which makes the path itself invalid.
    writeBytes(dir.path() / "datei", "");
    HighscoreList underAFile(dir.path() / "datei");
    EXPECT_EQ(errorOf([&] { underAFile.Readscore(); }), "Ungültiger Dateiname");
    EXPECT_EQ(errorOf([&] { underAFile.Initscore(); }), "Ungültiger Dateiname");

    // Longer than the 255 characters that common file systems allow for one name.
    HighscoreList overlong(dir.path() / std::string(300, 'n'));
    EXPECT_EQ(errorOf([&] { overlong.Writescore(); }), "Ungültiger Dateiname");
}

} // namespace
} // namespace tarv::test
