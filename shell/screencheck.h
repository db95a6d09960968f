#pragma once

class QSize;
class QWidget;

namespace tarv {

// The smallest screen the game fits on: its 640 by 480 window with frame and menu.
inline constexpr int MinimumScreenWidth = 800;
inline constexpr int MinimumScreenHeight = 600;

// True when a screen of that size (in the device-independent pixels the
// windows are laid out in) is large enough. Otherwise shows the error box
// that asks for a larger resolution and returns false: the program should end.
bool checkScreenSize(const QSize& primaryScreenSize, QWidget* parent = nullptr);

// checkScreenSize for the primary screen.
bool checkPrimaryScreen();

} // namespace tarv
