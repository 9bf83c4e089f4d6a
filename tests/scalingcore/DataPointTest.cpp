/*
 * Drives SimulateDataPoint from fixed seeds and checks the point it returns, the events it reports
 * and the generator state it leaves behind. A point draws its walk length once, then makes walks
 * and averages their squared end distance into an rms value. Between these steps it calls a
 * handler that may change the inputs or stop the point, and the tests use that handler both to
 * count and to interfere. Exact comparisons rest on equal seeds giving equal draws; the
 * statistical ones use tolerances around the expected mean or share.
 */
#include "scalingcore/DataPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/Errors.h"
#include "scalingcore/TempFile.h"
#include "support/SeededGenerator.h"

namespace vyk::scalingcore {
namespace {

using test::Seeded;

// Counts the hand-overs and leaves the inputs as they are.
struct Recorder {
    int lengthChosen = 0, pauses = 0, walksDone = 0;
    // The handler keeps a pointer to this recorder, so the recorder must outlive the simulation
    // that calls it. Each comparison adds 0 or 1 to its counter.
    PointEventHandler Handler() {
        return [this](PointEvent event, int32_t, PointInputs&) {
            lengthChosen += event == PointEvent::LengthChosen;
            pauses += event == PointEvent::Pause;
            walksDone += event == PointEvent::WalkDone;
        };
    }
};

void Ignore(PointEvent, int32_t, PointInputs&) {}

// A state whose first Random(1001) gives 1000, so the point's N is the maximum.
uint32_t StateForTheLongestWalk() {
    // A fresh generator is made for each try, so the state returned still has that draw ahead of
    // it. The loop ends only when a state fits, which relies on the generator reaching its top
    // value from some small seed.
    for (uint32_t state = 0;; ++state)
        if (Seeded(state).Random(1001) == 1000)
            return state;
}

PointInputs Inputs(int32_t dimension, int32_t width, int32_t walks) {
    return PointInputs{dimension, width, walks, false};
}

TEST(DataPointTest, TheSameSeedGivesTheSamePointAndOneDrawPerStep) {
    core::RandomGenerator first = Seeded(4711), second = Seeded(4711);
    Recorder recorder;
    const DataPointResult a = SimulateDataPoint(first, 1000, Inputs(2, 1, 30), recorder.Handler());
    const DataPointResult b = SimulateDataPoint(second, 1000, Inputs(2, 1, 30), Ignore);
    EXPECT_EQ(a.outcome, PointOutcome::Made);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.rms, b.rms);
    EXPECT_EQ(first.State(), second.State());
    // One draw for N, then one per step of every walk.
    core::RandomGenerator counted = Seeded(4711);
    // Replaying the draws on a third generator shows how many were made: with N = 200 and 30 walks
    // it would be 6001. The argument 2 is arbitrary, since only the resulting state is compared.
    for (int64_t draw = 0; draw < 1 + int64_t{a.steps} * recorder.walksDone; ++draw)
        counted.Random(2);
    EXPECT_EQ(counted.State(), first.State());
    EXPECT_EQ(recorder.lengthChosen, 1);
    EXPECT_EQ(recorder.walksDone, 30);
}

// A maximum of 1 leaves N = 1 as the only length, and a single step of width 1 ends at distance 1
// whichever way it goes. The result therefore does not depend on the draws.
TEST(DataPointTest, OneStepOfWidthOneInOneDimensionGivesOne) {
    core::RandomGenerator generator = Seeded(1);
    for (int point = 0; point < 5; ++point) {
        const DataPointResult result = SimulateDataPoint(generator, 1, Inputs(1, 1, 10), Ignore);
        EXPECT_EQ(result.steps, 1);
        // Ten times 1/10 summed as a double is 1 only to 15 digits, which is what the file holds.
        EXPECT_NEAR(double(result.rms), 1.0, 1e-15);
        EXPECT_EQ(DataLineText(result.steps, result.rms), "1\t 1.00000000000000E+0000\r\n");
    }
}

// Asking for no walks, or a negative number of them, is not an error: the point is made with an
// rms of exactly 0, so callers need no check of their own.
TEST(DataPointTest, WidthZeroOrNoWalksGiveZero) {
    core::RandomGenerator generator = Seeded(2);
    EXPECT_EQ(SimulateDataPoint(generator, 1000, Inputs(3, 0, 10), Ignore).rms, 0.0L);
    for (int32_t walks : {0, -5}) {
        const DataPointResult result = SimulateDataPoint(generator, 1000, Inputs(3, 1, walks), Ignore);
        EXPECT_EQ(result.outcome, PointOutcome::Made);
        EXPECT_EQ(result.rms, 0.0L);
    }
}

TEST(DataPointTest, AMaximumBelowOneMakesNoPointAndDrawsNothing) {
    for (int32_t maxSteps : {0, -10}) {
        core::RandomGenerator generator = Seeded(3);
        Recorder recorder;
        EXPECT_EQ(SimulateDataPoint(generator, maxSteps, Inputs(3, 1, 10), recorder.Handler()).outcome,
                  PointOutcome::NoLength);
        // The state still equals the seed, so a refused point does not shift the random sequence
        // of the points after it.
        EXPECT_EQ(generator.State(), 3u);
        EXPECT_EQ(recorder.lengthChosen, 0);
    }
}

TEST(DataPointTest, ADimensionOutside1To4IsTakenAs3) {
    for (int32_t dimension : {-1, 0, 5}) {
        EXPECT_EQ(ValidDimension(dimension), 3);
        // Both generators start alike, so the results can be compared exactly: any other treatment
        // of the odd dimension would lead to different walks.
        core::RandomGenerator odd = Seeded(9), three = Seeded(9);
        EXPECT_EQ(SimulateDataPoint(odd, 100, Inputs(dimension, 1, 20), Ignore).rms,
                  SimulateDataPoint(three, 100, Inputs(3, 1, 20), Ignore).rms);
    }
    EXPECT_EQ(ValidDimension(1), 1);
    EXPECT_EQ(ValidDimension(4), 4);
}

// <R²> = N · width² for every dimension; the variance of R² is 2 N (N - 1) width⁴ / dimension.
TEST(DataPointTest, TheMeanSquaredDistanceIsNTimesTheSquaredWidth) {
    core::RandomGenerator generator = Seeded(12345);
    const int32_t walks = 400;
    for (int32_t dimension = 1; dimension <= 4; ++dimension) {
        for (int32_t width : {1, 3}) {
            for (int point = 0; point < 5; ++point) {
                const DataPointResult r =
                    SimulateDataPoint(generator, 1000, Inputs(dimension, width, walks), Ignore);
                const double n = r.steps, w2 = double(width) * width;
                // This is the spread of a mean over 400 walks. For N = 1000, dimension 2 and width
                // 1 it is about 50, so the mean may lie within 200 of 1000. At N = 1 it is 0, and
                // the added 1e-9 leaves room for rounding.
                const double standardError = std::sqrt(2 * n * (n - 1) / dimension / walks) * w2;
                EXPECT_NEAR(double(r.rms * r.rms), n * w2, 4 * standardError + 1e-9)
                    << "dimension " << dimension << " width " << width << " N " << r.steps;
            }
        }
    }
}

TEST(DataPointTest, WalkLengthsSpreadEvenlyOverTheLogarithmicAxis) {
    core::RandomGenerator generator = Seeded(777);
    const int points = 60000;
    int decades[6] = {};
    std::set<int32_t> lengths;
    for (int i = 0; i < points; ++i) {
        // With no walks asked for, a point costs just the draw of its length, which keeps 60000 of
        // them quick.
        const int32_t n = SimulateDataPoint(generator, 1000000, Inputs(3, 1, 0), Ignore).steps;
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 1000000);
        lengths.insert(n);
        // The logarithm of 1000000 is 6, one past the array, so that length is counted in the last
        // decade. The assertions before this line keep the index from going below 0.
        ++decades[std::min(5, static_cast<int>(std::floor(std::log10(n))))];
    }
    EXPECT_TRUE(lengths.count(1) && lengths.count(1000000));
    // A length comes from one draw with 1001 outcomes, so there can be no more different lengths
    // than that. Small ones may coincide after rounding, hence an upper limit and not an exact
    // number.
    EXPECT_LE(lengths.size(), 1001u);
    for (int decade : decades)
        EXPECT_NEAR(decade / double(points), 1.0 / 6, 0.01);
}

TEST(DataPointTest, FarWalksAreDiscardedAndReplaced) {
    core::RandomGenerator generator = Seeded(StateForTheLongestWalk());
    Recorder recorder;
    const int32_t walks = 20;
    const DataPointResult r = SimulateDataPoint(generator, 1000000, Inputs(4, 50, walks), recorder.Handler());
    EXPECT_EQ(r.steps, 1000000);
    EXPECT_EQ(r.outcome, PointOutcome::Made);
    // At a million steps of width 50 the squared distance averages 2.5e9, near enough to the limit
    // of 4294967295 that some walks pass it. Discarded walks are reported as done too, so the
    // count exceeds the 20 asked for.
    EXPECT_GT(recorder.walksDone, walks);
    EXPECT_LT(r.rms * r.rms, 4294967295.0L);
}

// Two more steps one way than the other already leave the range at this width. The chosen state
// makes N the full 100, so the walk has ample chance to do so, and the sum must throw instead of
// wrapping round.
TEST(DataPointTest, LeavingThe32BitRangeIsAnOverflow) {
    core::RandomGenerator generator = Seeded(StateForTheLongestWalk());
    EXPECT_THROW(SimulateDataPoint(generator, 100, Inputs(1, INT32_MAX, 1), Ignore), core::IntegerOverflow);
}

TEST(DataPointTest, StopDropsThePoint) {
    for (const PointEvent stopAt : {PointEvent::LengthChosen, PointEvent::Pause, PointEvent::WalkDone}) {
        core::RandomGenerator generator = Seeded(5);
        int walksDone = 0;
        const DataPointResult r = SimulateDataPoint(
            generator, 10, Inputs(2, 1, 120), [&](PointEvent event, int32_t, PointInputs& inputs) {
                walksDone += event == PointEvent::WalkDone;
                // A stop at the first finished walk would not reach the case of interest, so for
                // WalkDone it waits for the 120th, when nothing but the result is left to make.
                if (event == stopAt && (event != PointEvent::WalkDone || walksDone == 120))
                    inputs.stopped = true;
            });
        EXPECT_EQ(r.outcome, PointOutcome::Dropped);
        // Stop after the last walk drops the point too; before, no walk follows it.
        EXPECT_EQ(walksDone, stopAt == PointEvent::LengthChosen ? 0 : stopAt == PointEvent::Pause ? 49 : 120);
    }
}

TEST(DataPointTest, PausesBeforeEvery50thWalk) {
    core::RandomGenerator generator = Seeded(6);
    Recorder recorder;
    SimulateDataPoint(generator, 10, Inputs(2, 1, 120), recorder.Handler());
    // The pauses come before walks 50 and 100; the next would come before walk 150, which 120
    // walks do not reach.
    EXPECT_EQ(recorder.pauses, 2);
    EXPECT_EQ(recorder.walksDone, 120);
}

TEST(DataPointTest, InputsChangedBetweenWalksTakeEffectAtOnce) {
    // N = 1 in one dimension: every walk has R² = width².
    core::RandomGenerator generator = Seeded(7);
    int walksDone = 0;
    // Ten walks asked for, five after the second: 2 · 1/10 + 3 · 1/5.
    const DataPointResult fewer = SimulateDataPoint(generator, 1, Inputs(1, 1, 10),
                                                    [&](PointEvent event, int32_t, PointInputs& inputs) {
                                                        // The increment sits behind the event test, so
                                                        // pauses and the chosen length are not counted. Each
                                                        // walk is weighted by the number asked for when it
                                                        // is made, and the earlier shares are not rescaled.
                                                        if (event == PointEvent::WalkDone && ++walksDone == 2)
                                                            inputs.walks = 5;
                                                    });
    EXPECT_EQ(walksDone, 5);
    EXPECT_NEAR(double(fewer.rms), std::sqrt(0.8), 1e-15);
    // No walks asked for any more during the pause before walk 50: the 49 made count, by 1/120.
    const DataPointResult ended = SimulateDataPoint(generator, 1, Inputs(1, 1, 120),
                                                    [&](PointEvent event, int32_t, PointInputs& inputs) {
                                                        if (event == PointEvent::Pause)
                                                            inputs.walks = 0;
                                                    });
    EXPECT_EQ(ended.outcome, PointOutcome::Made);
    EXPECT_NEAR(double(ended.rms), std::sqrt(49.0 / 120), 1e-15);
    // Width 2 from the second walk on: 1/2 + 4/2.
    const DataPointResult wider =
        SimulateDataPoint(generator, 1, Inputs(1, 1, 2), [&](PointEvent event, int32_t, PointInputs& inputs) {
            // The first walk has already used width 1 when this runs, so it adds 1/2 and the
            // second, with squared distance 4, adds 4/2. Setting the same width again after the
            // second walk changes nothing.
            if (event == PointEvent::WalkDone)
                inputs.stepWidth = 2;
        });
    EXPECT_NEAR(double(wider.rms), std::sqrt(2.5), 1e-15);
}

TEST(DataPointTest, TheHandlerSeesTheChosenLength) {
    core::RandomGenerator generator = Seeded(8);
    int32_t shown = 0;
    const DataPointResult r = SimulateDataPoint(generator, 1000, Inputs(3, 1, 1),
                                                [&](PointEvent event, int32_t steps, PointInputs&) {
                                                    if (event == PointEvent::LengthChosen)
                                                        shown = steps;
                                                });
    EXPECT_EQ(shown, r.steps);
}

TEST(StepWidthTest, WholeNumbersUpTo50AndNot0) {
    struct Case {
        const char* text;
        int32_t width;
        bool tooLarge, zero, replaceText;
    };
    // The text is to be replaced whenever the width used is not the one typed: 51 falls to 50,
    // while 0 and unreadable text become 1. Only the first two raise a flag of their own. A
    // negative width passes unchanged, and a trailing blank is enough to make a number unreadable.
    const Case cases[] = {{"1", 1, false, false, false},   {"50", 50, false, false, false},
                          {"51", 50, true, false, true},   {"$20", 32, false, false, false},
                          {"0", 1, false, true, true},     {"$0", 1, false, true, true},
                          {"-3", -3, false, false, false}, {"abc", 1, false, false, true},
                          {"", 1, false, false, true},     {"7 ", 1, false, false, true}};
    for (const Case& c : cases) {
        const StepWidthCheck check = CheckStepWidth(c.text);
        EXPECT_EQ(check.width, c.width) << c.text;
        EXPECT_EQ(check.tooLarge, c.tooLarge) << c.text;
        EXPECT_EQ(check.zero, c.zero) << c.text;
        EXPECT_EQ(check.replaceText, c.replaceText) << c.text;
    }
    // The limit and a full stop are joined straight onto the text, so any blank wanted between
    // them has to be part of the text passed in.
    EXPECT_EQ(StepWidthMessage("Max. Schrittweite"), "Max. Schrittweite50.");
}

}  // namespace
}  // namespace vyk::scalingcore
