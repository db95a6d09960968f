// A machine without a sound server: there is no output device. A sound
// request must say so, the window must tell the player once, and nothing may
// crash.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

#include "game/error.h"
#include "game/soundkinds.h"
#include "tests/support/application.h"
#include "tests/support/datafiles.h"
#include "ui/Tarvmain.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/sounds.h"
#include "widgets/deferrederrors.h"

namespace tarv::test {
namespace {

// Points the sound library at a server that does not exist, whatever runs on
// this machine.
void noServer()
{
    static QTemporaryDir runtime;
    qputenv("PULSE_SERVER", "unix:/nonexistent/tarv/native");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qtApp();
}

TEST(NoSoundServer, SoundRequestsRaiseTheDeviceError)
{
    noServer();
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

// Two sounds in one step, as a swap asks for: one warning, no error, and the
// sound switch is off afterwards.
TEST(NoSoundServer, TheWindowWarnsOnceAndSwitchesTheSoundOff)
{
    noServer();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dataDir());
    {
        TForm1 form;
        ASSERT_TRUE(form.Soundeffekte1->isChecked());
        form.Krach(sound::Change, true);
        form.Krach(sound::Undo, true);

        const std::optional<deferredErrors::Deferred> told = deferredErrors::takeOldest();
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(told->severity, deferredErrors::Severity::Warning);
        EXPECT_EQ(told->text, soundtext::SwitchedOff);
        EXPECT_FALSE(deferredErrors::takeOldest().has_value()) << "told more than once";
        EXPECT_FALSE(form.Soundeffekte1->isChecked());
    }
    QDir::setCurrent(previous);
}

} // namespace
} // namespace tarv::test
