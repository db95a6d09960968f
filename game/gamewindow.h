#pragma once

#include <string>

namespace tarv {

enum class Difficulty { Leicht, Mittel, Schwer };
enum class MoveKind { Swap, Rotation };
enum class Counter { Zug, Pkt, Durch };

// Screen cursor numbers.
namespace cursor {
inline constexpr int Default = 0;
inline constexpr int Hourglass = -11;
inline constexpr int Rotate = 1;    // crRotate
inline constexpr int MovePiece = 2; // crMovePiece
} // namespace cursor

// Sound kinds of Krach.
namespace sound {
inline constexpr unsigned Change = 1;
inline constexpr unsigned Select = 2;
inline constexpr unsigned Turn = 3;
inline constexpr unsigned Undo = 4;
inline constexpr unsigned Victory = 5;
inline constexpr unsigned Hoppla = 6;
} // namespace sound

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

// Offers a final score to the highscore list.
class ScoreKeeper {
public:
    virtual ~ScoreKeeper() = default;
    virtual void Checkscore(int points) = 0;
};

} // namespace tarv
