#pragma once

#include <QString>

class QWidget;

namespace tarv {

// What screen readers learn of the board's pictures and counters. Pictures
// have no text of their own, so each gets a name and, where it shows
// something that changes, a value (a cell's colour, a counter's number).
// Reading the interfaces needs installBoardAccessibility() once.
void installBoardAccessibility();

// Sets the value that the accessibility interface of `w` reports and tells
// listening screen readers of the change.
void setAccessibleValue(QWidget* w, const QString& value);

// A cell whose piece is picked up says so after its colour in its
// description, and listening screen readers are told.
void setAccessiblePickedUp(QWidget* cell, bool pickedUp);

} // namespace tarv
