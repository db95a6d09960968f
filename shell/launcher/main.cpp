// The installed command `tarv`: readies the player's directory and becomes
// the game there. The game itself writes nothing but its highscore file.
#include <cerrno>
#include <string>
#include <vector>

#include <unistd.h>

#include "shell/launcher/datalinks.h"
#include "shell/launcher/failure.h"
#include "shell/launcher/installation.h"
#include "shell/launcher/playerdirectory.h"

int main(int argc, char* argv[])
{
    using namespace tarv::launcher;
    const Installation installation = locateInstallation();
    const PlayerDirectory player = openPlayerDirectory();
    refreshDataLinks(player, installation);
    // The game opens its data files by bare name.
    if (::fchdir(player.descriptor) != 0) {
        const int error = errno;
        fail("in das Spielerverzeichnis " + player.path + " kann nicht gewechselt werden", error);
    }

    std::string program = installation.programDirectory + "/tarv";
    std::vector<char*> arguments{program.data()};
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    ::execv(program.c_str(), arguments.data());
    const int error = errno;
    fail(program + " kann nicht gestartet werden", error);
}
