#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "ui/sound/audiooutput.h"

namespace tarv {

// The main window's sound effects (Krach). One sound at a time: every request
// closes the previous one, so a sound still playing is cut off.
class Sounds {
public:
    // switchOn reads the menu's sound switch at every request.
    explicit Sounds(std::function<bool()> switchOn,
                    std::unique_ptr<AudioOutput> output = makeSystemAudioOutput());
    ~Sounds();
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // Kinds 1 to 6 (tarv::sound); the file is opened by bare name from the
    // current directory. Throws tarv::Error with a soundtext when it cannot be
    // opened; never waits for the sound to play.
    void Krach(unsigned kind, bool play);

private:
    std::function<bool()> switchOn_;
    std::unique_ptr<AudioOutput> output_;
    QString fileName_;
    bool deviceOpen_ = false;
};

} // namespace tarv
