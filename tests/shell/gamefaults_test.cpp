// Faults around the game, through the real window: sounds that fail, no audio
// device, an error box inside a dialog, and the application quitting while the
// name is asked. No step is left half-done.
#include <QFile>
#include <QMenu>
#include <filesystem>

#include "highscore/highscorelist.h"
#include "shellwindow.h"
#include "ui/sound/sounderrors.h"

namespace tarv::test {
namespace {

const QString Unreadable = QString::fromUtf8(soundtext::FileUnreadable);
const QString NotPlayable = QString::fromUtf8(soundtext::NotPlayable);

class GameFaults : public ShellWindow {
protected:
    void SetUp() override
    {
        ShellWindow::SetUp();
        // What the window shows while each box is open.
        script.probe = [this] {
            return counters().join(u' ') + (widget("bweiter")->isVisible() ? QStringLiteral(" weiter") : QString());
        };
    }

    // Every sound request fails: the files are gone, "victory.wav" is no sound.
    void breakSounds()
    {
        for (const char* name : {"Change.wav", "Select.wav", "Turn.wav", "undo.wav", "victory.wav", "hoppla.wav"})
            ASSERT_TRUE(QFile::remove(qPath(dir.filePath(name))));
        dir.write("victory.wav", "no sound at all");
    }

    void soundsOn() { form().Soundeffekte1->setChecked(true); }

    QStringList errors() const
    {
        QStringList out;
        for (const ModalDriver::Seen& s : script.seen())
            if (s.caption == QLatin1String("Fehler"))
                out << s.text;
        return out;
    }
};

TEST_F(GameFaults, FailingSoundsShowTheirErrorsAfterEachStepAndTheRoundIsSolvedAsAlways)
{
    breakSounds();
    soundsOn();
    newGame(Difficulty::Leicht, oneSwapLayout());

    click(5);
    ASSERT_EQ(errors(), QStringList{Unreadable});
    EXPECT_EQ(script.seen()[0].buttons, QStringList{QStringLiteral("OK")});
    // The piece was picked up in full: the next click makes the swap.
    EXPECT_TRUE(state().PieceSelected);
    EXPECT_EQ(shell.game().board().SelectedCell, 5);
    EXPECT_TRUE(shell.game().board().LegalTarget[8]);
    EXPECT_EQ(ScreenCursor::current(), 2);
    script.clear();

    click(8);
    // "Change.wav", then "victory.wav", each in its box once the round is scored.
    EXPECT_EQ(errors(), (QStringList{Unreadable, NotPlayable}));
    for (const ModalDriver::Seen& box : script.seen())
        EXPECT_EQ(box.probe, QStringLiteral("0 700 5 weiter"));
    EXPECT_EQ(counters(), (QStringList{"0", "700", "5"}));
    EXPECT_EQ(shownCells(), Cells{});
    EXPECT_TRUE(widget("bweiter")->isVisible());
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_TRUE(form().Soundeffekte1->isChecked()) << "a bad file keeps the sound on";
}

TEST_F(GameFaults, FailingSoundsStillLoseTheRoundWithAPass)
{
    breakSounds();
    soundsOn();
    newGame(Difficulty::Schwer, stuckLayout());
    loseRound();

    // Ten swaps of two sounds, nine turns with "Turn.wav", and "hoppla.wav".
    EXPECT_EQ(errors(), QStringList(30, Unreadable));
    EXPECT_EQ(script.seen().back().probe, QStringLiteral("0 0 4 weiter"));
    EXPECT_EQ(counters(), (QStringList{"0", "0", "4"}));
    EXPECT_TRUE(widget("bweiter")->isVisible());
    EXPECT_EQ(clip(), QStringLiteral("Hoppla.avi+"));
    EXPECT_FALSE(state().GameActive);
}

// No sound server is no fault of the game: a warning says what happened and
// how to get the sound back, once the step it interrupted is done.
TEST_F(GameFaults, NoAudioDeviceIsToldOnceAsAWarningAndSwitchesTheSoundOff)
{
    soundsOn();
    newGame(Difficulty::Leicht, oneSwapLayout());
    script.probe = [this] { return QString::number(shell.game().board().SelectedCell); };
    click(5);
    ASSERT_EQ(script.seen().size(), 1u);
    const ModalDriver::Seen told = script.seen()[0];
    EXPECT_EQ(told.caption, QStringLiteral("Warnung"));
    EXPECT_EQ(told.text, QStringLiteral("Es wurde keine Tonausgabe gefunden. Die Soundeffekte sind jetzt "
                                        "ausgeschaltet; Sie können sie im Menü „Optionen“ unter „Soundeffekte“ "
                                        "wieder einschalten."));
    EXPECT_EQ(told.icon, QMessageBox::Warning);
    EXPECT_EQ(told.buttons, QStringList{QStringLiteral("OK")});
    // The captions the text names are the menu's own.
    EXPECT_EQ(form().Optionen1->title().remove(u'&'), QStringLiteral("Optionen"));
    EXPECT_EQ(form().Soundeffekte1->text().remove(u'&'), QStringLiteral("Soundeffekte"));
    EXPECT_EQ(told.probe, QStringLiteral("5")) << "the box came once the pick-up was done";
    EXPECT_FALSE(form().Soundeffekte1->isChecked());
    EXPECT_TRUE(state().PieceSelected);

    click(8); // the rest of the round is silent
    EXPECT_EQ(counters(), (QStringList{"0", "700", "5"}));
    EXPECT_EQ(script.seen().size(), 1u);

    // Switched on again, the next sound tries the device again.
    form().Soundeffekte1->trigger();
    ASSERT_TRUE(form().Soundeffekte1->isChecked());
    deal(stuckLayout());
    QTest::mouseClick(widget("bweiter"), Qt::LeftButton);
    EXPECT_EQ(script.seen().size(), 1u) << "a new round plays no sound";
    click(1);
    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[1].caption, QStringLiteral("Warnung"));
    EXPECT_EQ(script.seen()[1].text, told.text);
    EXPECT_TRUE(errors().isEmpty());
    EXPECT_FALSE(form().Soundeffekte1->isChecked());
    EXPECT_TRUE(state().PieceSelected);
}

// The dialog's error box is no change of the cursor: the rotation phase's
// cursor comes back, and undo still reads the phase from it.
TEST_F(GameFaults, TheCursorComesBackAfterAnErrorBoxInsideTheHighscoreDialog)
{
    newGame(Difficulty::Mittel, stuckLayout());
    ASSERT_EQ(ScreenCursor::current(), 1);
    for (const bool emptyFile : {false, true}) {
        QFile::remove(QStringLiteral("Highscore.arv"));
        if (emptyFile) {
            ASSERT_TRUE(QFile(QStringLiteral("Highscore.arv")).open(QIODevice::WriteOnly));
        }
        script.clear();
        form().Highscoreanzeigen1->trigger();
        EXPECT_EQ(script.count(QStringLiteral("TForm7")), 1);
        EXPECT_EQ(errors().size(), 1);
        for (const ModalDriver::Seen& s : script.seen())
            EXPECT_EQ(s.cursor, 0) << s.kind.toStdString();
        EXPECT_EQ(ScreenCursor::current(), 1) << (emptyFile ? "empty file" : "no file");
    }
}

// Seven rounds at Schwer: the first solved (2500 points), then six lost; the
// last ends the game.
class GameOver : public GameFaults {
protected:
    void playToGameOver()
    {
        newGame(Difficulty::Schwer, oneSwapLayout());
        click(5);
        click(8);
        for (int round = 0; round < 6; ++round) {
            deal(stuckLayout());
            QTest::mouseClick(widget("bweiter"), Qt::LeftButton);
            loseRound();
        }
    }
};

TEST_F(GameOver, QuittingWhileTheNameIsAskedWritesTheEntryAndQuits)
{
    script.name = QStringLiteral("Abgemeldet");
    script.quitAtName = true;
    QTimer::singleShot(0, [this] { playToGameOver(); });
    // The application's loop runs the game over, and ends because it quits.
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_EQ(script.texts(), (QStringList{QString::fromStdString(lostText(2500)), QStringLiteral("name")}));
    HighscoreList list{std::filesystem::current_path()};
    list.Readscore();
    EXPECT_EQ(list.table()[1], (THighscoreEntry{"Abgemeldet", 2500}));
    EXPECT_EQ(list.table()[2], (THighscoreEntry{"leer", 0}));
}

} // namespace
} // namespace tarv::test
