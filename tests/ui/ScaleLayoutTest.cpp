// Every window whole at the scale that the test program runs at (CTest runs it at 100, 150, 200
// and 300 %), in German and English, with every font family the program may pick, with the
// longest values its controls show: no text wider
// or taller than its control, no control over another or beyond its window or panel, and the
// lists' frames drawn.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <optional>
#include <tuple>

#include "chart/ChartCustomizeDialog.h"
#include "chart/ChartExportDialog.h"
#include "chart/ChartPane.h"
#include "scaling/TF_22.h"
#include "support/FontChoice.h"
#include "support/ProgramFixture.h"
#include "support/Window10Driver.h"
#include "support/Window11Driver.h"
#include "support/Window12Driver.h"
#include "support/Window13Driver.h"
#include "support/Window21Driver.h"
#include "support/Window22Driver.h"
#include "uikit/CopyButton.h"
#include "uikit/ExperimentWindow.h"
#include "uikit/LineList.h"
#include "uikit/WalkWindow.h"
#include "uikit/WindowPlacement.h"
#include "walk1d/TF_10.h"
#include "walk1d/TF_11.h"
#include "walk1d/TF_12.h"
#include "walk1d/TF_13.h"
#include "walk2d/TF_21.h"
#include "walk2d/WalkPicture.h"

namespace vyk::test {
namespace {

constexpr char kLongest[] = "2147483647";

// The controls of a window: its children, those of its plain panels and those of a scrolled column.
void AddControls(QWidget* container, QWidget* window, QList<QWidget*>& controls) {
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(window))
            continue;
        controls << child;
        if (QString(child->metaObject()->className()) == "QFrame")
            AddControls(child, window, controls);
        else if (auto* scroll = qobject_cast<QScrollArea*>(child))
            AddControls(scroll->widget(), window, controls);
    }
}

QList<QWidget*> ControlsOf(QWidget* window) {
    QList<QWidget*> controls;
    AddControls(window, window, controls);
    return controls;
}

QString NameOf(const QWidget* control) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    else if (auto* entry = qobject_cast<const QLineEdit*>(control))
        text = entry->text();
    return QString("%1 \"%2\"").arg(control->metaObject()->className(), text);
}

// The room for text inside an entry, as the entry itself leaves it. The style option is made as
// the entry makes its own (its maker is protected).
int EntryTextRoom(const QLineEdit* entry) {
    QStyleOptionFrame option;
    option.initFrom(entry);
    option.rect = entry->contentsRect();
    option.lineWidth =
        entry->hasFrame() ? entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, entry) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (entry->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    const QRect contents = entry->style()->subElementRect(QStyle::SE_LineEditContents, &option, entry);
    const QMargins margins = entry->textMargins();
    // Two pixels on either side, and the cursor after the last character.
    return contents.width() - margins.left() - margins.right() - 4 - 1;
}

// What keeps a control's text from being seen whole; empty when it is.
QString TextProblem(const QWidget* control) {
    const QFontMetrics metrics(control->font());
    const auto tooWide = [&](const QString& text, int room) {
        return metrics.horizontalAdvance(text) > room;
    };
    if (auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap()) {
        const QRect room = label->contentsRect();
        const QRect box = metrics.boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, label->text());
        if (box.width() > room.width() || box.height() > room.height())
            return "wrapped text larger than the label";
    } else if (label) {
        const QStringList lines = label->text().split('\n');
        for (const QString& line : lines)
            if (tooWide(line, label->contentsRect().width()))
                return "text wider than the label";
        if (metrics.height() + metrics.lineSpacing() * (lines.size() - 1) > label->contentsRect().height())
            return "text taller than the label";
    } else if (auto* entry = qobject_cast<const QLineEdit*>(control)) {
        if (tooWide(entry->text(), EntryTextRoom(entry)))
            return "value wider than the entry";
        // As the entry's own size hint: a margin of 1 and the frame of 1 above and below.
        if (metrics.height() + 4 > entry->height())
            return "text taller than the entry";
    } else if (auto* copy = dynamic_cast<const uikit::CopyButton*>(control)) {
        // The caption's ink, wrapped: from the top of the first line's capitals to the bottom of
        // the last line's descenders.
        const QRect room = copy->rect().adjusted(3, 1, -3, -1);
        const QRect box = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, copy->text());
        const int lines = box.height() / metrics.lineSpacing();
        const int ink = metrics.lineSpacing() * (lines - 1) + metrics.capHeight() + metrics.descent();
        if (box.width() > room.width() || ink > room.height())
            return "caption larger than the button";
    } else if (auto* button = qobject_cast<const QPushButton*>(control)) {
        if (tooWide(button->text(), button->width() - 8) || metrics.height() > button->height() - 4)
            return "caption larger than the button";
    } else if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control) ||
               qobject_cast<const QComboBox*>(control)) {
        const QSize needed = control->minimumSizeHint();
        const bool boxOnly = qobject_cast<const QAbstractButton*>(control) &&
                             static_cast<const QAbstractButton*>(control)->text().isEmpty();
        if (!boxOnly && (needed.width() > control->width() || needed.height() > control->height()))
            return "text larger than the control";
    }
    return {};
}

// A frame line is darker than the face colour around it.
bool FrameDrawnAlong(const QImage& image, bool vertical, int at) {
    const int length = vertical ? image.height() : image.width();
    int drawn = 0;
    for (int i = 0; i < length; ++i) {
        const QColor c = image.pixelColor(vertical ? at : i, vertical ? i : at);
        drawn += c.lightness() < 215;
    }
    return drawn > length * 3 / 4;
}

QStringList ProblemsOf(QWidget* window) {
    QStringList problems;
    const QList<QWidget*> controls = ControlsOf(window);
    for (QWidget* control : controls) {
        const QWidget* parent = control->parentWidget();
        const QRect room = parent == window ? window->rect() : parent->contentsRect();
        // A drawing may reach under its panel's frame; what holds text or a frame may not.
        const bool drawing = QString(control->metaObject()->className()) == "QWidget";
        if (!drawing && !room.contains(control->geometry()))
            problems << NameOf(control) + " reaches beyond its window or panel";
        if (const QString problem = TextProblem(control); !problem.isEmpty())
            problems << NameOf(control) + ": " + problem;
        for (QWidget* other : controls)
            if (other < control && other->parentWidget() == parent &&
                other->geometry().intersects(control->geometry()))
                problems << NameOf(control) + " overlaps " + NameOf(other);
        if (auto* list = dynamic_cast<uikit::LineList*>(control)) {
            const QImage image = list->grab().toImage();
            if (!FrameDrawnAlong(image, true, 0) || !FrameDrawnAlong(image, false, image.height() - 1) ||
                !FrameDrawnAlong(image, false, 0))
                problems << NameOf(control) + ": frame not drawn";
        }
    }
    return problems;
}

// A dialog laid out by Qt's layouts: every text control in it, however deep.
QStringList DialogProblems(QDialog* dialog) {
    QStringList problems;
    dialog->show();
    dialog->adjustSize();
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        QWidget* parent = control->parentWidget();
        const bool textControl = qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) ||
                                 qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control);
        // The parts of composite fields are theirs to place.
        if (!textControl || !control->isVisibleTo(dialog) || qobject_cast<QComboBox*>(parent) ||
            qobject_cast<QAbstractSpinBox*>(parent))
            continue;
        if (!parent->rect().contains(control->geometry()))
            problems << NameOf(control) + " reaches beyond its dialog or group";
        if (const QString problem = TextProblem(control); !problem.isEmpty())
            problems << NameOf(control) + ": " + problem;
    }
    dialog->hide();
    return problems;
}

std::string Text(QRect r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// A program started in a language, with a font family chosen before its windows are made.
class ScaleLayoutBase : public ProgramFixture {
  protected:
    void Begin(const char* language, const std::string& family) {
        if (!FontInstalled(family))
            GTEST_SKIP() << family << " is not installed";
        font_.emplace(family);
        AddShippedEnglishFile();
        StartQuietly();
        if (std::string_view(language) == "English")
            ChooseLanguage("English");
        main->show();
    }
    void TearDown() override {
        main.reset();
        font_.reset();
    }
    // Shows the window with its longest values, as its run would leave them.
    void ShowWhole(uikit::ExperimentWindow* window) {
        window->ShowAndRaise();
        for (QLineEdit* entry : window->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(entry->parentWidget()))
                entry->setText(kLongest);
    }
    void Expect(QWidget* window) {
        window->activateWindow();
        const QStringList problems = ProblemsOf(window);
        EXPECT_TRUE(problems.isEmpty()) << window->windowTitle().toStdString() << ":\n"
                                        << problems.join('\n').toStdString();
    }

  private:
    std::optional<ScopedProgramFont> font_;
};

// The texts of the windows, with each family the program may pick.
class ScaleLayoutTest : public ScaleLayoutBase,
                        public testing::WithParamInterface<std::tuple<const char*, std::string>> {
  protected:
    void SetUp() override { Begin(std::get<0>(GetParam()), std::get<1>(GetParam())); }
};

// Where the windows open and what their pictures and charts show, with the program's own family.
class ScalePlacementTest : public ScaleLayoutBase, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override { Begin(GetParam(), uikit::ProgramFontFamily().toStdString()); }
};

TEST_P(ScaleLayoutTest, MainWindowShowsItsWholeMenu) {
    Expect(main.get());
    EXPECT_LE(main->menuBar()->sizeHint().width(), main->menuBar()->width());
}

TEST_P(ScaleLayoutTest, Window10) {
    ShowWhole(walk1d::F_10);
    Window10().SetSum("-2147483647");
    uikit::SetLabelText(Window10().StepCounter(), kLongest);
    Expect(walk1d::F_10);
}

TEST_P(ScaleLayoutTest, Window11) {
    ShowWhole(walk1d::F_11);
    Expect(walk1d::F_11);
}

TEST_P(ScaleLayoutTest, Window12) {
    ShowWhole(walk1d::F_12);
    const Window12Driver window(walk1d::F_12);
    uikit::SetLabelText(window.EnsemblesDoneLabel(), kLongest);
    uikit::SetLabelText(window.EnsemblesOfLabel(), QString("/ ") + kLongest);
    window.EnsemblesOfLabel()->show();
    window.EnsemblesDoneLabel()->show();
    walk1d::F_12->FormResize();
    Expect(walk1d::F_12);
}

TEST_P(ScaleLayoutTest, Window13) {
    ShowWhole(walk1d::F_13);
    const Window13Driver window(walk1d::F_13);
    uikit::SetLabelText(window.BusyLabel(), QString(kLongest) + "/" + kLongest);
    window.BusyLabel()->show();
    Expect(walk1d::F_13);
}

TEST_P(ScaleLayoutTest, Window21DuringAndAfterAWalk) {
    ShowWhole(walk2d::F_21);
    Window21().DistanceCaption()->hide();
    Window21().Distance()->hide();
    Window21().PointCounter()->show();
    uikit::SetLabelText(Window21().PointCounter(), kLongest);
    uikit::SetLabelText(Window21().Zoom(), "20");
    Expect(walk2d::F_21);
    Window21().PointCounter()->hide();
    Window21().DistanceCaption()->show();
    Window21().Distance()->show();
    uikit::SetLabelText(Window21().Distance(), "46340.950");
    Expect(walk2d::F_21);
    // A walker that avoids its trail, trapped after more steps than any such walk will make.
    Window21().ShowTrappedAfter(99999);
    Expect(walk2d::F_21);
}

TEST_P(ScaleLayoutTest, Window22WithItsFitAndARun) {
    ShowWhole(scaling::F_22);
    Window22().StepsCaption()->show();
    Window22().StepsLabel()->show();
    Window22().BusyLabel()->show();
    uikit::SetLabelText(Window22().PrefactorLabel(), "125.011326");
    uikit::SetLabelText(Window22().ExponentLabel(), "-0.500123");
    uikit::SetLabelText(Window22().PointsLabel(), "50000");
    uikit::SetLabelText(Window22().StepsLabel(), kLongest);
    Expect(scaling::F_22);
}

TEST_P(ScaleLayoutTest, ChartDialogs) {
    scaling::F_22->ShowAndRaise();
    chart::ChartCustomizeDialog customize(Window22().Chart());
    customize.Load();
    EXPECT_EQ(DialogProblems(&customize), QStringList());
    chart::ChartExportDialog exportDialog(scaling::F_22, chart::ChartExportOptions{});
    EXPECT_EQ(DialogProblems(&exportDialog), QStringList());
}

// The walk's lines, rings and disc are as much larger as the whole window, and sharp: drawn
// with the screen's pixels, not a small picture blown up.
TEST_P(ScalePlacementTest, Window21DrawsItsWalkAtTheScale) {
    walk2d::F_21->ShowAndRaise();
    const qreal scale = walk2d::F_21->devicePixelRatioF();
    EXPECT_EQ(Window21().Picture().devicePixelRatio(), scale);
    EXPECT_EQ(Window21().Picture().size(), (Window21().DrawingArea()->size() - QSize(3, 3)) * scale);

    walk2dcore::LatticeWalk walk;
    walk.BeginRun();
    // A square spiral: three steps right, three down, two left, one up, along axes 1 and 2.
    const int directions[] = {2, 2, 2, 4, 4, 4, 1, 1, 3};
    for (int i = 0; i < 9; ++i)
        walk.Step(i + 2, directions[i]);
    const walk2dcore::WalkView view{20, 20, 4};
    const auto red = [&](qreal ratio) {
        QImage image(QSize(60, 60) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        walk2d::WalkPicture().Draw(image, walk, view, 2, true);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(255, 0, 0);
        return count;
    };
    const int atOne = red(1);
    // Lines as long and as thick as the scale: some of the trail lies under the marks.
    EXPECT_GE(red(scale), atOne * scale * std::max<qreal>(1, std::round(scale)) * 0.8);
}

// At every scale, on the screen the test program runs on: each window opens whole on the screen's
// available area, clear of the main window's menu bar, its buttons within reach; a chart pane
// beside its window, never over it; the main window a margin away from the screen's edges.
TEST_P(ScalePlacementTest, EveryWindowOpensWholeOnTheScreen) {
    const QRect area = main->screen()->availableGeometry();
    const QRect menuBar(main->menuBar()->mapToGlobal(QPoint(0, 0)), main->menuBar()->size());
    EXPECT_TRUE(uikit::InsideScreenMargin(area).contains(main->frameGeometry()))
        << Text(main->frameGeometry());
    for (uikit::ExperimentWindow* window : main->ExperimentWindows()) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->ShowAndRaise();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << Text(frame) << " on " << Text(area);
        // A window that cannot stay clear takes the screen's whole free height, not the part
        // below the menu bar.
        // (Less the frame the window expects before its first showing, where it has none.)
        if (frame.intersects(menuBar)) {
            EXPECT_GE(frame.height(), area.height() - uikit::kFrameAllowance.height())
                << Text(frame) << " over " << Text(menuBar);
        }
        window->close();
    }
    const std::pair<uikit::WalkWindow*, chart::ChartPane*> charts[] = {
        {walk1d::F_10, Window10().Chart()->Pane()},
        {walk1d::F_11, Window11().Chart()->Pane()},
        {walk1d::F_12, Window12().Chart()->Pane()},
        {walk1d::F_13, Window13().Chart()->Pane()}};
    for (const auto& [window, pane] : charts) {
        SCOPED_TRACE(pane->windowTitle().toStdString());
        window->ShowAndRaise();
        pane->SetOpen(true);
        EXPECT_TRUE(area.contains(pane->frameGeometry())) << Text(pane->frameGeometry());
        EXPECT_FALSE(pane->frameGeometry().intersects(window->frameGeometry()))
            << Text(pane->frameGeometry()) << " over " << Text(window->frameGeometry());
        window->close();
    }
    scaling::F_22->ShowAndRaise();
    for (QPushButton* button : Window22().Buttons()) {
        Window22().ScrollColumnTo(button);
        EXPECT_EQ(button->visibleRegion(), QRegion(button->rect())) << NameOf(button).toStdString();
    }
}

// Window 2.2's chart keeps most of the window: its plot at least 40 % of the window's width and
// height, the chart itself 60 % of the width (half on a screen as small as 455 x 256 for the
// program), its titles and legend whole inside it.
TEST_P(ScalePlacementTest, Window22KeepsMostOfItsWindowForTheChart) {
    scaling::F_22->ShowAndRaise();
    Window22().UpdateChart();
    chart::ScalingChart* chart = Window22().Chart();
    const QRect plot = chart->axisRect()->rect();
    const QSize window = scaling::F_22->size();
    EXPECT_GE(plot.width(), 0.4 * window.width()) << Text(plot);
    EXPECT_GE(plot.height(), 0.4 * window.height()) << Text(plot);
    const bool smallScreen = scaling::F_22->screen()->availableGeometry().width() < 500;
    EXPECT_GE(chart->width(), (smallScreen ? 0.5 : 0.6) * window.width()) << chart->width();
    QCPTextElement* title = chart->MainTitleElement();
    EXPECT_TRUE(chart->rect().contains(title->outerRect())) << Text(title->outerRect());
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->outerRect().width());
    const QRect legend = chart->legend->outerRect();
    EXPECT_TRUE(chart->rect().contains(legend)) << Text(legend);
    EXPECT_LE(chart->legend->minimumOuterSizeHint().width(), legend.width());
}

// The walk starts in the middle of window 2.1's picture and stays inside it; a walker trapped by
// its trail is shown whole, the trail filling the picture.
TEST_P(ScalePlacementTest, Window21DrawsItsWalkCentredInsideThePicture) {
    walk2d::F_21->ShowAndRaise();
    Window21Driver window = Window21();
    const QRect picture(QPoint(0, 0), window.DrawingArea()->size() - QSize(3, 3));
    const auto trailInside = [&] {
        for (const walk2dcore::LatticePoint& p : window.Walk().Trail())
            if (!picture.contains(QPoint(qRound(window.View().Column(p)), qRound(window.View().Row(p)))))
                return false;
        return true;
    };
    window.SetDelay("-1");
    shell::F_Main->Generator().SetState(5);
    window.SetPoints("100");
    window.Go();
    EXPECT_LE(std::abs(window.Origin().x() - window.DrawingArea()->width() / 2), 1);
    EXPECT_LE(std::abs(window.Origin().y() - window.DrawingArea()->height() / 2), 1);
    EXPECT_TRUE(trailInside());

    window.SetAvoidTrail(true);
    window.SetPoints("22000");
    window.Go();
    ASSERT_TRUE(window.Trapped()->isVisible());
    EXPECT_TRUE(trailInside());
    const walk2dcore::LatticeWalk& walk = window.Walk();
    const int m = window.View().Magnification;
    const int spanX = (std::max(walk.MaxPos[0], 0) - std::min(walk.MinPos[0], 0)) * m;
    const int spanY = (std::max(walk.MaxPos[1], 0) - std::min(walk.MinPos[1], 0)) * m;
    EXPECT_TRUE(m == 20 || spanX >= picture.width() * 3 / 4 || spanY >= picture.height() * 3 / 4)
        << m << ": " << spanX << " x " << spanY << " in " << Text(picture);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, ScaleLayoutTest,
                         testing::Combine(testing::Values("German", "English"),
                                          testing::ValuesIn(FontChoices())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    FontChoiceName(std::get<1>(info.param));
                         });
INSTANTIATE_TEST_SUITE_P(Languages, ScalePlacementTest, testing::Values("German", "English"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace vyk::test
