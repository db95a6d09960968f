#include "widgets/programpages.h"

#include <cstdint>

#include <windows.h>

namespace tarv {

void releaseProgramPages(const void* begin, const void* end)
{
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    const auto page = static_cast<std::uintptr_t>(system.dwPageSize);
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / page * page;
    // Unlocking pages that were never locked takes them out of the working
    // set; the call says so with ERROR_NOT_LOCKED, which is what is wanted.
    if (last > first)
        ::VirtualUnlock(reinterpret_cast<void*>(first), last - first);
}

} // namespace tarv
