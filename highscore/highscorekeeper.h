#pragma once

#include "game/scorekeeper.h"
#include "highscore/nameentry.h"

class QWidget;

namespace tarv {

class HighscoreList;

// Takes the final score of a game to the highscore list, asking the player
// for a name in dialogs over `window`.
class HighscoreKeeper final : public ScoreKeeper {
public:
    HighscoreKeeper(HighscoreList& list, QWidget* window) : list_(list), dialogs_(window) {}

    void Checkscore(int points) override;

private:
    HighscoreList& list_;
    NameEntryDialogs dialogs_;
};

} // namespace tarv
