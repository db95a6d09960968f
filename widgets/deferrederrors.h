#pragma once

#include <optional>
#include <string>

// Errors of feedback (a sound, a clip) that must not cut the running handler
// short. They wait until the application has finished the event being
// handled, then each shows in its own box, oldest first: an error in a
// "Fehler" box, a warning in a "Warnung" box. Texts are UTF-8, as in
// tarv::Error.
namespace tarv::deferredErrors {

enum class Severity { Error, Warning };

struct Deferred {
    Severity severity;
    std::string text;
};

void add(std::string text, Severity severity = Severity::Error);
// The oldest waiting one, taken off the list; nothing when none waits.
std::optional<Deferred> takeOldest() noexcept;

} // namespace tarv::deferredErrors
