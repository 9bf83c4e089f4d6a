#pragma once

#include <cstdint>

namespace vyk {

// The memory this process can use at most: the machine's physical memory, or less when a limit
// of the process's address space or data says so.
uint64_t UsableMemory();

}  // namespace vyk
