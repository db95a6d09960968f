#pragma once

#include <optional>
#include <string>

namespace tarv {

// The two questions of a highscore entry, both modal. Texts are UTF-8.
class NameDialogs {
public:
    virtual ~NameDialogs() = default;
    // The input dialog, its field starting as `proposal`: the text confirmed
    // with "OK", or nothing when the player cancelled or closed it.
    virtual std::optional<std::string> askName(const std::string& proposal) = 0;
    // The confirmation box: true only for "&Ja".
    virtual bool confirm(const std::string& text) = 0;
};

} // namespace tarv
