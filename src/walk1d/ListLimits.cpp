/*
 * Holds the memory bound for lists and the size bound for copied text, each replaceable by a
 * nonzero override.
 */
#include "walk1d/ListLimits.h"

#include <unistd.h>

#include <cstdint>

namespace vyk {

namespace {

constexpr size_t kCopyTextLimit = size_t{1} << 30;
// Where the machine does not tell its memory, the budget of a small one.
constexpr uint64_t kAssumedPhysicalMemory = uint64_t{4} << 30;

// Zero means that no override is set, so zero cannot serve as a bound.
size_t budgetSet = 0;
size_t copyLimitSet = 0;

uint64_t PhysicalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return kAssumedPhysicalMemory;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

}  // namespace

size_t ListMemoryBudget() {
    if (budgetSet != 0)
        return budgetSet;
    // Computed once, on the first call without an override; 8 GiB of memory gives 2 GiB.
    static const size_t budget = static_cast<size_t>(PhysicalMemory() / 4);
    return budget;
}

size_t CopyTextLimit() {
    return copyLimitSet != 0 ? copyLimitSet : kCopyTextLimit;
}

void SetListMemoryBudget(size_t bytes) {
    budgetSet = bytes;
}

void SetCopyTextLimit(size_t bytes) {
    copyLimitSet = bytes;
}

}  // namespace vyk
