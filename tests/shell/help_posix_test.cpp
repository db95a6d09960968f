// What POSIX has in place of a help file that cannot be read at once.
#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

#include "helptest.h"

namespace tarv::test {
namespace {

// Opening a FIFO for reading would wait for a writer that never comes.
TEST_F(HelpTest, AFifoInPlaceOfTheHelpFileIsReportedAsUnreadable)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(inCwd()).constData(), 0600), 0);
    expectReportedAsUnreadable();
}

} // namespace
} // namespace tarv::test
