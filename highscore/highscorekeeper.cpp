/*
 * Forwards the score and ends an Error here by showing its UTF-8 text; other exception types pass
 * through.
 */
#include "highscore/highscorekeeper.h"

#include "highscore/highscorelist.h"
#include "widgets/messageboxes.h"

namespace tarv {

void HighscoreKeeper::Checkscore(int points)
{
    try {
        list_.Checkscore(points, dialogs_);
    } catch (const Error& e) {
        boxes::error(window_, QString::fromUtf8(e.what()));
    }
}

} // namespace tarv
