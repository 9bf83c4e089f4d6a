#include "uikit/WindowPlacement.h"

#include <gtest/gtest.h>
#include <QMenuBar>
#include <QScreen>

#include "support/ProgramFixture.h"
#include "uikit/ExperimentWindow.h"

namespace vyk::test {
namespace {

// A 1920 x 1080 screen with a task bar of 40 below; the main window's menu bar at 977, 195.
const QRect kArea(0, 0, 1920, 1040);
const QRect kMenuBar(977, 195, 300, 22);

TEST(WindowPlacementTest, WindowMovesOnlyAsFarAsNeeded) {
    struct Case {
        const char* what;
        QRect designed;
        QSize minimum;
        QRect placed;
    };
    const Case cases[] = {
        {"fits unchanged", {100, 100, 480, 340}, {480, 340}, {100, 100, 480, 340}},
        {"beside the menu bar unchanged", {600, 150, 370, 200}, {370, 200}, {600, 150, 370, 200}},
        // Window 1.0 over the items 1.0 to 1.2: below the bar is the shortest way.
        {"covers the menu bar", {843, 159, 234, 124}, {234, 124}, {843, 217, 234, 124}},
        {"leaves the screen right and below", {1800, 1000, 234, 124}, {234, 124}, {1686, 916, 234, 124}},
        {"leaves the screen left and above", {-50, -20, 234, 124}, {234, 124}, {0, 0, 234, 124}},
        // Moved into the screen, it would cover the bar; it goes on to the nearest free place.
        {"leaves the screen onto the menu bar", {1000, -100, 300, 200}, {300, 200}, {1000, 217, 300, 200}},
        {"taller than the screen", {250, 120, 554, 1500}, {290, 200}, {250, 0, 554, 1040}},
        // At 300 % the screen is 640 x 346 for the program: window 2.1 cannot stay clear of the bar
        // at the screen's height; it keeps that height, over as little of the bar as it can.
        {"at a large scale", {250, 120, 554, 471}, {290, 200}, {0, 0, 554, 346}},
    };
    const QRect area300(0, 0, 640, 346);
    const QRect menu300(340, 60, 300, 22);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool large = std::string_view(c.what) == "at a large scale";
        const QRect placed =
            uikit::PlaceInSight(c.designed, c.minimum, large ? area300 : kArea, large ? menu300 : kMenuBar);
        EXPECT_EQ(placed, c.placed);
    }
}

// Too little room to do both: the window stays whole on the screen and covers as little of the
// menu bar as it can, here its lowest 6 lines.
TEST(WindowPlacementTest, NoRoomForBothKeepsTheWindowOnTheScreen) {
    const QRect placed =
        uikit::PlaceInSight({0, 0, 640, 300}, {640, 300}, {0, 0, 640, 346}, {0, 30, 640, 22});
    EXPECT_EQ(placed, QRect(0, 46, 640, 300));
}

TEST(WindowPlacementTest, TheMainWindowsAreaKeepsAMarginOfTwoPercent) {
    EXPECT_EQ(uikit::InsideScreenMargin({0, 0, 1920, 1040}), QRect(38, 21, 1844, 998));
    EXPECT_EQ(uikit::InsideScreenMargin({0, 0, 455, 256}), QRect(9, 5, 437, 246));
}

// A pane of 480 x 360, at least 160 x 120, beside windows of 1.x on a 1920 x 1080 screen and, at
// 300 %, on 1920 x 1080 (640 x 360 for the program) and on 1366 x 768 (455 x 256).
TEST(WindowPlacementTest, APaneTakesTheFreeRoomBesideItsWindow) {
    struct Case {
        const char* what;
        QRect window;
        QRect available;
        QRect pane;
    };
    const Case cases[] = {
        {"room on the right", {100, 100, 275, 154}, kArea, {377, 100, 480, 360}},
        {"at the right edge", {1645, 100, 275, 154}, kArea, {1163, 100, 480, 360}},
        {"only below", {0, 0, 1900, 300}, kArea, {0, 302, 480, 360}},
        {"level with the window as far as the screen goes",
         {100, 900, 275, 140},
         kArea,
         {377, 680, 480, 360}},
        // Smaller than wanted: as large as the free room.
        {"300 % on 1920 x 1080", {375, 60, 265, 230}, {0, 0, 640, 360}, {0, 0, 373, 360}},
        {"300 % on 1366 x 768", {190, 26, 265, 230}, {0, 0, 455, 256}, {0, 0, 188, 256}},
        // No side holds even the smallest pane: on the screen, over the window's edge.
        {"no room on any side", {95, 13, 265, 230}, {0, 0, 455, 256}, {295, 13, 160, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(uikit::PlaceBeside(c.window, {480, 360}, {160, 120}, c.available, 2), c.pane);
    }
}

class WindowPlacementProgramTest : public ProgramFixture {};

TEST_F(WindowPlacementProgramTest, ExperimentWindowsOpenClearOfTheMenuBarAndOnTheScreen) {
    StartQuietly();
    main->show();
    const QRect area = main->screen()->availableGeometry();
    const QRect menuBar(main->menuBar()->mapToGlobal(QPoint(0, 0)), main->menuBar()->size());
    for (uikit::ExperimentWindow* window : main->ExperimentWindows()) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->ShowAndRaise();
        EXPECT_TRUE(area.contains(window->frameGeometry()));
        EXPECT_FALSE(window->frameGeometry().intersects(menuBar));
    }
}

}  // namespace
}  // namespace vyk::test
