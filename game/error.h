#pragma once

#include <stdexcept>
#include <string>

namespace tarv {

// An error the player is told about: what() is the German text (UTF-8) of the
// error box. Game code never catches it; the top of the event loop does.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tarv
