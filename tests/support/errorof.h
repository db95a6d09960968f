#pragma once

// The text of an error, for tests that check what the player would read.

#include <string>

#include "game/error.h"

namespace tarv::test {

// The text of the tarv::Error the action raises, or "no error".
inline std::string errorOf(auto&& action)
{
    try {
        action();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace tarv::test
