#pragma once

class QWidget;

namespace tarv {

// Moves a window, at its current size, to the middle of the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace tarv
