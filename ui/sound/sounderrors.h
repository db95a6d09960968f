#pragma once

#include "game/error.h"

// What the player reads when a sound cannot be opened (UTF-8).
namespace tarv::soundtext {

inline constexpr char FileUnreadable[] = "Die Klangdatei fehlt oder kann nicht gelesen werden.";
inline constexpr char NotPlayable[] = "Die Klangdatei ist keine abspielbare WAV-Datei.";
inline constexpr char NoDevice[] = "Es ist kein Audioausgabegerät vorhanden.";
inline constexpr char Unknown[] = "Unbekannter Fehlercode";
// The warning once the window has switched the sound off for want of a device.
inline constexpr char SwitchedOff[] = "Es wurde keine Tonausgabe gefunden. Die Soundeffekte sind jetzt ausgeschaltet; "
                                      "Sie können sie im Menü „Optionen“ unter „Soundeffekte“ wieder einschalten.";

} // namespace tarv::soundtext

namespace tarv {

// There is no output device at all, whatever the sound: unlike a bad file,
// asking again with the next sound does not help.
class NoAudioDevice : public Error {
public:
    NoAudioDevice() : Error(soundtext::NoDevice) {}
};

} // namespace tarv
