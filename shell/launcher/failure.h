#pragma once

#include <string_view>

namespace tarv::launcher {

// Ends the launcher with exit status 1 and one line on standard error:
// "tarv: WHAT", followed by the system's reason when `error` is an errno.
[[noreturn]] void fail(std::string_view what, int error = 0);

} // namespace tarv::launcher
