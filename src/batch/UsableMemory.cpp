/*
 * Starts from the physical memory in bytes and lowers it to the smaller of the soft limits on
 * address space and data; an unlimited or unreadable limit changes nothing.
 */
#include "batch/UsableMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace vyk {

uint64_t UsableMemory() {
    uint64_t usable =
        static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            usable = std::min<uint64_t>(usable, limit.rlim_cur);
    }
    return usable;
}

}  // namespace vyk
