#pragma once

class QEvent;

namespace tarv {

// Which pointing device an input event comes from, whether Qt hands it over
// as a touch or tablet event or as a mouse event made from one. Told by the
// device and the event's source, never by timing: a mouse, a touchpad or a
// trackball is a mouse, however long its button stays down.
enum class InputKind {
    Other,  // no pointer's input, or a touchpad's raw fingers
    Mouse,  // moves the pointer on the screen
    Pen,    // also moves the pointer, but has no right button at hand
    Finger, // a touch screen: no pointer stands where it lifts
};

InputKind inputKind(const QEvent* event);

} // namespace tarv
