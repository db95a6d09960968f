#include "highscore/highscorekeeper.h"

#include "highscore/highscorelist.h"

namespace tarv {

void HighscoreKeeper::Checkscore(int points) { list_.Checkscore(points, dialogs_); }

} // namespace tarv
