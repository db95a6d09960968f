// A machine without a sound server: there is no output device. A sound
// request must say so, and nothing may crash.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "game/error.h"
#include "tests/support/application.h"
#include "tests/support/datafiles.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/sounds.h"

namespace tarv::test {
namespace {

TEST(NoSoundServer, SoundRequestsRaiseTheDeviceError)
{
    // Point the sound library at a server that does not exist, whatever runs
    // on this machine.
    QTemporaryDir runtime;
    qputenv("PULSE_SERVER", "unix:/nonexistent/tarv/native");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qtApp();

    const QString previous = QDir::currentPath();
    QDir::setCurrent(dataDir());
    {
        Sounds sounds([] { return true; });
        for (unsigned kind = 1; kind <= 6; ++kind) {
            try {
                sounds.Krach(kind, true);
                ADD_FAILURE() << "kind " << kind << " played";
            } catch (const NoAudioDevice& e) {
                EXPECT_STREQ(e.what(), soundtext::NoDevice);
            }
        }
        // A missing file is still told apart.
        QDir::setCurrent(previous);
        EXPECT_THROW(sounds.Krach(1, true), Error);
    }
    QDir::setCurrent(previous);
}

} // namespace
} // namespace tarv::test
