/*
 * Keeps the waiting messages in one queue: new ones join at the back, and the front one leaves
 * first.
 */
#include "widgets/deferrederrors.h"

#include <deque>

namespace tarv::deferredErrors {
namespace {

std::deque<Deferred>& waiting()
{
    static std::deque<Deferred> queue;
    return queue;
}

} // namespace

void add(std::string text, Severity severity) { waiting().push_back({severity, std::move(text)}); }

std::optional<Deferred> takeOldest() noexcept
{
    if (waiting().empty())
        return std::nullopt;
    // Moved out first, since pop_front() destroys the element.
    Deferred deferred = std::move(waiting().front());
    waiting().pop_front();
    return deferred;
}

} // namespace tarv::deferredErrors
