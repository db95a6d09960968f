/*
 * Keeps error texts in a queue that add fills at the back and takeOldest empties from the front.
 */
#include "widgets/deferrederrors.h"

#include <deque>

namespace tarv::deferredErrors {
namespace {

std::deque<std::string>& waiting()
{
    static std::deque<std::string> queue;
    return queue;
}

} // namespace

void add(std::string text) { waiting().push_back(std::move(text)); }

std::optional<std::string> takeOldest() noexcept
{
    // front() on an empty deque is undefined, so this comes first.
    if (waiting().empty())
        return std::nullopt;
    std::string text = std::move(waiting().front());
    waiting().pop_front();
    return text;
}

} // namespace tarv::deferredErrors
