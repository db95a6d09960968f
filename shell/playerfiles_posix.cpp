#include "shell/playerfiles.h"

namespace tarv {

// The launcher has made the player's directory, with links to the data
// files, and started the game in it.
std::filesystem::path preparePlayerFiles() { return {}; }

} // namespace tarv
