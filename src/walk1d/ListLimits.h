#pragma once

#include <cstddef>

namespace vyk {

// The bounds of the lists that windows 1.1 to 1.3 fill. A run stops before its list would hold
// more memory than the budget, a quarter of the machine's physical memory, so that the program
// and the machine stay usable; a copy refuses a text longer than 1 GB instead of building it.
size_t ListMemoryBudget();
size_t CopyTextLimit();

// Tests set small bounds; 0 gives back the program's own.
void SetListMemoryBudget(size_t bytes);
void SetCopyTextLimit(size_t bytes);

}  // namespace vyk
