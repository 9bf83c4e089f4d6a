#include "walk1dcore/ListLimits.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "support/AddressSpaceLimit.h"

namespace vyk::walk1dcore {
namespace {

class ListLimitsTest : public testing::Test {
  protected:
    void TearDown() override { SetListMemoryBudget(0); }
};

TEST_F(ListLimitsTest, ListsOfAllWindowsShareOneBudget) {
    SetListMemoryBudget(100);
    size_t heldA = 60;
    size_t heldB = 0;
    const ListMemoryShare a([&] { return heldA; });
    auto b = std::make_unique<ListMemoryShare>([&] { return heldB; });
    EXPECT_TRUE(b->Allows(0, 40));
    EXPECT_FALSE(b->Allows(0, 41));
    // A push within what a list holds takes no memory, also beyond the budget.
    heldB = 120;
    EXPECT_TRUE(b->Allows(120, 120));
    EXPECT_FALSE(a.Allows(60, 61));
    // A list that is emptied, or whose window is gone, leaves its part to the others.
    heldA = 0;
    EXPECT_FALSE(b->Allows(120, 121));
    EXPECT_TRUE(b->Allows(0, 100));
    b.reset();
    EXPECT_TRUE(a.Allows(0, 100));
    EXPECT_FALSE(a.Allows(0, 101));
}

// Under an address-space limit (as `prlimit --as` sets it), the lists filled to their budget
// and the peak of a copy allowed then fit the limit together. Measured in a child process: the
// budget is taken once per process.
TEST_F(ListLimitsTest, BudgetAndCopyFitAnAddressSpaceLimit) {
    if (!test::kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    constexpr size_t kMore = size_t{256} << 20;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const test::ScopedAddressSpaceLimit limit(kMore);
        size_t figures[2] = {ListMemoryBudget(), 0};
        const std::vector<char> fullLists(figures[0], 1);
        figures[1] = CopyTextLimit();
        const bool written = write(pipeEnds[1], figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    size_t figures[2] = {};
    const bool read = ::read(pipeEnds[0], figures, sizeof figures) == sizeof figures;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(read && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto [budget, copyLimit] = figures;
    EXPECT_GT(budget, kMore / 4);
    EXPECT_GT(copyLimit, kMore / 32);
    EXPECT_LE(budget + 4 * copyLimit, kMore);
}

}  // namespace
}  // namespace vyk::walk1dcore
