/*
 * Checks the arithmetic between lattice and pixels. A view holds the pixel of the lattice origin
 * and a factor, so a point is drawn at origin + coordinate * factor on both axes. The wheel picks
 * a factor, SetMagnification applies it around the window's centre and then clamps the origin by
 * the walk's extents, and CenterView moves a given point to the middle. Halves round to the even
 * neighbour, and a throw must leave the view as it was.
 */
#include "walk2dcore/WalkView.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/Errors.h"

namespace vyk::walk2dcore {
namespace {

struct WheelCase {
    int32_t delta;
    uint16_t deltaDef;
    uint16_t magnification;
    uint16_t expected;
};

TEST(WheelMagnificationTest, StepsAndStaysWithinOneToTwenty) {
    // Half steps end on even factors: from 4, a delta of 60 stays at 4 and 180 leads to 6. The
    // range is applied even without movement, so 35 with delta 0 becomes 20.
    const WheelCase cases[] = {
        {120, 120, 4, 5},   {-120, 120, 4, 3},  {60, 120, 4, 4},    {180, 120, 4, 6},    {-180, 120, 4, 2},
        {120, 120, 20, 20}, {-120, 120, 1, 1},  {120, 120, 35, 20}, {-120, 120, 35, 20}, {-1200, 120, 4, 1},
        {240, 1, 4, 20},    {120, 65535, 4, 4}, {0, 120, 35, 20},
    };
    for (const WheelCase& c : cases)
        EXPECT_EQ(WheelMagnification(c.delta, c.deltaDef, c.magnification), c.expected)
            << c.delta << " " << c.deltaDef << " " << c.magnification;
}

TEST(SetMagnificationTest, KeepsTheLatticePointAtTheCentre) {
    const LatticePoint none{};
    // The centre 215.5 lies -0.125 units from the origin, which rounds to lattice point 0, and
    // Round(215.5) = 216 again.
    WalkView centred{216, 216, 4};
    SetMagnification(centred, 5, 431, 431, none, none);
    EXPECT_EQ(centred.OriginX, 216);
    EXPECT_EQ(centred.OriginY, 216);
    EXPECT_EQ(centred.Magnification, 5);

    // Centre 215.5 lies 28.875 and -21.125 units from the origin: lattice point (29, -21).
    WalkView moved{100, 300, 4};
    SetMagnification(moved, 8, 431, 431, none, none);
    EXPECT_EQ(moved.OriginX, -16);  // Round(215.5 - 232) = Round(-16.5)
    EXPECT_EQ(moved.OriginY, 384);  // Round(215.5 + 168) = Round(383.5)
}

// The origin fields hold the expected result after all clamps, starting from (50, 50) in a 100 by
// 100 window.
struct ClampCase {
    const char* name;
    LatticePoint minPos;
    LatticePoint maxPos;
    int32_t originX;
    int32_t originY;
};

TEST(SetMagnificationTest, ClampsByTheExtentsInLatticeUnitsInOrder) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // At the left edge 50 - 60 is below 0, so the origin becomes 60. At the right edge 50 + 70
    // exceeds 100, so it becomes 100 - 70 = 30. When both apply, the right clamp runs last and
    // wins.
    const ClampCase cases[] = {
        {"no extents yet", {}, {}, 50, 50},
        {"empty extents of a run", {kMax, kMax, kMax}, {kMin, kMin, kMin}, 50, 50},
        {"left edge", {-60, 0, 0}, {}, 60, 50},
        {"left inside", {-50, 0, 0}, {}, 50, 50},
        {"right edge", {}, {70, 0, 0}, 30, 50},
        {"right inside", {}, {50, 0, 0}, 50, 50},
        {"right after left", {-60, 0, 0}, {70, 0, 0}, 30, 50},
        {"top edge", {0, -60, 0}, {}, 50, 60},
        {"bottom edge", {}, {0, 70, 0}, 50, 30},
        {"bottom after top", {0, -60, 0}, {0, 70, 0}, 50, 30},
        {"axis 3 ignored", {0, 0, -500}, {0, 0, 500}, 50, 50},
    };
    // The same results at both factors show that the extents are not multiplied by the factor.
    for (const uint16_t factor : {1, 10}) {
        for (const ClampCase& c : cases) {
            SCOPED_TRACE(c.name);
            // The origin sits exactly at the window's centre, so zooming alone leaves it at 50 and
            // only a clamp can move it.
            WalkView view{50, 50, factor};
            SetMagnification(view, factor, 100, 100, c.minPos, c.maxPos);
            EXPECT_EQ(view.OriginX, c.originX) << c.name << " at " << factor;
            EXPECT_EQ(view.OriginY, c.originY) << c.name << " at " << factor;
        }
    }
}

TEST(CenterViewTest, BringsTheCentreToTheMiddle) {
    WalkView view{0, 0, 4};
    CenterView(view, 431, 300, {10, -3, 7});
    EXPECT_EQ(view.OriginX, 176);  // Round(215.5 - 40)
    EXPECT_EQ(view.OriginY, 162);
    EXPECT_EQ(view.Magnification, 4);

    WalkView huge{0, 0, 65535};
    EXPECT_THROW(CenterView(huge, 431, 300, {1e6, 0, 0}), core::IntegerOverflow);

    // Only the row overflows: the column is not moved either.
    WalkView rowOverflows{7, 9, 65535};
    // The column alone would give Round(215.5) = 216; that it stays 7 means both values must be
    // ready before either is stored.
    EXPECT_THROW(CenterView(rowOverflows, 431, 300, {0, 1e6, 0}), core::IntegerOverflow);
    EXPECT_EQ(rowOverflows.OriginX, 7);
    EXPECT_EQ(rowOverflows.OriginY, 9);
}

// A zoom whose new origin leaves the 32-bit range keeps the old factor and origin, so the shown
// factor still matches the view.
TEST(SetMagnificationTest, AnOverflowChangesNothing) {
    const LatticePoint none{};
    WalkView far{-2000000000, 9, 1};
    // The centre is about 2e9 units from the origin; times 20 that is about 4e10.
    EXPECT_THROW(SetMagnification(far, 20, 431, 431, none, none), core::IntegerOverflow);
    EXPECT_EQ(far.Magnification, 1);
    EXPECT_EQ(far.OriginX, -2000000000);
    EXPECT_EQ(far.OriginY, 9);
}

// Extents at the ends of the 32-bit range: -(-2147483648) is no 32-bit origin.
TEST(SetMagnificationTest, ExtremeExtentsClampWithoutOverflowOrChangeNothing) {
    WalkView view{0, 0, 1};
    SetMagnification(view, 1, 400, 400, {-2147483647, -5, 0}, {2147483647, 5, 0});
    EXPECT_EQ(view.OriginX, 400 - 2147483647);  // the second clamp wins
    EXPECT_EQ(view.OriginY, 5);
    WalkView before{17, 23, 3};
    WalkView extreme = before;
    // The left clamp asks for 2147483648, one above the largest int32_t.
    EXPECT_THROW(SetMagnification(extreme, 5, 400, 400, {INT32_MIN, 0, 0}, {-1, 0, 0}),
                 core::IntegerOverflow);
    EXPECT_EQ(extreme.Magnification, 3);
    EXPECT_EQ(extreme.OriginX, 17);
    EXPECT_EQ(extreme.OriginY, 23);
}

TEST(MarkSizesTest, PenWidthAndMarkRadiusFollowTheFactor) {
    // The widths agree with the factor divided by 5 and rounded: 7 / 5 = 1.4 gives 1, 8 / 5 = 1.6
    // gives 2.
    const std::pair<uint16_t, int> pens[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {7, 1}, {8, 2}, {20, 4}};
    for (auto [magnification, width] : pens) {
        SCOPED_TRACE(testing::Message() << "factor " << magnification);
        EXPECT_EQ(PenWidth(magnification), width) << magnification;
    }
    // The radii agree with size * PenWidth + 2: 2 * 1 + 2 = 4 at factor 4, 2 * 4 + 2 = 10 at
    // factor 20. The largest inputs give 65535 * 13107 + 2, which still fits in 32 bits.
    EXPECT_EQ(MarkRadius(2, 4), 4);
    EXPECT_EQ(MarkRadius(0, 20), 2);
    EXPECT_EQ(MarkRadius(2, 20), 10);
    EXPECT_EQ(MarkRadius(65535, 65535), 858967247);
}

}  // namespace
}  // namespace vyk::walk2dcore
