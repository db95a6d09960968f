/*
 * Checks what readOutsideFile and the WAV and AVI loaders make of names and paths that need care
 * on Windows. The tests work in scratch directories and compare the status from readOutsideFile
 * and, where a loader takes part, the message from errorOnLoad. Device names and folders must be
 * refused within a time bound, while lookalike names and paths with umlauts and spaces must be
 * read. The clock is read after the calls return, so a reader that hangs stalls the test instead
 * of failing it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "outsidereaders.h"
#include "tests/support/scratchdir.h"
#include "ui/outsidefile.h"

// Names that Windows keeps for its devices in every folder: read as a file,
// "COM1.wav" would wait on a serial line and "CON.avi" on the console.
namespace tarv::test {
namespace {

constexpr qint64 NoHangMilliseconds = 2000;

// Mixes case, extensions and a space before the dot, since none of these makes a device name
// ordinary.
const char* const DeviceNames[] = {"CON", "con.wav", "NUL", "Nul.avi", "AUX.wav", "PRN.hlp", "COM1",
                                   "com1.wav", "COM9.avi", "lpt1.wav", "CONIN$", "conout$.wav", "CON .wav"};

TEST(WindowsOutsideFiles, DeviceNamesAndFoldersAreUnreadableAtOnce)
{
    ScratchDir dir{ScratchDir::Current::Enter};
    // These are the file names in Readers, so the first name tried for each reader is a folder.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Change.wav")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Bereit.avi")));
    for (const Reader& reader : Readers) {
        QStringList names = {QString::fromLatin1(reader.file)};
        for (const char* device : DeviceNames)
            names << QString::fromLatin1(device) << qPath(dir.path()) + QStringLiteral("\\") + QString::fromLatin1(device);
        for (const QString& name : names) {
            SCOPED_TRACE(std::string(reader.name) + ", " + name.toStdString());
            QElapsedTimer clock;
            clock.start();
            EXPECT_EQ(readOutsideFile(name, reader.maxBytes).status, OutsideFile::Status::Unreadable);
            EXPECT_EQ(reader.errorOnLoad(name), reader.unreadable);
            EXPECT_LT(clock.elapsed(), NoHangMilliseconds);
        }
    }
}

// Only the names themselves are kept: longer ones, or ones that merely begin
// with a device's name, are files like any other.
TEST(WindowsOutsideFiles, NamesThatOnlyLookLikeDevicesAreRead)
{
    ScratchDir dir{ScratchDir::Current::Enter};
    for (const char* name : {"COM10.wav", "CONSOLE.wav", "nul1.avi", "Aux-Klang.wav"}) {
        SCOPED_TRACE(name);
        dir.write(name, QByteArray("RIFF"));
        const OutsideFile file = readOutsideFile(QString::fromLatin1(name), 10);
        EXPECT_EQ(file.status, OutsideFile::Status::Read);
        EXPECT_EQ(file.bytes, QByteArray("RIFF"));
    }
}

TEST(WindowsOutsideFiles, AFolderWithUmlautsAndSpacesIsRead)
{
    // The current directory is left alone here; the path is built from the scratch directory's
    // own.
    ScratchDir dir;
    const QString folder = qPath(dir.path()) + QStringLiteral("/Spiele von J\u00fcrgen/Kl\u00e4nge \u00c4\u00d6\u00dc");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Reader& reader : Readers) {
        SCOPED_TRACE(reader.name);
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(reader.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reader.good());
        file.close();
        EXPECT_EQ(readOutsideFile(path, reader.maxBytes).bytes, reader.good());
        // The loader gets the path with backslashes, readOutsideFile the same one with slashes.
        EXPECT_EQ(reader.errorOnLoad(QDir::toNativeSeparators(path)), "no error");
    }
}

} // namespace
} // namespace tarv::test
