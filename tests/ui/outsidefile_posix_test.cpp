#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "outsidereaders.h"
#include "tests/support/scratchdir.h"
#include "ui/outsidefile.h"

namespace tarv::test {
namespace {

// A FIFO would block forever: no bound is too generous to prove there is no
// hang, and a loaded machine with sanitizers needs some room.
constexpr int NoHangMilliseconds = 5000;

// Frees a reader that hangs on a FIFO once the bound has passed (a writer
// comes, writes a little and leaves), so a regression fails the test instead
// of stalling the suite.
class FifoRescue {
public:
    explicit FifoRescue(QString fifo) : fifo_(std::move(fifo)), thread_([this] { watch(); }) {}
    ~FifoRescue()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    bool rescued() const { return rescued_; }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::milliseconds(NoHangMilliseconds), [this] { return done_; }))
            return;
        rescued_ = true;
        for (int tries = 0; tries < 100 && !done_; ++tries) {
            const int fd = ::open(QFile::encodeName(fifo_).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                const std::string bytes(4096, 'x');
                (void)!::write(fd, bytes.data(), bytes.size());
                ::close(fd);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(50));
        }
    }

    QString fifo_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> rescued_ = false;
    std::thread thread_;
};

// Everything a player's directory may hold under a data file's name that is
// no ordinary file. Makes it in the current directory.
struct Oddity {
    const char* what;
    void (*make)(const QString& name);
};

const Oddity Oddities[] = {
    {"FIFO", [](const QString& name) { ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0); }},
    {"link to a FIFO",
     [](const QString& name) {
         ASSERT_EQ(::mkfifo("fifo", 0600), 0);
         ASSERT_TRUE(QFile::link(QStringLiteral("fifo"), name));
     }},
    {"link to a device that reads without end",
     [](const QString& name) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), name)); }},
    {"directory", [](const QString& name) { ASSERT_TRUE(QDir().mkdir(name)); }},
};

TEST(OutsideFiles, AnythingButARegularFileIsUnreadableAtOnce)
{
    for (const Reader& reader : Readers) {
        for (const Oddity& oddity : Oddities) {
            SCOPED_TRACE(std::string(reader.name) + ", " + oddity.what);
            test::ScratchDir dir{test::ScratchDir::Current::Enter};
            const QString name = QString::fromLatin1(reader.file);
            oddity.make(name);
            const QString fifo = QFileInfo(name).isSymLink() ? QStringLiteral("fifo") : name;
            QElapsedTimer clock;
            clock.start();
            {
                const FifoRescue rescue(fifo);
                EXPECT_EQ(readOutsideFile(name, reader.maxBytes).status, OutsideFile::Status::Unreadable);
                EXPECT_EQ(reader.errorOnLoad(name), reader.unreadable);
                EXPECT_FALSE(rescue.rescued()) << "a reader waited for a writer";
            }
            EXPECT_LT(clock.elapsed(), NoHangMilliseconds);
        }
    }
}

} // namespace
} // namespace tarv::test
