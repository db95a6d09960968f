#pragma once

// What the player reads when a sound cannot be opened (UTF-8).
namespace tarv::soundtext {

inline constexpr char FileUnreadable[] = "Die Klangdatei fehlt oder kann nicht gelesen werden.";
inline constexpr char NotPlayable[] = "Die Klangdatei ist keine abspielbare WAV-Datei.";
inline constexpr char NoDevice[] = "Es ist kein Audioausgabegerät vorhanden.";
inline constexpr char Unknown[] = "Unbekannter Fehlercode";

} // namespace tarv::soundtext
