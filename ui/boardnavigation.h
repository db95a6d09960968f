#pragma once

#include <vector>

#include <QPoint>

namespace tarv {

enum class Heading { Up, Down, Left, Right };

// Where an arrow key leads on the board, given the centres of the elements
// that can take the focus frame: the next element straight in the arrow's
// direction (same column for Up and Down, same row for Left and Right); where
// there is none, the nearest one diagonally that way; at the edge the frame
// stays. Returns an index into `centres`.
int nextPlace(const std::vector<QPoint>& centres, int from, Heading heading);

} // namespace tarv
