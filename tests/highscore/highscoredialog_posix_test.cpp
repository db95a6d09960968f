// What POSIX has in place of a list that cannot be read at once.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "highscoredialog.h"

namespace tarv::test {
namespace {

// Opening a FIFO for reading would wait for a writer that never comes.
TEST_F(HighscoreDialog, AFifoInPlaceOfTheListShowsTheErrorAtOnce)
{
    expectFailedReadsKeepTheRows({
        {"replaced by a FIFO",
         [&] {
             std::filesystem::remove(highscoreFile(dir));
             ASSERT_EQ(::mkfifo(highscoreFile(dir).c_str(), 0600), 0);
         },
         "Dateizugriff verweigert"},
    });
}

} // namespace
} // namespace tarv::test
