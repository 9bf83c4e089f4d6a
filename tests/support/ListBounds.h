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
        walk1dcore::SetListMemoryBudget(memoryBudget);
        walk1dcore::SetCopyTextLimit(copyLimit);
    }
    ~ScopedListBounds() {
        walk1dcore::SetListMemoryBudget(0);
        walk1dcore::SetCopyTextLimit(0);
    }
};

// The built-in German text of a key of the section "Extras".
inline QString GermanExtra(const char* key) {
    return QString::fromUtf8(core::GermanDefault("Extras", key));
}

}  // namespace vyk::test
