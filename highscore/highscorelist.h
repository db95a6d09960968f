#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/error.h"
#include "highscore/filesystem.h"
#include "highscore/highscoreentry.h"
#include "highscore/listfile.h"
#include "highscore/namedialogs.h"

namespace tarv {

// The five best games and their file "Highscore.arv". One object lives for
// the whole run and is shared by the entry at game over and the dialog.
// Every failure of the file throws tarv::Error with the German text.
class HighscoreList {
public:
    // The file lies in `directory`; left empty, the current directory at
    // the moment of each access.
    explicit HighscoreList(std::filesystem::path directory = {}, FileSystem& fs = FileSystem::system());

    HighscoreTable& table() { return table_; }
    const HighscoreTable& table() const { return table_; }
    std::filesystem::path filePath() const { return directory_ / HighscoreFileName; }

    // Fills the places from the file, one record after the other; a place
    // the file has no record for keeps what it held.
    void Readscore();
    // Replaces the file with the five places, at the end of its symbolic
    // links and with its mode and group. The old file stays whole until the
    // new one is complete on disk, unless no new file can take its place.
    void Writescore();
    // Creates the default list of five "leer" with 0 points if there is no
    // file, never over one that another game made in the meantime.
    void Initscore();
    // Offers the final score of a game a place: asks for a name until one is
    // confirmed, then places it in the list as it stands at that moment,
    // locked against other games, and writes the file. Scores of 0 and
    // below, and scores below all five, leave the file alone.
    void Checkscore(std::int32_t points, NameDialogs& dialogs);

private:
    void readRecords(int fd);
    std::optional<int> placeFor(std::int32_t points) const;
    Records records() const;

    std::filesystem::path directory_;
    FileSystem& fs_;
    HighscoreTable table_;
};

} // namespace tarv
