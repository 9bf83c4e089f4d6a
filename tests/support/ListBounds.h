#pragma once

#include <QString>
#include <cstddef>

#include "core/GermanTexts.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::test {

// Small bounds for the lists of windows 1.1 to 1.3 while it exists; 0 keeps the program's own.
class ScopedListBounds {
  public:
    ScopedListBounds(size_t memoryBudget, size_t copyLimit) {
        SetListMemoryBudget(memoryBudget);
        SetCopyTextLimit(copyLimit);
    }
    ~ScopedListBounds() {
        SetListMemoryBudget(0);
        SetCopyTextLimit(0);
    }
};

// The built-in German text of a key of the section "Extras".
inline QString GermanExtra(const char* key) {
    return QString::fromUtf8(GermanDefault("Extras", key));
}

}  // namespace vyk::test
