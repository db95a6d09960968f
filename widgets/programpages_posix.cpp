/*
 * Shrinks the range inward to page borders, then advises the kernel to drop those pages.
 */
#include "widgets/programpages.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace tarv {

void releaseProgramPages(const void* begin, const void* end)
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / page * page;
    // With 4096-byte pages, 5000 to 6000 gives first 8192 and last 4096; the unsigned length would
    // wrap.
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

} // namespace tarv
