#pragma once

namespace tarv {

// The two kinds of move, alternating by the parity of the moves left.
enum class MoveKind { Swap, Rotation };

} // namespace tarv
