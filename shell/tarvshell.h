#pragma once

#include <filesystem>
#include <memory>

#include <QString>

#include "game/game.h"
#include "game/random.h"
#include "highscore/highscorekeeper.h"
#include "highscore/highscorelist.h"

namespace tarv {

class Help;
class TForm1;
class TForm2;
class TForm7;

// Start-up, greeting, help, the two dialogs and closing: everything that
// happens around the game rather than in it. Building it creates the main
// window (running its FormCreate), then the program-information dialog and
// the highscore dialog, all hidden.
class TarvShell {
public:
    // The puzzles draw from `random` when given (tests script their deals),
    // otherwise from the shell's own clock-seeded source. The highscore list
    // lies in `playerDirectory`, by default the working directory.
    explicit TarvShell(RandomSource* random = nullptr, std::filesystem::path playerDirectory = {});
    ~TarvShell();

    // False when the screen was too small; then no window was shown and the
    // dialogs were not created.
    bool started() const { return started_; }

    TForm1& mainWindow() { return *form_; }
    TForm2& about() { return *about_; }
    TForm7& highscoreDialog() { return *highscore_; }
    Game& game() { return *game_; }
    Help& help() { return *help_; }

    void FormActivate();
    bool FormClose();
    void Beenden1Click();
    void Highscoreanzeigen1Click();
    void Hilfe2Click();
    void Programminfo1Click();

private:
    bool FormCreate();
    void connectMenu();
    void connectGame();

    ClockSeededRandom random_;
    HighscoreList scores_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<HighscoreKeeper> keeper_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Help> help_;
    TForm2* about_ = nullptr;    // owned by the main window
    TForm7* highscore_ = nullptr; // owned by the main window
    bool started_ = false;
    bool greeting_ = false;
};

} // namespace tarv
