#pragma once

#include <optional>
#include <string>

namespace tarv {

// The two questions of a highscore entry, both modal. Texts are UTF-8.
class NameDialogs {
public:
    virtual ~NameDialogs() = default;
    // The input dialog, its field starting as `proposal`: the text confirmed
    // with "OK", or nothing when the player cancelled or closed it. When the
    // application quits while it is open, the text in the field at that moment.
    virtual std::optional<std::string> askName(const std::string& proposal) = 0;
    // The confirmation box: true only for "&Ja".
    virtual bool confirm(const std::string& text) = 0;
    // True when the last dialog came back without any answer because the
    // application is quitting; every later one would do the same at once.
    virtual bool quitting() const { return false; }
};

} // namespace tarv
