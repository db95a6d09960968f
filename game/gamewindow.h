#pragma once

#include <string>

#include "game/counter.h"
#include "game/difficulty.h"

namespace tarv {

// Everything of the main window that the game flow drives, besides the board.
// Texts are UTF-8. Any call may throw tarv::Error; the game lets it pass.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    // Writes the value as decimal text into zug, pkt or durch.
    virtual void ShowCounter(Counter counter, int value) = 0;

    virtual void SetWeiterVisible(bool visible) = 0;
    virtual bool WeiterVisible() const = 0;
    virtual void SetUndoEnabled(bool enabled) = 0;
    virtual bool UndoEnabled() const = 0;

    // The three radio items of the difficulty menu; checking one unchecks the others.
    virtual bool DifficultyChecked(Difficulty d) const = 0;
    virtual void CheckDifficulty(Difficulty d) = 0;

    virtual void SetScreenCursor(int number) = 0;
    virtual int ScreenCursor() const = 0;

    virtual void Krach(unsigned kind, bool play) = 0;
    virtual void XY() = 0;
    virtual void Z() = 0;
    virtual void Bereit() = 0;
    virtual void Geloest() = 0;
    virtual void Hoppla() = 0;
    // Selects the clip of that name in the program's directory, still on its first frame.
    virtual void SelectClip(const std::string& fileName) = 0;

    virtual void ShowMessage(const std::string& text) = 0;      // plain box, OK
    virtual void InformationBox(const std::string& text) = 0;   // "Information", OK
    virtual bool WarningYesNo(const std::string& text) = 0;     // "Warnung", true on "&Ja"
    virtual bool ConfirmationYesNo(const std::string& text) = 0; // "Bestätigen", true on "&Ja"
};

} // namespace tarv
