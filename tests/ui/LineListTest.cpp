/*
 * Drives a live list widget with clicks, key presses and scroll bar moves, then reads the outcome
 * from the scripted clipboard, the scroll bar or grabbed pixels. The list gets its text from a
 * callback that makes a line on request, so a huge list costs no memory and the calls can be
 * counted. The platform is declared before the list, so it is in place first and outlives it.
 */
#include "uikit/LineList.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "support/ScriptedPlatform.h"

namespace vyk::test {
namespace {

// A list of any length whose line k reads "line k"; it counts the lines it was asked for.
class LineListTest : public testing::Test {
  protected:
    ScopedScriptedPlatform platform;
    int linesMade = 0;
    uikit::LineList list{nullptr, [this](int row) {
                             ++linesMade;
                             return QStringLiteral("line %1").arg(row);
                         }};

    void SetUp() override {
        list.resize(120, 100);
        list.show();
    }
    QScrollBar* Bar() { return list.verticalScrollBar(); }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&list, static_cast<Qt::Key>(key), modifiers);
    }
    QPoint LineCentre(int lineInSight) const {
        const int height = list.fontMetrics().height();
        return {20, 4 + lineInSight * height + height / 2};
    }
};

TEST_F(LineListTest, DrawsOnlyTheLinesInSightOfTheLongestList) {
    list.ShowLines(2147483647);
    // Drops whatever ShowLines asked for, so the limit below covers the painting alone.
    linesMade = 0;
    list.grab();
    EXPECT_GT(linesMade, 0);
    EXPECT_LE(linesMade, 20);
    // The view follows the end of the list.
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    // The largest int as line count: adding to it before subtracting the page would overflow.
    EXPECT_EQ(Bar()->maximum(), 2147483647 - Bar()->pageStep());
}

TEST_F(LineListTest, FollowsTheEndOnlyWhileTheLastLineIsInSight) {
    list.ShowLines(100);
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    list.ShowLines(200);
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    // Scrolling away from the end stops the following, so the next 100 lines must leave the
    // position alone.
    Bar()->setValue(10);
    list.ShowLines(300);
    EXPECT_EQ(Bar()->value(), 10);
    list.Clear();
    EXPECT_EQ(list.LineCount(), 0);
    EXPECT_EQ(Bar()->maximum(), 0);
}

TEST_F(LineListTest, SelectedLinesAreCopiedWithCtrlC) {
    list.ShowLines(50);
    // ShowLines leaves the view at the end; from the top, a line's place in sight equals its row.
    Bar()->setValue(0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, LineCentre(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, LineCentre(4));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform->clipboard, "line 2\nline 3\nline 4\n");
    Press(Qt::Key_Up, Qt::ShiftModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform->clipboard, "line 2\nline 3\n");
    Press(Qt::Key_End);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform->clipboard, "line 49\n");
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform->clipboard.count('\n'), 50);
    EXPECT_TRUE(platform->clipboard.startsWith("line 0\n"));
}

TEST_F(LineListTest, SelectedLinesAreDrawnHighlighted) {
    list.ShowLines(5);
    const QColor highlight = list.palette().color(QPalette::Highlight);
    // Samples two pixels from the right edge, beyond the short text, so that the background
    // decides and not a glyph.
    const auto highlighted = [&](int lineInSight) {
        return list.viewport()->grab().toImage().pixelColor(list.viewport()->width() - 2,
                                                            LineCentre(lineInSight).y()) == highlight;
    };
    EXPECT_FALSE(highlighted(1));
    list.SelectLines(1, 1);
    EXPECT_TRUE(highlighted(1));
    EXPECT_FALSE(highlighted(2));
}

TEST_F(LineListTest, AtTheEndTheLastLineSitsAtTheBottom) {
    list.ShowLines(50);
    // Measured from the bottom edge upwards, so a last line that is cut off or placed higher would
    // fail the click.
    const int bottomLine = list.viewport()->height() - 4 - list.fontMetrics().height() / 2;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, {20, bottomLine});
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform->clipboard, "line 49\n");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      {20, bottomLine - list.fontMetrics().height()});
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform->clipboard, "line 48\n");
}

TEST_F(LineListTest, NothingSelectedCopiesNothing) {
    list.ShowLines(5);
    platform->clipboard = "before";
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform->clipboard, "before");
}

}  // namespace
}  // namespace vyk::test
