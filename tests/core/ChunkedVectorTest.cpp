#include "core/ChunkedVector.h"

#include <gtest/gtest.h>

namespace vyk {
namespace {

TEST(ChunkedVectorTest, KeepsEveryValueAcrossChunks) {
    ChunkedVector<int32_t> values;
    constexpr int32_t kCount = 200000;  // three chunks and part of a fourth
    for (int32_t i = 0; i < kCount; ++i)
        values.push_back(i * 7 - 5);
    ASSERT_EQ(values.size(), size_t{kCount});
    for (int32_t i : {0, 65535, 65536, 131072, kCount - 1})
        EXPECT_EQ(values[i], i * 7 - 5) << i;
    values.clear();
    EXPECT_TRUE(values.empty());
    values.push_back(3);
    EXPECT_EQ(values[0], 3);
}

TEST(StepBitsTest, KeepsEveryStepAcrossWords) {
    StepBits steps;
    std::vector<int32_t> expected;
    for (int i = 0; i < 64 * 70 + 5; ++i) {
        const int32_t step = (i * 2654435761u >> 7) % 3 == 0 ? 1 : -1;
        expected.push_back(step);
        steps.push_back(step);
        // The steps of a word not yet full read back too.
        ASSERT_EQ(steps[i], step) << i;
    }
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(steps[i], expected[i]) << i;
    steps.clear();
    EXPECT_EQ(steps.size(), 0u);
    steps.push_back(-1);
    EXPECT_EQ(steps[0], -1);
}

}  // namespace
}  // namespace vyk
