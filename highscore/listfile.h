#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "highscore/filesystem.h"
#include "highscore/highscoreentry.h"

namespace tarv {

using Records = std::vector<HighscoreRecord>;

// The file a list path leads to: symbolic links followed to the end, even to
// a file that does not exist yet.
std::filesystem::path followLinks(FileSystem& fs, const std::filesystem::path& path);

// Waits for a lock on an open list.
void waitForLock(FileSystem& fs, int fd, FileSystem::Lock lock);

// Holds the exclusive lock on the list while `update` reads it from the
// descriptor and gives the records that replace it (nothing: leave it as it
// is). False, with nothing called, when there is no list.
bool updateList(FileSystem& fs, const std::filesystem::path& path,
                const std::function<std::optional<Records>(int fd)>& update);

// Makes a list where there is none. With `replace` false, a list that
// another game made in the meantime is kept and this one dropped: false.
bool createList(FileSystem& fs, const std::filesystem::path& path, const Records& records, bool replace);

} // namespace tarv
