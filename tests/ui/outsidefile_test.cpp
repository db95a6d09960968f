#include <gtest/gtest.h>

#include <QFile>

#include "outsidereaders.h"
#include "tests/support/scratchdir.h"
#include "ui/outsidefile.h"

namespace tarv::test {
namespace {

// The limit is checked before a byte is read; a file of exactly the limit is
// still read (its bytes after the RIFF form are ignored).
TEST(OutsideFiles, FilesOverTheLimitAreRefusedAsDamaged)
{
    for (const Reader& reader : Readers) {
        SCOPED_TRACE(reader.name);
        test::ScratchDir dir{test::ScratchDir::Current::Enter};
        const QString name = QString::fromLatin1(reader.file);
        dir.write(reader.file, reader.good());
        QFile file(name);

        ASSERT_TRUE(file.resize(reader.maxBytes));
        EXPECT_EQ(reader.errorOnLoad(name), "no error");

        ASSERT_TRUE(file.resize(reader.maxBytes + 1));
        EXPECT_EQ(readOutsideFile(name, reader.maxBytes).status, OutsideFile::Status::TooLarge);
        EXPECT_EQ(reader.errorOnLoad(name), reader.tooLarge);
    }
}

TEST(OutsideFiles, ARegularFileIsReadWhole)
{
    test::ScratchDir dir{test::ScratchDir::Current::Enter};
    dir.write("a.bin", QByteArray("\0abc\xff", 5));
    const OutsideFile file = readOutsideFile(QStringLiteral("a.bin"), 5);
    EXPECT_EQ(file.status, OutsideFile::Status::Read);
    EXPECT_EQ(file.bytes, QByteArray("\0abc\xff", 5));
    EXPECT_EQ(readOutsideFile(QStringLiteral("missing.bin"), 5).status, OutsideFile::Status::Unreadable);
}

} // namespace
} // namespace tarv::test
