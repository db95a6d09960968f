#pragma once

#include <filesystem>

namespace tarv {

// Readies the working directory, in which the game opens its sounds, clips
// and help by bare name, and gives the directory of this player's highscore
// list: empty for the working directory itself.
std::filesystem::path preparePlayerFiles();

} // namespace tarv
