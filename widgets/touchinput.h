#pragma once

class QEvent;

namespace tarv {

// A finger on a touch screen or a pen, whether Qt hands it over as a touch
// event or as a mouse event made from one. Told by the device and the
// event's source, never by timing: a mouse, a touchpad or a trackball is
// no touch, however long its button stays down.
bool isTouchInput(const QEvent* event);

// A pointer the player moves on the screen: a mouse, touchpad or trackball.
bool isMouseInput(const QEvent* event);

} // namespace tarv
