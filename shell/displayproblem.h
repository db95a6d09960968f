#pragma once

#include <string>

namespace tarv {

// The line for the player when Qt found no display to show on, naming what it
// looked for: the platform asked for on the command line or by
// QT_QPA_PLATFORM (empty when Qt chose), or the system's own way of naming
// its displays. German, with no line end.
std::string displayProblem(const std::string& platform);

} // namespace tarv
