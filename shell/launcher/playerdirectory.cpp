/*
 * Works out the player's directory from the environment and opens it, making it and its missing
 * parents when the first open finds no directory there. Failures go to fail(), which does not
 * return, so a returned PlayerDirectory holds an open descriptor.
 */
#include "shell/launcher/playerdirectory.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>

#include "shell/launcher/failure.h"

namespace tarv::launcher {
namespace {

std::string playerDirectoryPath()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/')
        return std::string(dataHome) + "/tarv";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0')
        fail("HOME ist nicht gesetzt, das Spielerverzeichnis ist nicht zu finden");
    return std::string(home) + "/.local/share/tarv";
}

// Like mkdir -p: 0 when the directory is there afterwards (or something else
// is in its place, which opening it reports), otherwise the errno.
int makeDirectories(std::string_view path)
{
    const std::string name(path);
    if (::mkdir(name.c_str(), 0777) == 0 || errno == EEXIST)
        return 0;
    // Only a missing parent is worth another try. With .local missing, /home/a/.local/share/tarv
    // climbs call by call to .local, makes it, then makes share and tarv on the way back.
    if (errno != ENOENT)
        return errno;
    const std::size_t slash = path.rfind('/');
    // Skips a run of slashes before the last name: "/a//b" has its last slash at 3 and gives end
    // 1, so the parent is "/a".
    const std::size_t end = slash == std::string_view::npos ? slash : path.find_last_not_of('/', slash);
    if (end == std::string_view::npos) // no parent left to make
        return ENOENT;
    if (const int error = makeDirectories(path.substr(0, end + 1)))
        return error;
    // EEXIST also covers another process making the directory in the meantime.
    if (::mkdir(name.c_str(), 0777) == 0 || errno == EEXIST)
        return 0;
    return errno;
}

int openDirectory(const std::string& path)
{
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

PlayerDirectory openPlayerDirectory()
{
    PlayerDirectory player{playerDirectoryPath(), -1};
    player.descriptor = openDirectory(player.path);
    if (player.descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        if (const int error = makeDirectories(player.path))
            fail("Spielerverzeichnis " + player.path + " kann nicht angelegt werden", error);
        player.descriptor = openDirectory(player.path);
    }
    if (player.descriptor < 0) {
        const int error = errno;
        fail("Spielerverzeichnis " + player.path + " kann nicht geöffnet werden", error);
    }
    return player;
}

} // namespace tarv::launcher
