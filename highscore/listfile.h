#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "highscore/filesystem.h"
#include "highscore/highscoreentry.h"

// How games share the list's file on this system: each reads a whole list
// and replaces it whole, and two that change it take turns.
namespace tarv {

using Records = std::vector<HighscoreRecord>;

// Lets `read` take the records from the open list, never while another game
// is changing it.
void readList(FileSystem& fs, const std::filesystem::path& path, const std::function<void(int fd)>& read);

// Holds the list's turn while `update` reads it from the descriptor and gives
// the records that replace it (nothing: leave it as it is). False, with
// nothing called, when there is no list.
bool updateList(FileSystem& fs, const std::filesystem::path& path,
                const std::function<std::optional<Records>(int fd)>& update);

// Makes a list where there is none. With `replace` false, a list that
// another game made in the meantime is kept and this one dropped: false.
bool createList(FileSystem& fs, const std::filesystem::path& path, const Records& records, bool replace);

} // namespace tarv
