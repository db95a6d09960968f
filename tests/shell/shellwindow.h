#pragma once

// The whole program as the player meets it: the shell with its real main
// window, in a scratch directory holding the game's data files, with scripted
// deals and every modal window answered by a timer.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "game/game.h"
#include "gamefixture.h"
#include "highscore/Highscore.h"
#include "scriptedrandom.h"
#include "shell/Tarvabout.h"
#include "shell/tarvshell.h"
#include "ui/Tarvmain.h"
#include "ui/clips/animate.h"
#include "widgets/bevelpanel.h"
#include "widgets/screencursor.h"

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tarv::shelltest {

// Every modal window that opens while it lives: what it showed, the screen
// cursor while it was open, and the answer given.
class ModalScript {
public:
    struct Seen {
        QString kind; // "box", "TForm2", "TForm7" or "name"
        QString caption;
        QString text;
        QStringList buttons;
        int cursor = 0;
        QString probe; // what `probe` returned while it was open
    };

    ModalScript()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }

    // The button pressed in a box with this text; "OK" otherwise.
    std::map<QString, QString> answers;
    // The name typed into the highscore name dialog.
    QString name = QStringLiteral("Tester");
    // Once the name is typed, the application quits instead of "OK" being pressed.
    bool quitAtName = false;
    std::function<QString()> probe = [] { return QString(); };

    const std::vector<Seen>& seen() const { return seen_; }
    int count(const QString& kind) const
    {
        return static_cast<int>(std::count_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.kind == kind; }));
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Seen& s : seen_)
            out << (s.kind == QLatin1String("box") ? s.text : s.kind);
        return out;
    }
    void clear() { seen_.clear(); }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        Seen s{{}, modal->windowTitle(), {}, {}, ScreenCursor::current(), probe()};
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            s.kind = QStringLiteral("box");
            s.text = box->text();
            const auto it = answers.find(box->text());
            const QString answer = it == answers.end() ? QStringLiteral("OK") : it->second;
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                s.buttons << b->text();
                if (b->text() == answer)
                    chosen = b;
            }
            seen_.push_back(s);
            if (chosen)
                chosen->click();
            else
                box->reject();
        } else if (auto* about = qobject_cast<TForm2*>(modal)) {
            s.kind = QStringLiteral("TForm2");
            seen_.push_back(s);
            about->SpeedButton1->click();
        } else if (auto* scores = qobject_cast<TForm7*>(modal)) {
            s.kind = QStringLiteral("TForm7");
            seen_.push_back(s);
            scores->reject();
        } else if (auto* field = modal->findChild<QLineEdit*>(QStringLiteral("name"))) {
            s.kind = QStringLiteral("name");
            seen_.push_back(s);
            field->setText(name);
            if (quitAtName)
                QCoreApplication::exit(0);
            else
                qobject_cast<QDialog*>(modal)->accept();
        }
    }

    QTimer timer_;
    std::vector<Seen> seen_;
};

// A fresh current directory holding links to the game's data files.
class DataDir {
public:
    DataDir() : previous_(QDir::currentPath())
    {
        const QDir data(QString::fromLocal8Bit(qgetenv("TARV_DATA_DIR")));
        for (const QString& name : data.entryList({QStringLiteral("*.avi"), QStringLiteral("*.wav"), QStringLiteral("Tarv.hlp")}, QDir::Files))
            QFile::link(data.filePath(name), dir_.filePath(name));
        QDir::setCurrent(dir_.path());
    }
    ~DataDir() { QDir::setCurrent(previous_); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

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
    // Without a window manager nobody hands the activation back after a modal window.
    void activate()
    {
        QApplication::setActiveWindow(&form());
        ASSERT_EQ(QApplication::activeWindow(), &form());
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
    void deal(const Cells& layout) { random.append(testing::drawsFor(testing::kTargets, layout)); }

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
    ModalScript script;
    std::vector<ModalScript::Seen> greeting;
    testing::ScriptedRandom random{{}};
    TarvShell shell{&random};
};

} // namespace tarv::shelltest
