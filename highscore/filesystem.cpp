/*
 * Holds the FileSystem members written with the standard library alone: directory listing and the
 * shared instance.
 */
#include "highscore/filesystem.h"

#include <system_error>

namespace tarv {

std::vector<std::filesystem::path> FileSystem::names(const std::filesystem::path& directory)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // An error while stepping ends the loop and keeps the names found so far.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
        found.push_back(it->path().filename());
    return found;
}

FileSystem& FileSystem::system()
{
    static FileSystem fs;
    return fs;
}

} // namespace tarv
