#pragma once

namespace tarv::launcher {

struct Installation;
struct PlayerDirectory;

// The game opens its sounds, clips and help by bare name in the player's
// directory: gives it a link to each installed one and removes the links
// there that lead nowhere. A file of the player's own (anything but a link)
// is never touched.
void refreshDataLinks(const PlayerDirectory& player, const Installation& installation);

} // namespace tarv::launcher
