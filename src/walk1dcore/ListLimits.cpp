#include "walk1dcore/ListLimits.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/ProcessMemory.h"

namespace vyk::walk1dcore {

namespace {

// A quarter of the room stays for the program itself: its windows, charts and Qt's own memory
// grow after the budget is taken.
constexpr uint64_t kProgramShareDivisor = 4;
// The text, its UTF-16 copy of twice the size and the clipboard's copy are held at once.
constexpr uint64_t kCopyPeakPerTextByte = 4;
constexpr size_t kCopyTextCeiling = size_t{1} << 30;

size_t budgetSet = 0;
size_t copyLimitSet = 0;

std::vector<const ListMemoryShare*>& Shares() {
    static std::vector<const ListMemoryShare*> shares;
    return shares;
}

uint64_t ProgramShareOf(uint64_t room) {
    return room / kProgramShareDivisor;
}

// The room the budget is taken from, measured once, before any list holds memory.
uint64_t FirstRoom() {
    static const uint64_t room = core::ProcessMemoryRoom();
    return room;
}

size_t ListBudgetOf(uint64_t room) {
    return static_cast<size_t>((room - ProgramShareOf(room)) / 2);
}

}  // namespace

size_t ListMemoryBudget() {
    return budgetSet != 0 ? budgetSet : ListBudgetOf(FirstRoom());
}

size_t CopyTextLimit() {
    if (copyLimitSet != 0)
        return copyLimitSet;
    // What is free now, the lists already counted; the program's share stays untouched.
    const uint64_t room = core::ProcessMemoryRoom();
    const uint64_t programShare = ProgramShareOf(FirstRoom());
    const uint64_t forCopy = room > programShare ? room - programShare : 0;
    return static_cast<size_t>(std::min<uint64_t>(forCopy / kCopyPeakPerTextByte, kCopyTextCeiling));
}

ListMemoryShare::ListMemoryShare(std::function<size_t()> bytesHeld) : bytesHeld_(std::move(bytesHeld)) {
    Shares().push_back(this);
}

ListMemoryShare::~ListMemoryShare() {
    std::erase(Shares(), this);
}

bool ListMemoryShare::AllowsGrowth(size_t bytesAfterPush) const {
    const size_t budget = ListMemoryBudget();
    size_t others = 0;
    for (const ListMemoryShare* share : Shares())
        if (share != this)
            others += share->BytesHeld();
    return others <= budget && bytesAfterPush <= budget - others;
}

void SetListMemoryBudget(size_t bytes) {
    budgetSet = bytes;
}

void SetCopyTextLimit(size_t bytes) {
    copyLimitSet = bytes;
}

}  // namespace vyk::walk1dcore
