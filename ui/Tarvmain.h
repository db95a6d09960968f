#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>

#include "game/boarddisplay.h"
#include "game/gamewindow.h"
#include "game/onebased.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;

namespace tarv {
class Animate;
class BevelPanel;
class BoardFocus;
class ClipRequests;
class Sounds;
class FlatPictureButton;
class HeldPiece;
class PictureBox;

// The main window: the board picture with its cells, targets and rotors, the
// counters, the animation area, the continue button and the menu.
//
// Every component carries its name as objectName. The game drives the window
// through the methods below; the window reports input through its signals and
// leaves all decisions to whoever listens.
class TForm1 : public QMainWindow, public BoardDisplay, public GameWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Board display.
    void ShowCell(int cell, PieceColor color) override;
    void ShowTargets(const Targets& targetColor) override;
    bool CellIsEmpty(int cell) const override;

    // The rest of the window as the game drives it.
    void ShowCounter(Counter counter, int value) override;
    void SetWeiterVisible(bool visible) override;
    bool WeiterVisible() const override;
    void SetUndoEnabled(bool enabled) override;
    bool UndoEnabled() const override;
    bool DifficultyChecked(Difficulty d) const override;
    void CheckDifficulty(Difficulty d) override;
    void SetScreenCursor(int number) override;
    int ScreenCursor() const override;
    void ShowMessage(const std::string& text) override;
    void InformationBox(const std::string& text) override;
    bool WarningYesNo(const std::string& text) override;
    bool ConfirmationYesNo(const std::string& text) override;

    // Sounds under the menu's switch, and the clips of the animation area.
    // None of them throws: an error waits until the running handler is done.
    // With no audio device the switch goes off, so the player is told once.
    void Krach(unsigned kind, bool play) override;
    void XY() override;
    void Z() override;
    void Bereit() override;
    void Geloest() override;
    void Hoppla() override;
    void SelectClip(const std::string& fileName) override;
    Animate* animate() const { return animate1_; }

    // Holds the client area at the size of the background picture.
    void FormResize();

    // Run each time the window becomes the active window.
    std::function<void()> onActivate;
    // Asked before the window closes; false keeps it open.
    std::function<bool()> onCloseRequest;

    // The menu. Checks of the difficulty items change only through CheckDifficulty.
    QMenuBar* MainMenu1;
    QMenu* Spiel1;
    QAction* Neu1;
    QAction* Highscoreanzeigen1;
    QAction* N1;
    QAction* Beenden1;
    QMenu* Optionen1;
    QAction* Zugzurcknehmen1;
    QMenu* Schwierigkeitsgrad1;
    QAction* Leicht50Zge1;
    QAction* Mittel40Zge1;
    QAction* Schwer30Zge1;
    QAction* N3;
    QAction* Soundeffekte1;
    QAction* Farbsymbole1;
    QMenu* Hilfe1;
    QAction* Hilfe2;
    QAction* N4;
    QAction* Programminfo1;

signals:
    // The left button clicked cell picture p<tag>.
    void cellClicked(int tag);
    // A mouse button came up over rotor picture t<tag>; a tap stands for the
    // left button, a long press of a finger or pen for the right one.
    void rotorReleased(int tag, Qt::MouseButton button);
    void weiterClicked();
    // A difficulty item was chosen; its check has not changed.
    void difficultyClicked(Difficulty d);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createComponents();
    void nameComponents();
    void createMenu();
    void loadPictures();
    void loadHolderPictures();
    void setHolderPictures();
    void Farbsymbole1Click();
    void p1Click(const PictureBox* sender);
    void t1MouseUp(const PictureBox* sender, Qt::MouseButton button);
    bool boardKey(const QKeyEvent* event);
    void pressFocused(PictureBox* element, bool shift);
    void difficultyItemClick(Difficulty d);
    QAction* difficultyItem(Difficulty d) const;
    Sounds& sounds();

    QWidget* client_ = nullptr;
    PictureBox* background_ = nullptr;
    PictureBox* logo_ = nullptr;
    OneBased<PictureBox*, CellCount> cells_{};
    OneBased<PictureBox*, GroupCount> targets_{};
    OneBased<PictureBox*, RotorCount> rotors_{};
    // Index 0 is leer, then the colours in PieceColor order.
    PictureBox* pieceHolders_[ColorCount + 1] = {};
    OneBased<PictureBox*, ColorCount> targetHolders_{};
    // What the cells and targets were last told to show, to draw them again
    // when the colour symbols are switched.
    OneBased<PieceColor, CellCount> shownCells_{};
    OneBased<PieceColor, GroupCount> shownTargets_{};
    BevelPanel* zug_ = nullptr;
    BevelPanel* pkt_ = nullptr;
    BevelPanel* durch_ = nullptr;
    BevelPanel* animationFrame_ = nullptr;
    Animate* animate1_ = nullptr;
    std::unique_ptr<ClipRequests> clips_;
    std::unique_ptr<Sounds> sounds_;
    FlatPictureButton* bweiter_ = nullptr;
    BoardFocus* focus_ = nullptr;
    HeldPiece* held_ = nullptr;
    QActionGroup* difficulties_ = nullptr;
    Difficulty checkedDifficulty_ = Difficulty::Leicht;
    bool placed_ = false;
    bool holdersLoaded_ = false;
};

} // namespace tarv
