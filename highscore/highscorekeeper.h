#pragma once

#include <QPointer>

#include "game/scorekeeper.h"
#include "highscore/nameentry.h"

class QWidget;

namespace tarv {

class HighscoreList;

// Takes the final score of a game to the highscore list, asking the player
// for a name in dialogs over `window`. An error of the file is shown there and
// then, so that the game over goes on to its next question.
class HighscoreKeeper final : public ScoreKeeper {
public:
    HighscoreKeeper(HighscoreList& list, QWidget* window) : list_(list), window_(window), dialogs_(window) {}

    void Checkscore(int points) override;

private:
    HighscoreList& list_;
    QPointer<QWidget> window_;
    NameEntryDialogs dialogs_;
};

} // namespace tarv
