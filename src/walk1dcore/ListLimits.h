#pragma once

#include <cstddef>
#include <functional>

namespace vyk::walk1dcore {

// The lists that windows 1.1 to 1.3 fill share one memory budget, taken from the memory the
// process may still take when it is first asked for (ProcessMemoryRoom): a quarter of that stays
// for the program itself, half of the rest is the budget of the lists together, and the other
// half stays free for the text of a copy. A run stops before the lists would pass the budget.
size_t ListMemoryBudget();

// The longest text a copy may build now: a copy holds its text, Qt's UTF-16 copy of it and the
// clipboard's own at once, so it needs the room of four times its text beside the program's
// share; a text beyond 1 GB is refused in any case.
size_t CopyTextLimit();

// One window's part in the budget: the lists of the other windows count against it too.
class ListMemoryShare {
  public:
    // bytesHeld gives the memory the window's list holds now.
    explicit ListMemoryShare(std::function<size_t()> bytesHeld);
    ~ListMemoryShare();
    ListMemoryShare(const ListMemoryShare&) = delete;
    ListMemoryShare& operator=(const ListMemoryShare&) = delete;

    // True when the list may grow from bytesHeld to bytesAfterPush: all lists stay within the
    // budget. A push within the memory the list holds is always allowed and costs nothing.
    bool Allows(size_t bytesHeld, size_t bytesAfterPush) const {
        return bytesAfterPush <= bytesHeld || AllowsGrowth(bytesAfterPush);
    }
    size_t BytesHeld() const { return bytesHeld_(); }

  private:
    bool AllowsGrowth(size_t bytesAfterPush) const;

    std::function<size_t()> bytesHeld_;
};

// True when one more value may go into the list: within the budget that share keeps, or always
// when there is no share (the batch, which keeps no list on screen).
template <typename List>
bool MayPush(const ListMemoryShare* share, const List& list) {
    return !share || share->Allows(list.BytesHeld(), list.BytesAfterPush());
}

// Tests set small bounds; 0 gives back the program's own.
void SetListMemoryBudget(size_t bytes);
void SetCopyTextLimit(size_t bytes);

}  // namespace vyk::walk1dcore
