/*
 * Checks the window that draws a lattice walk projected onto its plane, the picture class behind
 * it and the variant whose walker avoids its own trail. A test writes settings if it needs them,
 * starts the program, sets the generator's state and runs a walk; the results are the labels, the
 * walk's data and single pixels of the picture buffer. Expected directions come from a second
 * generator set to the same state. The walk hands over to the event loop during its frame delays,
 * and this is where actions queued beforehand stop it, drag it or change the language.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "core/Numbers.h"
#include "core/RandomGenerator.h"
#include "support/ProgramFixture.h"
#include "support/Window21Driver.h"
#include "walk2d/TF_21.h"
#include "walk2d/WalkPicture.h"
#include "walk2dcore/TrailAvoidingWalk.h"

namespace vyk::test {
namespace {

// Blue is the colour of the start ring, the walker's disc and the end line; red is the trail.
// Pixel tests tell the parts of the picture apart by these two colours.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// The generator's direction numbers from `state` on.
std::vector<int32_t> Directions(uint32_t state, int count) {
    core::RandomGenerator reference;
    reference.SetState(state);
    std::vector<int32_t> directions;
    // Directions run from 1 to 6: 1 to 4 are steps in the plane, while 5 and 6 go along the third
    // axis and do not move the drawn point.
    for (int i = 0; i < count; ++i)
        directions.push_back(reference.RandomStep(6, false));
    return directions;
}

// The first state from which the generator gives `direction` first.
uint32_t StateStartingWith(int32_t direction) {
    uint32_t state = 1;
    // Each state is tried with a fresh generator, so the result can be handed to Run and the
    // window's first step is sure to go this way.
    while (Directions(state, 1)[0] != direction)
        ++state;
    return state;
}

// The number of steps after which the walker that avoids its trail, drawing from `state`, is
// trapped, and the generator's state then.
std::pair<int32_t, uint32_t> TrappedAfter(uint32_t state) {
    core::RandomGenerator reference;
    reference.SetState(state);
    walk2dcore::TrailAvoidingWalk walker(2);
    // The condition does the work: Step moves the walker and returns false once it has nowhere
    // left to go. Steps and state are read only after that.
    while (walker.Step(reference)) {
    }
    return {walker.Steps(), reference.State()};
}

QString Fixed3(const char* text) {
    // The labels use the decimal sign of the current locale, so the expected text must follow it
    // too.
    return QString(text).replace('.', QLocale().decimalPoint());
}

// Counts the frames a widget shows: paint events of all its visible area. Labels beside the drawing
// area that grow under the panel cause smaller paints, which are no frames.
class FrameCounter : public QObject {
  public:
    // The filter sees the widget's events before the widget does. Qt removes it when the counter
    // is destroyed, so a counter can live for just one block or one loop turn.
    explicit FrameCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    int frames = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->rect() == widget_->visibleRegion().boundingRect())
            ++frames;
        // Returning false passes the event on; otherwise the widget would never paint while it is
        // being counted.
        return false;
    }

  private:
    QWidget* widget_;
};

class Window21Test : public ProgramFixture {
  protected:
    // Starts the program with these lines in section "F21" of the settings file and shows the
    // window with frame delay 0.
    void StartWith(const QByteArray& settings = {}) {
        // Without arguments the settings file stays as it is. That lets a test start the program a
        // second time and see what the first one has saved.
        if (!settings.isEmpty())
            folder.Write("VYK.ini", "[F21]\r\n" + settings);
        StartQuietly();
        walk2d::F_21->ShowAndRaise();
        // Paint and layout events left from showing the window are handled here, so that they do
        // not reach a frame counter or a probe installed later.
        QCoreApplication::processEvents();
        // Showing the window puts the delay back to 5, so the 0 must be entered after
        // ShowAndRaise.
        Window21().SetDelay("0");
    }
    void Run(const QString& points, uint32_t state) {
        // The state is set just before the start, so the first draw of the walk is the first
        // number after it. Go returns when the walk has ended, and tests read the results directly
        // afterwards.
        shell::F_Main->Generator().SetState(state);
        Window21().SetPoints(points);
        Window21().Go();
    }
    // Runs `action` in the first frame delay at which the walk has reached `points` points.
    void AtStepCount(int32_t points, std::function<void()> action) {
        // Posts a check to the event loop that posts itself again until the walk is far enough. It
        // must be called before Run, because the queued checks are handled while Run is still
        // working.
        QMetaObject::invokeMethod(
            &probe_,
            [=, this] {
                // Steps along the third axis bring no frame, so the count can jump past the wanted
                // point between two checks. An equality test could miss it and post itself for
                // ever.
                if (Window21().Walk().StepCount >= points)
                    action();
                else
                    AtStepCount(points, action);
            },
            Qt::QueuedConnection);
    }
    static QColor Pixel(int x, int y) { return Window21().Picture().pixelColor(x, y); }
    static QColor Pixel(QPoint p) { return Pixel(p.x(), p.y()); }
    static QColor Face() { return walk2d::F_21->palette().color(QPalette::Button); }
    static bool BlueNear(int x, int y) {
        // Looks at the 3 x 3 block around the point, because a slanting line may be drawn one
        // pixel beside the computed place.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Pixel(x + dx, y + dy) == kBlue)
                    return true;
        return false;
    }
    static bool AnyPixel(const QColor& colour) {
        for (int y = 0; y < Window21().Picture().height(); ++y)
            for (int x = 0; x < Window21().Picture().width(); ++x)
                if (Pixel(x, y) == colour)
                    return true;
        return false;
    }
    static QPoint Origin() { return Window21().Origin(); }
    // The position is given in the drawing area's own coordinates. For a move, `button` is
    // NoButton and `held` tells which buttons are down, as Qt does for real moves. sendEvent
    // returns after the event has been handled, so results can be checked at once.
    static void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
        QMouseEvent event(type, at, Window21().DrawingArea()->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(Window21().DrawingArea(), &event);
    }
    // Synthesized wheel events do not travel from child to parent, so the window gets the turn
    // directly, at the screen position over `over`.
    static void Wheel(QWidget* over, QPoint at, int delta) { Scroll(over, at, {0, delta}); }
    static void Scroll(QWidget* over, QPoint at, QPoint angleDelta) {
        // The event goes to the window whatever widget it is meant for; only the screen position
        // tells the window whether the pointer is over the picture.
        const QPoint screen = over->mapToGlobal(at);
        QWheelEvent event(walk2d::F_21->mapFromGlobal(screen), screen, {}, angleDelta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(walk2d::F_21, &event);
    }

  private:
    // Context object of the queued checks. As a member it is destroyed before the base fixture,
    // and Qt then drops the checks still waiting, so none of them runs while the program is being
    // taken down.
    QObject probe_;
};

TEST_F(Window21Test, StartsStoppedWithTheOriginInTheMiddleAndABufferThreePixelsSmaller) {
    StartWith();
    EXPECT_EQ(walk2d::F_21->windowTitle(), "2.1: 2D-Irrflug (Illustration)");
    EXPECT_EQ(Window21().GoButton()->text(), "Start");
    EXPECT_EQ(Window21().PointsCaption()->text(), "Schritte");
    EXPECT_EQ(Window21().DelayCaption()->text(), "Verzögerung");
    EXPECT_EQ(Window21().DistanceCaption()->text(), "R=");
    EXPECT_EQ(Window21().ZoomCaption()->text(), "Zoom:");
    EXPECT_EQ(Window21().DrawingArea()->size(), QSize(431, 431));
    EXPECT_EQ(Window21().Picture().size(), QSize(428, 428));
    EXPECT_EQ(Origin(), QPoint(216, 216));  // 215.5 rounds to the even neighbour
    EXPECT_EQ(Window21().Zoom()->text(), "4");
    EXPECT_EQ(Window21().Distance()->text(), "--");
    EXPECT_EQ(Window21().DrawingArea()->toolTip(),
              "Skalieren: Mausrad, Verschieben: linke Maustaste, Zentrieren: rechte Maustaste");
    walk2d::F_21->hide();
    walk2d::F_21->ShowAndRaise();
    // StartWith had entered 0; showing the window again has restored the default.
    EXPECT_EQ(Window21().DelayEntry()->text(), "5");
    EXPECT_FALSE(AnyPixel(kBlue));
}

TEST_F(Window21Test, AWalkOfNoStepShowsZeroAndLeavesThePicture) {
    StartWith();
    // A walk of one step first, so that the picture holds something that a faulty redraw or
    // clearing would change.
    Run("2", StateStartingWith(2));
    const QImage before = Window21().Picture();
    // The entry counts points including the start: 2 means one step, and 1, 0 or a negative number
    // mean none. The generator must not be touched either, which is why its state is compared
    // afterwards.
    for (const char* entry : {"1", "0", "-3"}) {
        const uint32_t state = 99;
        FrameCounter counter(Window21().DrawingArea());
        Run(entry, state);
        EXPECT_EQ(Window21().Walk().StepCount, 0) << entry;
        EXPECT_EQ(Window21().Distance()->text(), Fixed3("0.000")) << entry;
        EXPECT_TRUE(Window21().Distance()->isVisible());
        EXPECT_TRUE(Window21().DistanceCaption()->isVisible());
        EXPECT_FALSE(Window21().PointCounter()->isVisible());
        EXPECT_EQ(Window21().GoButton()->text(), "Start");
        EXPECT_EQ(shell::F_Main->Generator().State(), state) << entry;
        EXPECT_EQ(counter.frames, 0) << entry;
        EXPECT_EQ(Window21().Picture(), before) << entry;
    }
    EXPECT_TRUE(platform->informations.isEmpty());
}

// Factor 20 and marks of the smallest size: the segment of one step is 20 pixels long, drawn
// 4 pixels wide in red with the blue end line along its middle.
TEST_F(Window21Test, OneStepDrawsOneSegmentOfMagnificationPixelsOrNoneAlongAxis3) {
    StartWith("Magnification=20\r\nAntSize=0\r\n");
    // Shift of the drawn point for directions 1 to 6. The last two entries are zero, as those
    // steps run along the axis that the picture does not show.
    const QPoint steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}, {0, 0}};
    for (int32_t r = 1; r <= 6; ++r) {
        Run("2", StateStartingWith(r));
        ASSERT_EQ(Window21().Walk().Direction, r);
        EXPECT_EQ(Window21().Walk().StepCount, 2);
        EXPECT_EQ(Window21().Distance()->text(), Fixed3("1.000")) << r;
        const QPoint o = Origin();
        const QPoint d = steps[r - 1];
        // Swapping the coordinates gives the sideways direction: a step (1, 0) has the side (0,
        // 1). One pixel to either side of the blue end line must still be red trail.
        const QPoint across(d.y(), d.x());
        if (r <= 4) {
            EXPECT_EQ(Pixel(o + 10 * d), kBlue) << r;  // end line
            EXPECT_EQ(Pixel(o + 10 * d + across), kRed) << r;
            EXPECT_EQ(Pixel(o + 10 * d - across), kRed) << r;
            EXPECT_EQ(Pixel(o + 17 * d + across), kRed) << r;
            EXPECT_EQ(Pixel(o + 20 * d), kBlue) << r;  // walker's disc
            // Six pixels past the walker and six behind the start there is background again, which
            // bounds the size of both marks and the length of the segment.
            EXPECT_EQ(Pixel(o + 26 * d), Face()) << r;
            EXPECT_EQ(Pixel(o - 6 * d), Face()) << r;
        } else {
            // Start and end fall on the same pixel here, so there is a disc but no red segment,
            // although the distance is still 1.000.
            EXPECT_EQ(Pixel(o), kBlue) << r;
            EXPECT_FALSE(AnyPixel(kRed)) << r;
            for (const QPoint off : {QPoint(10, 0), QPoint(-10, 0), QPoint(0, 10), QPoint(0, -10)})
                EXPECT_EQ(Pixel(o + off), Face()) << r;
        }
    }
}

TEST_F(Window21Test, EveryStepInThePlaneIsOneFrameAndTheEndIsDrawnTwiceMore) {
    StartWith();
    const uint32_t state = 4711;
    FrameCounter counter(Window21().DrawingArea());
    Run("30", state);
    int inPlane = 0;
    // Thirty points are 29 steps; only directions 1 to 4 change the picture and so count as
    // frames. If 20 of the 29 lay in the plane, 22 frames would be expected.
    for (const int32_t r : Directions(state, 29))
        inPlane += r <= 4 ? 1 : 0;
    EXPECT_EQ(counter.frames, inPlane + 2);
    EXPECT_EQ(Window21().Walk().StepCount, 30);
    EXPECT_EQ(Window21().PointsEntry()->text(), "30");
    EXPECT_EQ(Window21().Distance()->text(),
              QString::fromStdString(core::FormatFixed(Window21().Walk().Distance, 8, 3, "."))
                  .replace('.', QLocale().decimalPoint()));
    EXPECT_TRUE(Window21().Stopped());
}

TEST_F(Window21Test, EntriesThatAreNoWholeNumberShowMsg01AndLeaveTheWindowStopped) {
    StartWith();
    for (const char* entry : {"12a", "", " "}) {
        platform->informations.clear();
        // The focus is put elsewhere first, so that its move to the points entry can be seen.
        Window21().DelayEntry()->setFocus();
        Run(entry, 7);
        EXPECT_EQ(platform->informations, QStringList{"Bitte geben Sie eine Schrittanzahl ein."}) << entry;
        EXPECT_EQ(Window21().GoButton()->text(), "Start");
        EXPECT_TRUE(Window21().Stopped());
        EXPECT_EQ(walk2d::F_21->focusWidget(), Window21().PointsEntry());
        // Typing replaces the entry.
        EXPECT_EQ(Window21().PointsEntry()->selectedText(), Window21().PointsEntry()->text());
        EXPECT_EQ(Window21().Walk().StepCount, 0);
        // The state is still the 7 set by Run: a refused entry draws no number.
        EXPECT_EQ(shell::F_Main->Generator().State(), 7u);
    }
}

// Whether the window shows dark text pixels in these columns of the label's rows.
bool InkInColumns(QLabel* label, int from, int to) {
    // The whole window is grabbed, not the label alone, so text that the panel covers is missing
    // from the image just as it is on the screen.
    const QImage window = walk2d::F_21->grab().toImage();
    for (int y = label->y(); y < label->y() + label->height(); ++y)
        for (int x = label->x() + from; x < label->x() + to; ++x)
            if (qGray(window.pixel(x, y)) < 100)
                return true;
    return false;
}

TEST_F(Window21Test, LongPointNumbersDistancesAndZoomsShowWholeBeforeTheDrawing) {
    StartWith("Magnification=65535\r\n");
    walk2d::F_21->ShowAndRaise();
    Window21().PointCounter()->show();
    for (QLabel* label : {Window21().PointCounter(), Window21().Distance(), Window21().Zoom()}) {
        if (label != Window21().Zoom()) {
            // One of the point number and R shows at a time, in the same place.
            Window21().PointCounter()->setVisible(label == Window21().PointCounter());
            Window21().Distance()->setVisible(label == Window21().Distance());
            label->setText(label == Window21().Distance() ? "46340.950" : "2147483647");
            // The text was set from outside, past the window's own update, so the label has to be
            // fitted here before its edge is measured.
            uikit::FitLabelToText(label);
        }
        const QString text = label->text();
        const QFontMetrics metrics(label->font());
        EXPECT_LT(label->geometry().right(), Window21().Panel()->x()) << text.toStdString();
        // The last character is drawn.
        EXPECT_TRUE(
            InkInColumns(label, metrics.horizontalAdvance(text.chopped(1)), metrics.horizontalAdvance(text)))
            << text.toStdString();
    }
    EXPECT_EQ(Window21().Zoom()->text(), "65535");
}

TEST_F(Window21Test, ADragThatBeginsAtThePanelsEdgeMovesThePicture) {
    StartWith();
    Run("50", 4711);
    // Four pixels inside the panel, at the height of the zoom label. The events go to the native
    // window, so Qt itself looks up the widget below the pointer, and a label reaching over the
    // panel would catch the press.
    const QPoint at(Window21().Panel()->x() + 4, Window21().Zoom()->geometry().center().y());
    const QPoint origin = Origin();
    QTest::mousePress(walk2d::F_21->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseMove(walk2d::F_21->windowHandle(), at + QPoint(30, 20));
    QTest::mouseRelease(walk2d::F_21->windowHandle(), Qt::LeftButton, {}, at + QPoint(30, 20));
    EXPECT_EQ(Origin(), origin + QPoint(30, 20));
}

TEST_F(Window21Test, RedrawsOutsideAWalkDoNotWaitTheFrameDelay) {
    StartWith();
    Run("50", 4711);
    Window21().SetDelay("300");
    // A wait would handle the events that are waiting.
    bool eventsHandled = false;
    // This call waits in the event queue as a probe. It could run only if one of the following
    // redraws handed over to the event loop.
    QMetaObject::invokeMethod(
        walk2d::F_21, [&] { eventsHandled = true; }, Qt::QueuedConnection);
    FrameCounter counter(Window21().DrawingArea());
    Window21().Redraw();
    walk2d::F_21->resize(walk2d::F_21->size() + QSize(10, 10));
    Wheel(Window21().DrawingArea(), {50, 50}, 120);
    walk2d::F_21->close();
    walk2d::F_21->ShowAndRaise();
    // Four things have caused redraws with a delay of 300 in force, and the probe is still
    // waiting: none of them has entered the event loop.
    EXPECT_FALSE(eventsHandled);
    EXPECT_GE(counter.frames, 3);
    EXPECT_EQ(Window21().Delay(), 300);
}

TEST_F(Window21Test, TheDelayIsReadAtEveryFrameAndZeroWhenNotAWholeNumber) {
    StartWith();
    // The first step goes in direction 1, in the plane, so there is at least one frame that reads
    // the entry. A negative number is kept as it is, and only text that is no number counts as 0.
    for (auto [entry, delay] : {std::pair{"abc", 0}, std::pair{"-50", -50}, std::pair{"$2", 2}}) {
        SCOPED_TRACE(entry);
        Window21().SetDelay(entry);
        Run("3", StateStartingWith(1));
        EXPECT_EQ(Window21().Delay(), delay) << entry;
    }
    // A change during the walk counts from the next frame on.
    Window21().SetDelay("0");
    int32_t delayLater = 0;
    AtStepCount(5, [] { Window21().SetDelay("-50"); });
    // Reads the value some points after the change, when later frames have taken up the new entry.
    AtStepCount(10, [&] { delayLater = Window21().Delay(); });
    Run("1000", 4711);
    EXPECT_EQ(delayLater, -50);
}

// With the default factor 4 and size 2 the ring has a radius of 4 pixels and a pen of one pixel.
TEST_F(Window21Test, TheStartRingIsAHollowBlueCircleAroundTheOrigin) {
    StartWith();
    Run("2", StateStartingWith(2));  // one step to the right, away from the ring's left half
    const QPoint o = Origin();
    for (const QPoint onRing : {QPoint(-4, 0), QPoint(0, -4), QPoint(0, 4)})
        EXPECT_EQ(Pixel(o + onRing), kBlue) << onRing.x() << "," << onRing.y();
    // With a radius of 4, a pixel two away from the centre lies inside the ring and one six away
    // lies outside. Both must show the background.
    for (const QPoint inside : {QPoint(-2, 0), QPoint(-1, -2), QPoint(-1, 2)})
        EXPECT_EQ(Pixel(o + inside), Face()) << inside.x() << "," << inside.y();
    EXPECT_EQ(Pixel(o + QPoint(-6, 0)), Face());
}

// A stop in the middle: the frame of the point reached has no end line, the stop draws it.
TEST_F(Window21Test, StopOrCloseInTheMiddleKeepsTheReachedPointAndDrawsTheEndLine) {
    enum Ending { kStop, kCloseWindow, kCloseProgram };
    for (const Ending ending : {kStop, kCloseWindow, kCloseProgram}) {
        const bool close = ending != kStop;
        // The program of the previous turn has to be gone before the next one starts with the same
        // settings folder.
        main.reset();
        StartWith("Magnification=20\r\nAntSize=0\r\n");
        // A state whose walk has left the start by 2 units in the plane at the first frame from
        // point 10 on, and is still inside the picture.
        uint32_t state = 1;
        int32_t reached = 0;
        for (;; ++state) {
            walk2dcore::LatticePoint p{};
            const std::vector<int32_t> directions = Directions(state, 40);
            // Replays the walk on paper: the start is point 1, so the first direction leads to
            // point 2. The loop ends at the first step in the plane from point 10 on, which is the
            // frame at which AtStepCount(10) acts.
            int32_t point = 1;
            for (const int32_t r : directions) {
                ++point;
                walk2dcore::StepAlong(p, r);
                if (point >= 10 && r <= 4)
                    break;
            }
            // Two units keep the middle of the end line clear of the ring and the disc, which are
            // blue as well. Fewer than 9 units at 20 pixels are at most 160, while the picture
            // reaches 212 pixels from the origin to its right and lower edges.
            if (std::abs(p[0]) + std::abs(p[1]) >= 2 && std::abs(p[0]) < 9 && std::abs(p[1]) < 9) {
                reached = point;
                break;
            }
        }
        bool lineWhileRunning = true;
        QString captionWhileRunning;
        bool counterShown = false;
        QPoint middle;
        AtStepCount(10, [&] {
            const walk2dcore::LatticePoint& p = Window21().Walk().Position;
            // Ten pixels for each unit is half of the factor 20, so this is the middle of the line
            // from the start to the walker.
            middle = Origin() + QPoint(10 * p[0], 10 * p[1]);
            lineWhileRunning = BlueNear(middle.x(), middle.y());
            captionWhileRunning = Window21().GoButton()->text();
            counterShown =
                Window21().PointCounter()->isVisible() && !Window21().DistanceCaption()->isVisible();
            if (ending == kStop)
                Window21().Go();
            else if (ending == kCloseWindow)
                walk2d::F_21->close();
            else
                main->close();
        });
        Run("1000", state);
        EXPECT_EQ(Window21().Walk().StepCount, reached) << ending;
        // After a stop the entry shows the number of points reached instead of the 1000 entered.
        EXPECT_EQ(Window21().PointsEntry()->text(), QString::number(reached)) << ending;
        EXPECT_EQ(Window21().GoButton()->text(), "Start");
        EXPECT_TRUE(Window21().Stopped());
        EXPECT_EQ(captionWhileRunning, "Stop");
        EXPECT_TRUE(counterShown);
        EXPECT_FALSE(lineWhileRunning) << ending;
        EXPECT_TRUE(BlueNear(middle.x(), middle.y())) << ending;
        EXPECT_EQ(walk2d::F_21->isVisible(), !close);
    }
}

TEST_F(Window21Test, TheWheelZoomsWithinOneToTwentyOnlyOverThePicture) {
    // The settings may hold a factor above the wheel's range. It stays until the wheel is turned:
    // one notch down from 35 would be 34, which is then limited to 20.
    StartWith("Magnification=35\r\n");
    EXPECT_EQ(Window21().Zoom()->text(), "35");
    Wheel(Window21().GoButton(), {5, 5}, 120);
    EXPECT_EQ(Window21().View().Magnification, 35);
    // Sideways scrolling and a touchpad's empty event are no turn of the wheel.
    for (const QPoint angleDelta : {QPoint(120, 0), QPoint(0, 0)}) {
        Scroll(Window21().DrawingArea(), {100, 100}, angleDelta);
        EXPECT_EQ(Window21().View().Magnification, 35) << angleDelta.x();
        EXPECT_EQ(Window21().Zoom()->text(), "35") << angleDelta.x();
    }
    Wheel(Window21().DrawingArea(), {100, 100}, -120);
    EXPECT_EQ(Window21().Zoom()->text(), "20");
    Wheel(Window21().DrawingArea(), {100, 100}, 120);
    EXPECT_EQ(Window21().Zoom()->text(), "20");
    Wheel(Window21().DrawingArea(), {0, 0}, -60);  // half a step rounds to none
    EXPECT_EQ(Window21().View().Magnification, 20);
    // Twenty-five notches down from 20 would end at -5; the factor stops at 1. The position is the
    // last pixel of the 431 pixel wide area.
    Wheel(Window21().DrawingArea(), {430, 430}, -120 * 25);
    EXPECT_EQ(Window21().Zoom()->text(), "1");
    Wheel(Window21().DrawingArea(), {100, 100}, -120);
    EXPECT_EQ(Window21().View().Magnification, 1);
    EXPECT_EQ(Origin(), QPoint(216, 216));
}

TEST_F(Window21Test, TheWheelRedrawsAStoppedWalkAtTheNewFactor) {
    StartWith("AntSize=0\r\n");
    // One step to the right puts the disc 4 pixels from the origin at the default factor.
    Run("2", StateStartingWith(2));
    EXPECT_EQ(Pixel(Origin() + QPoint(4, 0)), kBlue);
    EXPECT_EQ(Pixel(Origin() + QPoint(8, 0)), Face());
    // Four notches raise the factor from 4 to 8, so the same walk must now have its disc 8 pixels
    // away, without a new run.
    Wheel(Window21().DrawingArea(), {100, 100}, 4 * 120);
    EXPECT_EQ(Window21().View().Magnification, 8);
    EXPECT_EQ(Pixel(Origin() + QPoint(8, 0)), kBlue);
}

TEST_F(Window21Test, TheMouseCountsInThePictureUpToItsEdgesIncluded) {
    StartWith();
    const QPoint topLeft = Window21().DrawingArea()->mapToGlobal(QPoint(0, 0));
    const int w = Window21().DrawingArea()->width();
    const int h = Window21().DrawingArea()->height();
    // Width and height themselves still count as inside, one pixel more than the area's last
    // column and row; w + 1 and h + 1 are outside.
    const std::pair<QPoint, bool> cases[] = {{{0, 0}, true},      {{w, h}, true},   {{-1, 0}, false},
                                             {{w + 1, 0}, false}, {{0, -1}, false}, {{0, h + 1}, false}};
    for (auto [offset, inside] : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << offset.x() << "," << offset.y());
        EXPECT_EQ(Window21().OverPicture(topLeft + offset), inside) << offset.x() << "," << offset.y();
    }
}

TEST_F(Window21Test, DraggingMovesThePicturePixelForPixelWithTheMoveCursor) {
    StartWith();
    Run("2", StateStartingWith(5));  // a disc on the start ring, nothing else
    const QPoint start = Origin();
    ASSERT_EQ(Pixel(start), kBlue);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 100});
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    // Ten pixels to the right. The picture must follow during the move, as the release comes at
    // the same place and adds nothing.
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {110, 100});
    // Presses during the drag are ignored: this one would centre the view.
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, {110, 100});
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {110, 100});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Origin(), start + QPoint(10, 0));
    EXPECT_EQ(Pixel(start + QPoint(10, 0)), kBlue);
    EXPECT_EQ(Pixel(start), Face());
    // Moving without the left button moves nothing.
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {150, 150});
    EXPECT_EQ(Origin(), start + QPoint(10, 0));
}

TEST_F(Window21Test, TheRightButtonCentresTheWalkButNotBeforeAStep) {
    StartWith();
    const QPoint start = Origin();
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {10, 10});
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {10, 10});
    EXPECT_EQ(Origin(), start);
    // A walk of one point has made no step and so has no centre to show; the right button must
    // leave the origin alone here too.
    Run("1", 5);
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {10, 10});
    EXPECT_EQ(Origin(), start);

    Run("40", 4711);
    // Moves the walk away from the middle, so that centring has something to do.
    Window21().MoveOriginTo({-300, 900});
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {10, 10});
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {10, 10});
    const std::array<double, 3>& c = Window21().Walk().Center;
    // The middle of the 431 pixel area minus the centre of the walk in pixels. A centre at 1.5
    // units would give 215.5 - 6 = 209.5, rounded to the even neighbour 210.
    EXPECT_EQ(Window21().View().OriginX, static_cast<int32_t>(core::Round(431 / 2.0 - 4 * c[0])));
    EXPECT_EQ(Window21().View().OriginY, static_cast<int32_t>(core::Round(431 / 2.0 - 4 * c[1])));
    const walk2dcore::LatticePoint& p = Window21().Walk().Position;
    EXPECT_EQ(Pixel(Origin() + 4 * QPoint(p[0], p[1])), kBlue);  // the walker is in the picture again
}

TEST_F(Window21Test, ResizingKeepsTheOriginsPixelAndRedrawsInABufferOfTheNewSize) {
    StartWith();
    Run("2", StateStartingWith(6));
    const QPoint start = Origin();
    // The panel takes up the whole growth, 431 + 100 and 431 + 60, and the buffer stays three
    // pixels smaller. The origin is not put back into the middle, so the walk does not jump.
    walk2d::F_21->resize(walk2d::F_21->size() + QSize(100, 60));
    EXPECT_EQ(Window21().Panel()->size(), QSize(531, 491));
    EXPECT_EQ(Window21().DrawingArea()->size(), QSize(531, 491));
    EXPECT_EQ(Window21().Picture().size(), QSize(528, 488));
    EXPECT_EQ(Origin(), start);
    EXPECT_EQ(Pixel(start), kBlue);
    // This pixel lies outside the old buffer of 428 x 428. It must have been filled with the
    // background and not left undefined.
    EXPECT_EQ(Pixel(500, 460), Face());
}

TEST_F(Window21Test, ALanguageChangeDuringAWalkShowsTheNewTexts) {
    folder.Write("1_En-gb.lng",
                 "[F_Main]\r\nLanguage=English\r\n[F21]\r\nFormCaption=2.1: 2D random walk\r\n"
                 "Button_Go[0]=Go\r\nButton_Go[1]=Halt\r\nPaintBoxHint=Zoom: wheel\r\n");
    StartWith();
    QString captionWhileRunning;
    AtStepCount(5, [&] {
        // The language changes inside a frame delay, so the button must take the running caption,
        // Button_Go[1]. Once the walk has ended it shows Button_Go[0], and the walk still reaches
        // all 20 points.
        ChooseLanguage("English");
        captionWhileRunning = Window21().GoButton()->text();
    });
    Run("20", 4711);
    EXPECT_EQ(captionWhileRunning, "Halt");
    EXPECT_EQ(Window21().GoButton()->text(), "Go");
    EXPECT_EQ(walk2d::F_21->windowTitle(), "2.1: 2D random walk");
    EXPECT_EQ(Window21().DrawingArea()->toolTip(), "Zoom: wheel");
    EXPECT_EQ(Window21().Walk().StepCount, 20);
}

TEST_F(Window21Test, AnOverflowEndsTheWalkWithTheErrorAndLeavesTheWindowStopped) {
    StartWith();
    // Far beyond any picture, and the next step forward on any axis leaves the 32-bit range.
    constexpr int32_t kFar = std::numeric_limits<int32_t>::max();
    // The walker is moved while the walk runs, because a coordinate of 2147483647 is out of reach
    // for a walk of 1000 points.
    AtStepCount(3, [] { Window21().MoveWalkerTo({kFar, kFar, kFar}); });
    Run("1000", 4711);
    EXPECT_EQ(platform->errors, QStringList{"Integer overflow"});
    EXPECT_TRUE(Window21().Stopped());
    EXPECT_EQ(Window21().GoButton()->text(), "Start");
    // The labels stand as after a normal end: the distance is shown and the point counter is
    // hidden, although the walk was broken off by an error.
    EXPECT_TRUE(Window21().DistanceCaption()->isVisible());
    EXPECT_TRUE(Window21().Distance()->isVisible());
    EXPECT_FALSE(Window21().PointCounter()->isVisible());
}

// Handling events inside a frame's delay must not nest further delays: a drag during a walk
// redraws at once, without handing over to the event loop again.
TEST_F(Window21Test, ARedrawInsideAFramesDelayDoesNotWaitAgain) {
    StartWith();
    bool insideMove = false;
    bool handledInsideMove = false;
    bool handled = false;
    QPoint before;
    AtStepCount(5, [&] {
        before = Origin();
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 100});
        // Queued before the move and therefore next in line. If the redraw of the move waited for
        // its delay, this would run while insideMove is still true.
        QMetaObject::invokeMethod(
            walk2d::F_21,
            [&] {
                handled = true;
                handledInsideMove = insideMove;
            },
            Qt::QueuedConnection);
        insideMove = true;
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {103, 104});
        insideMove = false;
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {103, 104});
        // Ends the walk early; without it the remaining points of the 1000 would be drawn for
        // nothing.
        Window21().Go();
    });
    Run("1000", 4711);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(handledInsideMove);
    EXPECT_EQ(Origin(), before + QPoint(3, 4));
    EXPECT_TRUE(Window21().Stopped());
}

// The text of the trapped walker as one line, whatever breaks it takes to fit its column.
QString TrappedText() {
    return Window21().Trapped()->text().replace('\n', ' ');
}

TEST_F(Window21Test, TheWalkerThatAvoidsItsTrailNeverRevisitsAndStopsTrappedWithItsStepCount) {
    StartWith();
    Window21().SetDelay("-1");  // no waiting between the frames
    Window21().SetAvoidTrail(true);
    for (const uint32_t state : {1u, 4711u, 2026u}) {
        // The reference walker runs to its end first and tells how many steps the window must show
        // and which state its generator must be left in.
        const auto [steps, stateAfter] = TrappedAfter(state);
        Run("100000", state);
        const std::span<const walk2dcore::LatticePoint> trail = Window21().Walk().Trail();
        // The trail holds the start as well, hence one point more than steps.
        ASSERT_EQ(trail.size(), static_cast<size_t>(steps + 1)) << state;
        // A set keeps equal points only once, so the same size as the trail means that no site was
        // visited twice.
        const std::set<walk2dcore::LatticePoint> sites(trail.begin(), trail.end());
        EXPECT_EQ(sites.size(), trail.size()) << state;
        for (size_t i = 1; i < trail.size(); ++i) {
            // Neighbouring points differ by one unit along one axis of the plane: no jump, no
            // diagonal and no standing still.
            EXPECT_EQ(std::abs(trail[i][0] - trail[i - 1][0]) + std::abs(trail[i][1] - trail[i - 1][1]), 1);
            EXPECT_EQ(trail[i][2], 0);
        }
        // Trapped: every neighbour in the plane is on the trail.
        for (const int32_t r : {1, 2, 3, 4}) {
            walk2dcore::LatticePoint next = trail.back();
            walk2dcore::StepAlong(next, r);
            EXPECT_TRUE(sites.contains(next)) << state << " direction " << r;
        }
        EXPECT_EQ(shell::F_Main->Generator().State(), stateAfter) << state;  // one draw per step
        EXPECT_TRUE(Window21().Stopped());
        EXPECT_EQ(Window21().GoButton()->text(), "Start");
        EXPECT_TRUE(Window21().Trapped()->isVisible());
        EXPECT_EQ(TrappedText(), QString("gefangen nach %1 Schritten").arg(steps)) << state;
        EXPECT_TRUE(Window21().Distance()->isVisible());
        // Being trapped is a regular end, so the entry keeps the number the user typed; a stop by
        // the button would replace it by the points reached.
        EXPECT_EQ(Window21().PointsEntry()->text(), "100000");
    }
    EXPECT_TRUE(platform->informations.isEmpty());
}

// The entry bounds the walk: a walker trapped at its last point says so, one that reaches the
// entered point first does not.
TEST_F(Window21Test, TheEntryBoundsTheWalkerThatAvoidsItsTrail) {
    StartWith();
    Window21().SetDelay("-1");
    Window21().SetAvoidTrail(true);
    const uint32_t state = 4711;
    const int32_t steps = TrappedAfter(state).first;
    // Makes sure that the case of 8 points below really ends before the walker is trapped.
    ASSERT_GT(steps, 8);
    // A walker trapped after n steps stands on point n + 1. An entry of n ends the walk one step
    // earlier, and only n + 1 lets it arrive where it is stuck.
    const std::pair<int32_t, bool> cases[] = {{steps, false}, {steps + 1, true}, {8, false}};
    for (const auto& [points, trapped] : cases) {
        SCOPED_TRACE(testing::Message() << points << " points");
        Run(QString::number(points), state);
        EXPECT_EQ(Window21().Walk().StepCount, points);
        EXPECT_EQ(Window21().Trapped()->isVisible(), trapped) << points;
        EXPECT_TRUE(Window21().Stopped());
    }
    // Unticked, the walk is the random walk of the six directions again.
    Window21().SetAvoidTrail(false);
    Run("30", state);
    auto expected = std::make_unique<walk2dcore::LatticeWalk>();
    expected->BeginRun();
    const std::vector<int32_t> directions = Directions(state, 29);
    // The first argument is the number of the point being reached. The start is point 1, so the 29
    // steps lead to points 2 to 30.
    for (int32_t i = 0; i < 29; ++i)
        expected->Step(i + 2, directions[static_cast<size_t>(i)]);
    EXPECT_EQ(Window21().Walk().Position, expected->Position);
    EXPECT_FALSE(Window21().Trapped()->isVisible());
}

TEST_F(Window21Test, TheChoiceOfTheWalkerIsKeptInTheSettingsAndFixedDuringAWalk) {
    StartWith();
    EXPECT_FALSE(Window21().AvoidTrailBox()->isChecked());
    EXPECT_EQ(Window21().AvoidTrailBox()->text(), "meidet seine Spur");
    Window21().SetAvoidTrail(true);
    // The choice is in the file as soon as the box is ticked, not only when the program ends.
    EXPECT_TRUE(folder.Read("VYK.ini").contains("[F21]\r\nAvoidTrail=1\r\n"));
    bool enabledWhileRunning = true;
    AtStepCount(3, [&] { enabledWhileRunning = Window21().AvoidTrailBox()->isEnabled(); });
    Run("20", 5);
    EXPECT_FALSE(enabledWhileRunning);
    EXPECT_TRUE(Window21().AvoidTrailBox()->isEnabled());
    main.reset();
    // Started without settings, so that the file written by the first program is read.
    StartWith();
    EXPECT_TRUE(Window21().AvoidTrailBox()->isChecked());
    main.reset();
    // An explicit 0 must untick the box again, which shows that the value is read and not just the
    // presence of the key.
    StartWith("AvoidTrail=0\r\n");
    EXPECT_FALSE(Window21().AvoidTrailBox()->isChecked());
}

TEST_F(Window21Test, TheTrappedTextFollowsTheLanguage) {
    AddShippedEnglishFile();
    StartWith();
    Window21().SetAvoidTrail(true);
    const uint32_t state = 2026;
    Run("100000", state);
    // The walk has already ended when the language changes, so the text on display has to be built
    // again with the same step count.
    ChooseLanguage("English");
    EXPECT_EQ(TrappedText(), QString("trapped after %1 steps").arg(TrappedAfter(state).first));
    EXPECT_EQ(Window21().AvoidTrailBox()->text(), "avoids its trail");
}

// Beyond the trail's room the disc and the end line show the real position.
TEST(WalkPictureTest, BeyondTheTrailTheDiscAndEndLineShowTheRealPosition) {
    auto walk = std::make_unique<walk2dcore::LatticeWalk>();
    walk->BeginRun();
    int32_t point = 1;
    // Goes straight to the right until the trail is full. The five steps in direction 4 that
    // follow change the position but find no more room in the trail.
    while (point < walk2dcore::kTrailPoints)
        walk->Step(++point, 2);
    for (int i = 0; i < 5; ++i)
        walk->Step(++point, 4);
    ASSERT_EQ(walk->Position, (walk2dcore::LatticePoint{walk2dcore::kTrailPoints - 1, 5, 0}));
    QImage buffer(100, 100, QImage::Format_RGB32);
    const QColor face(Qt::white);
    buffer.fill(face);
    // The origin lies so far left that the last stored point falls on column 50 and row 20. Five
    // more units down at factor 4 put the walker on row 20 + 20 = 40.
    const walk2dcore::WalkView view{50 - 4 * (walk2dcore::kTrailPoints - 1), 20, 4};
    walk2d::WalkPicture().Draw(buffer, *walk, view, 0, true);
    EXPECT_EQ(buffer.pixelColor(46, 20), kRed);   // the trail's last segment
    EXPECT_EQ(buffer.pixelColor(50, 40), kBlue);  // the disc at point 22005
    // Halfway between the last stored point and the disc. The end line does not cross this pixel
    // either: it falls 20 pixels over nearly 88000, so inside this picture it runs along row 40.
    EXPECT_EQ(buffer.pixelColor(50, 30), face);   // the trail ends at point 22000
    EXPECT_EQ(buffer.pixelColor(60, 20), face);
}

// A thin trail is written pixel by pixel; it must set exactly the pixels the painter's own line
// sets, also where it leaves the picture.
TEST(WalkPictureTest, ThinTrailSetsThePixelsOfThePaintersLine) {
    core::RandomGenerator generator;
    // A fixed state makes the same 3000 points come out at each run, so a wrong pixel can be found
    // again.
    generator.SetState(99);
    auto walk = std::make_unique<walk2dcore::LatticeWalk>();
    walk->BeginRun();
    for (int32_t point = 2; point <= 3000; ++point)
        walk->Step(point, generator.RandomStep(6, false));
    const walk2dcore::WalkView view{60, 50,
                                    3};  // pen of one pixel; the walk runs out of the 120 x 100 picture
    QImage drawn(120, 100, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    walk2d::WalkPicture().Draw(drawn, *walk, view, 0, false);

    QImage expected(120, 100, QImage::Format_RGB32);
    expected.fill(Qt::white);
    // Starts at the origin's pixel and then follows the same column and row functions as the
    // picture, so a difference can only come from how the line is drawn.
    QPolygonF line{QPointF(view.OriginX, view.OriginY)};
    for (const walk2dcore::LatticePoint& p : walk->Trail())
        line << QPointF(view.Column(p), view.Row(p));
    {
        // The block ends the painter before the image is read pixel by pixel.
        QPainter painter(&expected);
        painter.setPen(QPen(kRed, 1));
        painter.drawPolyline(line);
    }
    int compared = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x) {
            // The marks are painted over the trail; compare where the painter's line is red or the
            // picture is white.
            if (drawn.pixelColor(x, y) == kBlue)
                continue;
            ASSERT_EQ(drawn.pixelColor(x, y), expected.pixelColor(x, y)) << x << "," << y;
            ++compared;
        }
    // The picture has 120 x 100 = 12000 pixels. More than 10000 must really have been compared, so
    // that skipping the blue marks cannot empty the test.
    EXPECT_GT(compared, 10000);
}

}  // namespace
}  // namespace vyk::test
