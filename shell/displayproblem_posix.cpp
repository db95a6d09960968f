/*
 * Sorts the display variables of the systems Qt may have tried into set and unset ones, then words
 * the line by which list has entries; a set display outranks an unset one, because there Qt had
 * something to open.
 */
#include "shell/displayproblem.h"

#include <cstdlib>
#include <vector>

namespace tarv {

// X11 names its display in DISPLAY, Wayland in WAYLAND_DISPLAY; without a
// platform asked for, Qt tries the one or the other.
std::string displayProblem(const std::string& platform)
{
    struct System {
        const char* variable;
        const char* platform;
    };
    // A substring is enough, so "wayland;xcb" counts for both systems and "wayland-egl" for
    // Wayland. With "offscreen" neither counts, both lists stay empty and the message names the
    // platform itself.
    const auto tried = [&](const System& s) { return platform.empty() || platform.find(s.platform) != std::string::npos; };
    std::vector<std::string> named;
    std::vector<std::string> unset;
    for (const System& s : {System{"DISPLAY", "xcb"}, System{"WAYLAND_DISPLAY", "wayland"}}) {
        if (!tried(s))
            continue;
        const char* value = std::getenv(s.variable);
        if (value != nullptr && value[0] != '\0')
            named.push_back(std::string("„") + value + "“ (" + s.variable + ")");
        else
            unset.push_back(s.variable);
    }
    if (named.empty() && unset.empty())
        return "tarv: die Qt-Plattform „" + platform + "“ lässt sich nicht starten";
    if (named.empty())
        return unset.size() == 1 ? "tarv: kein Bildschirm: " + unset[0] + " ist nicht gesetzt"
                                 : "tarv: kein Bildschirm: weder " + unset[0] + " noch " + unset[1] + " ist gesetzt";
    return named.size() == 1 ? "tarv: der Bildschirm " + named[0] + " lässt sich nicht öffnen"
                             : "tarv: weder der Bildschirm " + named[0] + " noch " + named[1] + " lässt sich öffnen";
}

} // namespace tarv
