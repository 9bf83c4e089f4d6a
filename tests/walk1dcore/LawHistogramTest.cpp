/*
 * Checks the histogram of a run's listed values and the counts its law expects, without any random
 * numbers. EveryOutcome lists each equally likely step sequence once, so the counts must equal the
 * expected ones up to rounding, and no statistical tolerance is needed. In the enumeration test a
 * law is set, the histogram restarted, the values added and the view read. Other tests change the
 * law after the values are in, and check the text of the table of bins.
 */
#include "walk1dcore/LawHistogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vyk::walk1dcore {
namespace {

// Every step sequence of a run once: the listed value of each (an end point or a mean).
std::vector<double> EveryOutcome(int steps, const std::vector<int>& stepValues, int walksPerValue) {
    std::vector<double> outcomes;
    // The lambda calls itself through the reference it captures, which is why it needs a named
    // std::function. The number of outcomes is the number of step values to the power of all
    // steps: 2^12 = 4096 for 3 walks of 4, and 4^5 = 1024 for widths 1 to 2.
    const std::function<void(int, int)> walk = [&](int left, int sum) {
        if (left == 0) {
            outcomes.push_back(static_cast<double>(sum) / walksPerValue);
            return;
        }
        for (const int step : stepValues)
            walk(left - 1, sum + step);
    };
    walk(steps * walksPerValue, 0);
    return outcomes;
}

// The run is described twice, by law for the histogram and by stepValues and walksPerValue for the
// enumeration. The two must agree: width 3 goes with steps of -3 and 3, and walksPerMean with
// walksPerValue.
struct LawCase {
    const char* name;
    ListedKind kind;
    RunLaw law;
    std::vector<int> stepValues;
    int walksPerValue;
    const char* lawKey;
};

// Each outcome counted once: every bin holds exactly the count its law expects, and the moments
// are those of the enumeration.
TEST(LawHistogramTest, EveryOutcomeOnceFillsEachBinAsTheLawExpects) {
    const LawCase cases[] = {
        {"1.1, 7 steps", ListedKind::EndPoints, {.steps = 7}, {-1, 1}, 1, "ChartLawBinomial"},
        {"1.2, means of 3 walks of 4",
         ListedKind::Means,
         {.steps = 4, .walksPerMean = 3},
         {-1, 1},
         3,
         "ChartLawBinomial"},
        {"1.3, width 3",
         ListedKind::StepWidthEndPoints,
         {.steps = 5, .width = 3},
         {-3, 3},
         1,
         "ChartLawBinomial"},
        {"1.3, widths 1 to 2",
         ListedKind::StepWidthEndPoints,
         {.steps = 5, .width = 2, .randomWidths = true},
         {-2, -1, 1, 2},
         1,
         "ChartLawExact"},
        {"1.3, width 0",
         ListedKind::StepWidthEndPoints,
         {.steps = 4, .width = 0},
         {0},
         1,
         "ChartLawBinomial"},
    };
    for (const LawCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> outcomes = EveryOutcome(c.law.steps, c.stepValues, c.walksPerValue);
        LawHistogram histogram(c.kind);
        histogram.SetLaw(c.law);
        histogram.Restart();
        histogram.Add(outcomes);
        const LawHistogramView view = histogram.View();
        double total = 0, squares = 0;
        for (const double value : outcomes) {
            total += value;
            squares += value * value;
        }
        const double n = static_cast<double>(outcomes.size());
        uint64_t counted = 0;
        for (const LawBin& bin : view.bins) {
            // The tolerance grows with the number of outcomes, as it covers the rounding of sums
            // of probabilities times n.
            EXPECT_NEAR(bin.expected, static_cast<double>(bin.count), 1e-9 * n) << bin.lo << " … " << bin.hi;
            counted += bin.count;
        }
        EXPECT_EQ(counted, outcomes.size());
        EXPECT_EQ(view.count, outcomes.size());
        EXPECT_NEAR(view.mean, total / n, 1e-12);
        EXPECT_NEAR(view.meanSquare, squares / n, 1e-9);
        EXPECT_STREQ(view.lawKey, c.lawKey);
        // The mean of the law is 0, so its spread is the root of the mean square: for 3 walks of 4
        // steps, the root of 12 / 9. End points are compared by the mean square itself, such as 5
        // * 2.5 = 12.5 for widths 1 to 2.
        if (c.kind == ListedKind::Means)
            EXPECT_NEAR(view.lawSpread, std::sqrt(squares / n), 1e-9);
        else
            EXPECT_NEAR(view.expectedSquare, squares / n, 1e-9);
    }
}

// 1.3's box changes the law of the values counted, not the counts.
TEST(LawHistogramTest, ANewLawKeepsTheCountsOfTheRun) {
    LawHistogram histogram(ListedKind::StepWidthEndPoints);
    histogram.SetLaw({.steps = 2, .width = 2});
    histogram.Restart();
    // These are the four outcomes of two steps of ±2, with mean square 8. The law set next expects
    // 5, so the last check can tell which of the two is in force.
    histogram.Add(std::vector<double>{-4, 0, 0, 4});
    histogram.SetLaw({.steps = 2, .width = 2, .randomWidths = true});
    const LawHistogramView view = histogram.View();
    EXPECT_EQ(view.count, 4u);
    EXPECT_STREQ(view.lawKey, "ChartLawExact");
    EXPECT_DOUBLE_EQ(view.expectedSquare, 5.0);  // two steps of E[s²] = (1 + 4) / 2
}

TEST(LawHistogramTest, BinsTableHasTheChartsHeadingsAndNumbers) {
    const std::vector<LawBin> bins = {{-1.5, 0.5, 3, 2.25}};
    // The last argument is the decimal sign, so 2.25 becomes 2,25, while the count stays a whole
    // number.
    EXPECT_EQ(LawBinsTable(bins, {"von", "bis", "Anzahl", "erwartet"}, ","),
              "von\tbis\tAnzahl\terwartet\n-1,5\t0,5\t3\t2,25\n");
}

}  // namespace
}  // namespace vyk::walk1dcore
