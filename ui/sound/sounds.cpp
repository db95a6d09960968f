/*
 * Plays one sound at a time through output_, with deviceOpen_ recording whether a close is still
 * owed.
 */
#include "ui/sound/sounds.h"

#include <array>

#include "ui/sound/wavsound.h"

namespace tarv {
namespace {

constexpr std::array<const char*, 6> FileOfKind = {
    "Change.wav", "Select.wav", "Turn.wav", "undo.wav", "victory.wav", "hoppla.wav",
};

} // namespace

Sounds::Sounds(std::function<bool()> switchOn, std::unique_ptr<AudioOutput> output)
    : switchOn_(std::move(switchOn)), output_(std::move(output))
{
}

Sounds::~Sounds()
{
    if (deviceOpen_)
        output_->close();
}

void Sounds::Krach(unsigned kind, bool play)
{
    // With the switch off, a sound already playing is not cut off.
    if (!switchOn_())
        return;
    // Any other kind keeps the previous fileName_.
    if (kind >= 1 && kind <= FileOfKind.size())
        fileName_ = QString::fromLatin1(FileOfKind[kind - 1]);
    if (deviceOpen_) {
        output_->close();
        // Cleared before loadWav and open, as either may throw and leave nothing to close.
        deviceOpen_ = false;
    }
    output_->open(loadWav(fileName_));
    deviceOpen_ = true;
    if (play)
        output_->start();
}

} // namespace tarv
