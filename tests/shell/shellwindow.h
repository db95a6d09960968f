#pragma once

// The whole program as the player meets it: the shell with its real main
// window, in a scratch directory holding the game's data files, with scripted
// deals and every modal window answered by a timer.

#include <filesystem>
#include <string>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "game/game.h"
#include "highscore/Highscore.h"
#include "shell/Tarvabout.h"
#include "shell/tarvshell.h"
#include "tests/support/datafiles.h"
#include "tests/support/layouts.h"
#include "tests/support/modaldriver.h"
#include "tests/support/scratchdir.h"
#include "tests/support/scriptedrandom.h"
#include "ui/Tarvmain.h"
#include "ui/clips/animate.h"
#include "widgets/bevelpanel.h"
#include "widgets/screencursor.h"
#include "widgets/speedbutton.h"

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tarv::test {

// The game-over box's text.
inline std::string lostText(int points)
{
    return "Leider haben Sie das Spiel verloren. Sie haben insgesamt " + std::to_string(points) + " Punkte erspielt.";
}

// Every modal window answered as a player who only looks: boxes by
// `answers` or "OK", the program information closed by its button, the
// highscore list closed, "Tester" typed into the name entry.
class ShellModals : public ModalDriver {
public:
    ShellModals()
    {
        on(QStringLiteral("TForm2"), [](QWidget* w) {
            auto* about = qobject_cast<TForm2*>(w);
            if (about)
                about->SpeedButton1->click();
            return about != nullptr;
        });
        on(QStringLiteral("TForm7"), [](QWidget* w) {
            auto* scores = qobject_cast<TForm7*>(w);
            if (scores)
                scores->reject();
            return scores != nullptr;
        });
        on(QStringLiteral("name"), [this](QWidget* w) {
            auto* field = w->findChild<QLineEdit*>(QStringLiteral("name"));
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!field || !dialog)
                return false;
            field->setText(name);
            if (quitAtName)
                QCoreApplication::exit(0);
            else
                dialog->accept();
            return true;
        });
    }

    // The name typed into the name entry.
    QString name = QStringLiteral("Tester");
    // Once the name is typed, the application quits instead of "OK" being pressed.
    bool quitAtName = false;
};

// A fresh current directory holding copies of the game's data files: on
// Windows a link would be a shortcut file, read as the file's bytes.
class DataDir : public ScratchDir {
public:
    DataDir() : ScratchDir(Current::Enter)
    {
        const QDir data(dataDir());
        for (const QString& name : data.entryList({QStringLiteral("*.avi"), QStringLiteral("*.wav"), QStringLiteral("Tarv.hlp")}, QDir::Files))
            if (!QFile::copy(data.filePath(name), qPath(filePath(name.toStdString()))))
                throw std::runtime_error("cannot copy " + name.toStdString());
    }
};

// Start-up where the highscore list cannot be made, in `playerDirectory`
// (the current directory when empty): the error shows once, and the game
// comes up all the same.
inline void expectStartUpWithoutAList(const std::filesystem::path& playerDirectory)
{
    ShellModals script;
    TarvShell shell(nullptr, playerDirectory);
    ASSERT_TRUE(shell.started());
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(script.seen()[0].text, QStringLiteral("Datei nicht gefunden"));
    EXPECT_EQ(script.seen()[0].buttons, QStringList{QStringLiteral("OK")});

    shell.mainWindow().show();
    QTRY_COMPARE_WITH_TIMEOUT(script.count(QStringLiteral("TForm2")), 1, 5000);
    EXPECT_TRUE(shell.mainWindow().isVisible());
}

class ShellWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shell.started());
        form().Soundeffekte1->setChecked(false); // no sound server here
        script.probe = [this] { return clip(); };
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        QTRY_COMPARE_WITH_TIMEOUT(script.count(QStringLiteral("TForm2")), 1, 5000);
        // The window takes the keyboard back from the greeting through the
        // event loop; once here, no test waits for it between its moves.
        activate();
        greeting = script.seen();
        script.clear();
    }

    // The clip of the animation area: its file name, "+" while it plays.
    QString clip()
    {
        const Animate* a = form().animate();
        return QFileInfo(a->fileName()).fileName() + (a->active() ? QStringLiteral("+") : QString());
    }

    TForm1& form() { return shell.mainWindow(); }
    GameState& state() { return shell.game().state(); }
    QWidget* widget(const QString& name) { return form().findChild<QWidget*>(name); }
    QWidget* cell(int n) { return widget(QStringLiteral("p%1").arg(n)); }
    QWidget* rotor(int n) { return widget(QStringLiteral("t%1").arg(n)); }

    void click(int n) { QTest::mouseClick(cell(n), Qt::LeftButton); }
    void release(int rotorNumber, Qt::MouseButton button) { QTest::mouseClick(rotor(rotorNumber), button); }
    void undoKey()
    {
        activate();
        QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
    }
    // Without a window manager nobody hands the activation back after a modal
    // window. Not qWaitForWindowActive: to Qt a window is active while its
    // closed dialog still holds the focus, until the request is through.
    void activate()
    {
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form().isActiveWindow(); }));
    }

    // Plays a round of the stuck deal to its end; the board never changes.
    void loseRound()
    {
        for (int moves = state().MovesLeft; moves > 0; --moves) {
            if (state().MovesLeft % 2 == 0) {
                click(1);
                click(2);
            } else {
                release(4, Qt::LeftButton);
            }
        }
    }

    // A new game at `d` dealing `layout`, through the menu.
    void newGame(Difficulty d, const Cells& layout)
    {
        form().CheckDifficulty(d);
        deal(layout);
        form().Neu1->trigger();
    }
    void deal(const Cells& layout) { random.append(drawsFor(kTargets, layout)); }

    QString caption(const char* panel) { return widget(QLatin1String(panel))->property("Caption").toString(); }
    // zug, pkt, durch as shown.
    QStringList counters() { return {caption("zug"), caption("pkt"), caption("durch")}; }

    // The colour each cell shows (0 where the bare board shows through).
    Cells shownCells()
    {
        const QImage screen = form().centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage wood = widget(QStringLiteral("Image1"))->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Cells shown{};
        for (int n = 1; n <= CellCount; ++n) {
            const QPoint centre = cell(n)->geometry().center();
            shown[n] = screen.pixel(centre) == wood.pixel(centre) ? 0 : colourOf(screen.pixelColor(centre));
        }
        return shown;
    }

    // The piece colour a pixel shows by its hue; -1 for none.
    static PieceColor colourOf(QColor pixel)
    {
        static const QColor pieces[8] = {
            {}, {0xFF, 0x00, 0x00}, {0x60, 0x68, 0xFF}, {0xFF, 0xFF, 0x00}, {0x3B, 0xB3, 0x4B},
            {0xFE, 0xC5, 0x62}, {0x00, 0xFF, 0xFF}, {0xC5, 0x00, 0xC5},
        };
        if (pixel.hsvSaturationF() < 0.35 || pixel.valueF() < 0.5)
            return -1;
        PieceColor best = -1;
        int bestDistance = 12;
        for (PieceColor c = 1; c <= 7; ++c) {
            const int d = std::abs(pixel.hsvHue() - pieces[c].hsvHue()) % 360;
            if (std::min(d, 360 - d) < bestDistance) {
                best = c;
                bestDistance = std::min(d, 360 - d);
            }
        }
        return best;
    }

    DataDir dir;
    ShellModals script;
    std::vector<ModalDriver::Seen> greeting;
    ScriptedRandom random{{}};
    TarvShell shell{&random};
};

} // namespace tarv::test
