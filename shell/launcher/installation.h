#pragma once

#include <string>

namespace tarv::launcher {

struct Installation {
    std::string programDirectory; // the game, its sound module and clips
    std::string dataDirectory;    // sounds and help
};

// The installation this launcher belongs to, found from its own place, so
// that any prefix works and an installed tree can be moved.
Installation locateInstallation();

} // namespace tarv::launcher
