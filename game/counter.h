#pragma once

namespace tarv {

// The three counters of the main window: moves left, points, passes.
enum class Counter { Zug, Pkt, Durch };

} // namespace tarv
