#pragma once

#include <string>

namespace tarv::launcher {

struct PlayerDirectory {
    std::string path;
    int descriptor; // open, closed on exec
};

// $XDG_DATA_HOME/tarv, or ~/.local/share/tarv when XDG_DATA_HOME is unset or
// relative (the XDG rules call a relative one invalid); made when missing.
PlayerDirectory openPlayerDirectory();

} // namespace tarv::launcher
