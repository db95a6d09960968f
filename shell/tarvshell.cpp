/*
 * Builds the main window, the game and the dialogs around it, and ties the window's signals and
 * callbacks to their handlers. The window, the score keeper and the game come first because
 * FormCreate already works on them; if it returns false, construction ends there with nothing
 * connected. Afterwards the event loop drives the rest: menu actions reach the shell's handlers or
 * the game, and activation and close requests come in through callbacks on the window.
 */
#include "shell/tarvshell.h"

#include <QApplication>
#include <QTimer>

#include "game/cursors.h"
#include "game/error.h"
#include "highscore/Highscore.h"
#include "shell/Tarvabout.h"
#include "shell/help.h"
#include "shell/screencheck.h"
#include "ui/Tarvmain.h"
#include "widgets/messageboxes.h"
#include "widgets/pictures.h"
#include "widgets/screencursor.h"

namespace tarv {
namespace {

// The game takes its own button type. Middle and side buttons become Other, which turns no rotor.
MouseButton buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        return MouseButton::Other;
    }
}

} // namespace

TarvShell::TarvShell(RandomSource* random, std::filesystem::path playerDirectory)
    : scores_(std::move(playerDirectory)), form_(std::make_unique<TForm1>())
{
    keeper_ = std::make_unique<HighscoreKeeper>(scores_, form_.get());
    // The form stands in for two of the game's parameters. random_ is handed over unseeded;
    // FormCreate seeds it before the menu is connected and can start a game.
    game_ = std::make_unique<Game>(*form_, *form_, *keeper_, random ? *random : random_);
    if (!FormCreate())
        return;
    // Both dialogs are children of the form, which deletes them. The pointers stay null when
    // FormCreate has returned false.
    about_ = new TForm2(form_.get());
    highscore_ = new TForm7(scores_, form_.get());
    connectMenu();
    connectGame();
    started_ = true;
}

// Defaulted here because the header only forward-declares some of the types behind its unique_ptr
// members, and deleting them needs the full types.
TarvShell::~TarvShell() = default;

bool TarvShell::FormCreate()
{
    if (!checkPrimaryScreen())
        return false;
    form_->FormResize();
    random_.seedFromClock();
    game_->state().FirstActivation = true;
    game_->state().GameActive = false;
    help_ = std::make_unique<Help>(form_.get());
    const qreal ratio = form_->devicePixelRatioF();
    ScreenCursor::registerCursor(cursor::Rotate, loadCursor(QStringLiteral("cursor_rotate.png"), 15, 15, ratio));
    ScreenCursor::registerCursor(cursor::MovePiece, loadCursor(QStringLiteral("cursor_movepiece.png"), 15, 15, ratio));
    try {
        scores_.Initscore();
    } catch (const Error& e) {
        // Start-up goes on; the highscore operations report their own errors later.
        boxes::error(nullptr, QString::fromUtf8(e.what()));
    }
    return true;
}

void TarvShell::connectMenu()
{
    // The greeting runs from the event loop, not inside the activation event.
    form_->onActivate = [this] { QTimer::singleShot(0, form_.get(), [this] { FormActivate(); }); };
    form_->onCloseRequest = [this] { return FormClose(); };
    QObject::connect(form_->Beenden1, &QAction::triggered, form_.get(), [this] { Beenden1Click(); });
    QObject::connect(form_->Highscoreanzeigen1, &QAction::triggered, form_.get(), [this] { Highscoreanzeigen1Click(); });
    QObject::connect(form_->Hilfe2, &QAction::triggered, form_.get(), [this] { Hilfe2Click(); });
    QObject::connect(form_->Programminfo1, &QAction::triggered, form_.get(), [this] { Programminfo1Click(); });
}

void TarvShell::connectGame()
{
    // The form is the context of each connection, so Qt drops them with it. The lambdas hold the
    // plain Game pointer, so game_ must not be replaced once they are connected.
    TForm1* form = form_.get();
    Game* game = game_.get();
    QObject::connect(form, &TForm1::cellClicked, form, [game](int tag) { game->p1Click(tag); });
    QObject::connect(form, &TForm1::rotorReleased, form,
                     [game](int tag, Qt::MouseButton button) { game->t1MouseUp(tag, buttonOf(button)); });
    QObject::connect(form, &TForm1::weiterClicked, form, [game] { game->bweiterClick(); });
    QObject::connect(form->Neu1, &QAction::triggered, form, [game] { game->Neu1Click(); });
    QObject::connect(form->Zugzurcknehmen1, &QAction::triggered, form, [game] { game->Zugzurcknehmen1Click(); });
    QObject::connect(form, &TForm1::difficultyClicked, form, [game](Difficulty d) {
        switch (d) {
        case Difficulty::Leicht:
            game->Leicht50Zge1Click();
            break;
        case Difficulty::Mittel:
            game->Mittel40Zge1Click();
            break;
        case Difficulty::Schwer:
            game->Schwer30Zge1Click();
            break;
        }
    });
}

// Qt also reports the return from a modal dialog as an activation; the
// greeting still runs once.
void TarvShell::FormActivate()
{
    // FirstActivation stays true until the greeting is closed, so an activation that arrives while
    // it is open is held off by greeting_ alone.
    if (!game_->state().FirstActivation || greeting_)
        return;
    greeting_ = true;
    about_->showModalDialog();
    // The main window takes the keyboard back from the greeting, also where
    // no window manager hands it over.
    form_->activateWindow();
    game_->state().FirstActivation = false;
    form_->Bereit();
}

bool TarvShell::FormClose()
{
    if (!boxes::confirm(form_.get(), QStringLiteral("Programm beenden?")))
        return false;
    help_->quit();
    // Quitting waits for the event loop, so the close request that led here is finished first.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return true;
}

void TarvShell::Beenden1Click() { form_->close(); }

void TarvShell::Highscoreanzeigen1Click() { highscore_->showModalDialog(); }

void TarvShell::Hilfe2Click() { help_->showContents(); }

void TarvShell::Programminfo1Click() { about_->showModalDialog(); }

} // namespace tarv
