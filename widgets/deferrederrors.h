#pragma once

#include <optional>
#include <string>

// Errors of feedback (a sound, a clip) that must not cut the running handler
// short. They wait until the application has finished the event being
// handled, then each shows in its own "Fehler" box, oldest first. Texts are
// UTF-8, as in tarv::Error.
namespace tarv::deferredErrors {

void add(std::string text);
// The oldest waiting error, taken off the list; nothing when none waits.
std::optional<std::string> takeOldest() noexcept;

} // namespace tarv::deferredErrors
