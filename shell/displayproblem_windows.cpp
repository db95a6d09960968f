#include "shell/displayproblem.h"

namespace tarv {

// Windows always has its desktop: only a platform asked for can be missing.
std::string displayProblem(const std::string& platform)
{
    return "tarv: die Qt-Plattform „" + (platform.empty() ? std::string("windows") : platform) +
           "“ lässt sich nicht starten";
}

} // namespace tarv
