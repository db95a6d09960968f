#pragma once

#include <cstdint>
#include <filesystem>

#include "highscore/filesystem.h"
#include "highscore/listfile.h"

// The steps of reading and replacing a list that every system takes alike.
namespace tarv {

// The file a list path leads to: symbolic links followed to the end, even to
// a file that does not exist yet.
std::filesystem::path followLinks(FileSystem& fs, const std::filesystem::path& path);

// The list opened for reading and writing, refused like a directory when it
// is anything but a regular file (a FIFO, which would block the first read,
// among them). Throws when it cannot be opened.
int openListToRead(FileSystem& fs, const std::filesystem::path& path);

// A fresh file beside the list, so that renaming it over the list is one step
// of the same file system. -1 and errno when none can be made.
int createBeside(FileSystem& fs, const std::filesystem::path& target, std::uint32_t permissions,
                 std::filesystem::path& name);

void writeAndSync(FileSystem& fs, int fd, const Records& records);

// Makes a rename survive a crash.
void syncDirectory(FileSystem& fs, const std::filesystem::path& target);

// Only a game whose turn it is makes new files beside a list it replaces, so
// any other one is left by a game that died while writing.
void removeLeftovers(FileSystem& fs, const std::filesystem::path& target);

} // namespace tarv
