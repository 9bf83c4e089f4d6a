#include "walk1dcore/EndPointRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "core/Numbers.h"
#include "support/RunSlices.h"
#include "walk1dcore/EndPointsBatch.h"
#include "walk1dcore/ListLimits.h"
#include "walk1dcore/WalkTables.h"

namespace vyk::test {
namespace {

// The end points of `walks` walks of `steps` ±1 steps drawn one after another from kRunState.
std::vector<int64_t> ReferenceEndPoints(int32_t walks, int32_t steps) {
    core::RandomGenerator reference;
    reference.SetState(kRunState);
    std::vector<int64_t> ends;
    for (int32_t w = 0; w < walks; ++w) {
        int64_t sum = 0;
        for (int32_t s = 0; s < steps; ++s)
            sum += reference.RandomStep(-1, false);
        ends.push_back(sum);
    }
    return ends;
}

struct EndPointCase {
    const char* name;
    int32_t walks;
    int32_t steps;
    int64_t budget;
};

// Window 1.1's end points are those of successive walks, in whatever slices the run is done; a
// hand-over point follows every step, or every walk when walks have no steps.
TEST(EndPointRunTest, EndPointsAreThoseOfSuccessiveWalks) {
    const EndPointCase cases[] = {{"one call", 6, 10, kWholeRun},
                                  {"a point a call", 6, 10, 1},
                                  {"slices of seven", 6, 10, 7},
                                  {"odd steps", 5, 7, 3},
                                  {"no walks", 0, 10, 1},
                                  {"walks without steps", 4, 0, 1},
                                  {"a negative step count", 3, -2, 1}};
    for (const EndPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        core::CompactIntegers endPoints;
        walk1dcore::EndPointRun run(generator, c.walks, c.steps, endPoints);
        const std::vector<int64_t> passed = RunInSlices(run, c.budget);
        const int32_t steps = std::max(c.steps, 0);
        EXPECT_EQ(Values(endPoints), ReferenceEndPoints(c.walks, steps)) << c.name;
        EXPECT_EQ(run.WalksDone(), c.walks) << c.name;
        EXPECT_EQ(run.End(), core::RunEnd::Finished) << c.name;
        EXPECT_EQ(Total(passed), c.steps > 0 ? int64_t{c.walks} * c.steps : c.walks) << c.name;
        EXPECT_EQ(generator.State(), StateAfterUnitSteps(int64_t{c.walks} * steps)) << c.name;
        // The list takes the bits of the step count only: R = 2k − N.
        EXPECT_EQ(endPoints.bits(), static_cast<unsigned>(std::bit_width(static_cast<uint32_t>(steps))))
            << c.name;
    }
}

// A call returns at the end of every walk, however large its budget: the batch mode looks at a
// stop before every walk.
TEST(EndPointRunTest, EveryWalkEndsACall) {
    core::RandomGenerator generator;
    generator.SetState(kRunState);
    core::CompactIntegers endPoints;
    walk1dcore::EndPointRun run(generator, 3, 10, endPoints);
    EXPECT_EQ(RunInSlices(run, kWholeRun), (std::vector<int64_t>{10, 10, 10, 0}));
}

// A walk cut short is no walk of N steps: it is not listed. A stop at a walk's last point keeps
// that walk, which is whole.
TEST(EndPointRunTest, StopListsOnlyWholeWalks) {
    const struct {
        const char* name;
        int64_t stopAt;
        int32_t listed;
    } cases[] = {{"in the second walk", 15, 1},
                 {"at the second walk's end", 20, 2},
                 {"in the first walk", 5, 0},
                 {"after the first step", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        core::CompactIntegers endPoints;
        walk1dcore::EndPointRun run(generator, 3, 10, endPoints);
        RunInSlices(run, 1, c.stopAt);
        EXPECT_EQ(run.End(), core::RunEnd::Stopped) << c.name;
        EXPECT_EQ(Values(endPoints), ReferenceEndPoints(c.listed, 10)) << c.name;
        EXPECT_EQ(run.WalksDone(), c.listed) << c.name;
        EXPECT_EQ(generator.State(), StateAfterUnitSteps(c.stopAt)) << c.name;
    }
}

// A list of one step per walk keeps one bit per walk: a budget of one chunk of words (64 Ki
// words) holds 4 Mi walks, and the next walk ends the run with the walks made kept.
TEST(EndPointRunTest, ListBeyondItsShareOfTheBudgetEndsTheRun) {
    walk1dcore::SetListMemoryBudget(core::ChunkedVector<uint64_t>::BytesFor(size_t{1} << 16));
    core::RandomGenerator generator;
    generator.SetState(kRunState);
    core::CompactIntegers endPoints;
    const walk1dcore::ListMemoryShare share([&] { return endPoints.BytesHeld(); });
    walk1dcore::EndPointRun run(generator, 5000000, 1, endPoints, &share);
    RunInSlices(run, 256);
    walk1dcore::SetListMemoryBudget(0);
    EXPECT_EQ(run.End(), core::RunEnd::ListFull);
    EXPECT_EQ(run.WalksDone(), 1 << 22);
    EXPECT_EQ(endPoints.size(), size_t{1} << 22);
    // The walk that found no room was drawn.
    EXPECT_EQ(generator.State(), StateAfterUnitSteps((1 << 22) + 1));
}

// The batch mode's walks are the window's, also where it looks at a stop inside a walk (every
// 2^20 steps); a stop before the first walk makes none. Its table is the window's, written as
// the walks end, and the walks it keeps for the chart are those of the table.
TEST(EndPointRunTest, BatchWalksAreTheWindowsWalks) {
    const struct {
        const char* name;
        int32_t walks, steps;
        bool stopped;
    } cases[] = {{"short walks", 50, 9, false},
                 {"walks longer than a look", 2, (1 << 20) + 5, false},
                 {"stopped before the first walk", 5, 9, true}};
    const walk1dcore::EndPointHeadings headings{"W", "S", "R", "R2"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        const std::atomic<bool> stop{c.stopped};
        std::string table;
        core::CompactIntegers kept;
        const int32_t made =
            WriteEndPointWalks(headings, c.steps, c.walks, generator, stop,
                               {[&](std::string_view piece) { table += piece; }, &kept, [](int32_t) {}});
        EXPECT_EQ(made, c.stopped ? 0 : c.walks) << c.name;
        EXPECT_EQ(Values(kept), ReferenceEndPoints(made, c.steps)) << c.name;
        EXPECT_EQ(table, walk1dcore::EndPointSquaresTable({"W", "S", "R", "R2"}, c.walks, c.steps, kept))
            << c.name;
    }
}

// A stop asked for after a given number of walks, however long the run has gone (the signal of
// the batch sets the same flag): no walk is begun after it, no step is drawn, and the lines
// of every walk made are written before the run returns. Then the count in the heading is mended
// to the walks made, in the width of the count asked for.
TEST(EndPointRunTest, AStopEndsTheBatchAtTheNextWalkWhateverHasBeenMade) {
    const struct {
        const char* name;
        int32_t steps;
        int32_t stopAfter;  // walks made when the stop is asked for (at the end of a piece)
    } cases[] = {{"early, walks of 10 steps", 10, 1},
                 {"after 10^5 walks of 10 steps", 10, 100000},
                 {"after 10^6 walks of 10 steps", 10, 1000000},
                 {"walks of 2^22 steps", 1 << 22, 3}};
    const walk1dcore::EndPointHeadings headings{"Irrfluege", "Schritte", "R", "R^2"};
    constexpr int32_t kAsked = 2147483647;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        std::atomic<bool> stop{false};
        int32_t madeAtStop = -1;
        int64_t lines = 0;
        int64_t linesAtLastPiece = 0;
        const int32_t made = WriteEndPointWalks(
            headings, c.steps, kAsked, generator, stop,
            {[&](std::string_view piece) { lines += std::count(piece.begin(), piece.end(), '\n'); }, nullptr,
             [&](int32_t madeNow) {
                 linesAtLastPiece = lines;
                 if (madeNow >= c.stopAfter && madeAtStop < 0) {
                     madeAtStop = madeNow;
                     stop = true;
                 }
             }});
        // The walk whose last step was drawn before the stop is whole: it is listed, no other.
        EXPECT_GE(made, madeAtStop) << c.name;
        EXPECT_LE(made, madeAtStop + 1) << c.name;
        EXPECT_EQ(lines, 3 + int64_t{made}) << c.name;
        EXPECT_EQ(linesAtLastPiece, lines) << c.name;
        EXPECT_EQ(generator.State(), StateAfterUnitSteps(int64_t{made} * c.steps)) << c.name;
        const walk1dcore::WalkCountMend mend = EndPointsCountMend(headings, kAsked, made);
        EXPECT_EQ(mend.offset, std::string("Irrfluege\t").size()) << c.name;
        EXPECT_EQ(mend.text.size(), std::to_string(kAsked).size()) << c.name;
        EXPECT_EQ(core::ParseWholeNumber(mend.text).value, made) << c.name;
        EXPECT_TRUE(core::ParseWholeNumber(mend.text).valid) << c.name;
    }
}

}  // namespace
}  // namespace vyk::test
