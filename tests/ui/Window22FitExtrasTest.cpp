#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <utility>
#include <vector>

#include "chart/ChartExport.h"
#include "core/IniFile.h"
#include "fit/ExponentFit.h"
#include "fit/FitUncertainty.h"
#include "scaling/TF_22.h"
#include "scalingcore/DataSetFit.h"
#include "scalingcore/TempFile.h"
#include "support/ProgramFixture.h"
#include "support/Window22Driver.h"
#include "uikit/CopyButton.h"
#include "uikit/UserNumbers.h"

namespace vyk::test {
namespace {

using Points = std::vector<std::pair<int32_t, long double>>;

// Points about R = s·√N, a little off it.
Points NoisyPoints(long double width = 1) {
    Points points;
    for (int i = 0; i < 12; ++i) {
        const auto steps = static_cast<int32_t>(std::pow(10.0, 0.5 * i));
        points.push_back(
            {steps, width * std::sqrt(static_cast<long double>(steps)) * (1 + 0.03L * ((i * 7) % 5 - 2))});
    }
    return points;
}

class FitExtrasTest : public ProgramFixture {
  protected:
    // Starts with these points in the temp file and these settings of section "F22", and shows
    // the points.
    void StartWithPoints(const Points& points, const QByteArray& settings = {}) {
        StartQuietly();
        if (!settings.isEmpty())
            folder.Write("VYK.ini", folder.Read("VYK.ini") + "\r\n[F22]\r\n" + settings);
        std::string text = scalingcore::TempHeaderText(3, {"Dimension:", "Schritte", "rms-Verschiebung"});
        for (const auto& [steps, rms] : points)
            text += scalingcore::DataLineText(steps, rms);
        folder.Write("~VYKtmp.dat", QByteArray::fromStdString(text));
        main.reset();
        Start();
        platform->yesNoAnswers = {true};
        scaling::F_22->ShowAndRaise();
        QCoreApplication::processEvents();
    }
    fit::FitLine Regression() const {
        const scalingcore::DataSet& data = Window22().Session().Data();
        return fit::LinRegression(data.LogSteps.Values(), data.LogRms.Values(), data.PointCount).line;
    }
    QCPGraph* Theory() const { return Window22().Chart()->TheoryLine(); }
    QString Setting(const char* key) const {
        return QString::fromStdString(shell::F_Main->IniFile->ReadString("F22", key, "(none)"));
    }
};

TEST_F(FitExtrasTest, ALineOfItsOwnShowsTheExponentAndThePrefactorWithTheirErrors) {
    StartWithPoints(NoisyPoints());
    const fit::FitLine fit = Regression();
    ASSERT_TRUE(fit.errors);
    const std::string separator = uikit::UserDecimalSeparator();
    const fit::FitUncertainty u = FitUncertaintyNumbers(fit, separator);
    const QString exponent =
        QString::fromStdString("\u03BD = " + u.exponent.value + " \u00B1 " + u.exponent.error);
    // The line says that its error is the statistical one; the legend keeps it short.
    EXPECT_EQ(Window22().UncertaintyText(),
              exponent + QString::fromStdString(" statistisch (" + u.sigmasFromExpected +
                                                " \u03C3 von \u00BD)\n\u03BB = " + u.prefactor.value +
                                                " \u00B1 " + u.prefactor.error));
    EXPECT_EQ(Window22().Chart()->Subset(1)->name(), "Fit (" + exponent + ")");
    // The chart on the screen was drawn with that legend entry, not one update behind it.
    const QImage shown = Window22().Chart()->grab().toImage();
    Window22().Chart()->replot(QCustomPlot::rpImmediateRefresh);
    EXPECT_EQ(Window22().Chart()->grab().toImage(), shown);
    // The design's labels and the clipboard's fit lines keep their forms, byte for byte.
    EXPECT_EQ(Window22().ExponentText().toStdString(), fit::ExponentText(fit.slope, separator));
    EXPECT_EQ(Window22().PrefactorText().toStdString(), fit::PrefactorText(fit.intercept, separator));
    Window22().Copy();
    EXPECT_TRUE(platform->clipboard.startsWith("lamda\t" + Window22().PrefactorText() + "\nn\u00FC\t" +
                                               Window22().ExponentText() + "\nDimension:\t3\n"));
    // After the design's lines: the errors as the line under the fit rounds them, and the fit's range.
    EXPECT_TRUE(platform->clipboard.endsWith(QString::fromStdString("\n\u00B1 lamda\t" + u.prefactor.error +
                                                                    "\n\u00B1 n\u00FC\t" + u.exponent.error +
                                                                    "\nFit ab N\t1\n")))
        << platform->clipboard.toStdString();
}

TEST_F(FitExtrasTest, TwoPointsShowThatThereIsNoUncertainty) {
    StartWithPoints({{1, 1}, {100, 10}});
    EXPECT_EQ(Window22().UncertaintyText(), "Unsicherheit: zu wenige Punkte");
    EXPECT_EQ(Window22().Chart()->Subset(1)->name(), "Fit");
}

TEST_F(FitExtrasTest, TheTheoryLineRunsFromEndToEndOfTheXAxis) {
    // Points of width 2 draw the line of width 2, whatever width the settings keep.
    StartWithPoints(NoisyPoints(2), "schrittweite=3\r\n");
    ASSERT_TRUE(Theory()->visible());
    ASSERT_EQ(Theory()->data()->size(), 2);
    // n_schritte_max 10^6: the x axis runs from -0.01 to 6; R = 2·√N.
    const auto first = Theory()->data()->at(0);
    const auto last = Theory()->data()->at(1);
    EXPECT_DOUBLE_EQ(first->key, -0.01);
    EXPECT_DOUBLE_EQ(first->value, std::log10(2.0) - 0.005);
    EXPECT_DOUBLE_EQ(last->key, 6);
    EXPECT_DOUBLE_EQ(last->value, std::log10(2.0) + 3);
    EXPECT_EQ(Theory()->name(), "Theorie: R = s\u00B7\u221AN, s = 2");
    EXPECT_EQ(Window22().StepWidthText(), "2");
    EXPECT_TRUE(Window22().Chart()->legend->hasItemWithPlottable(Theory()));
    EXPECT_NE(Theory()->pen().color(), Window22().Chart()->Subset(1)->pen().color());
    EXPECT_EQ(Theory()->pen().style(), Qt::DashLine);
}

TEST_F(FitExtrasTest, TheChartsMenuSwitchesTheTheoryLineAndTheSettingsKeepTheChoice) {
    StartWithPoints(NoisyPoints());
    const chart::ChartExportOptions svg{core::ChartFileFormat::Svg, {400, 300}, 96};
    ASSERT_TRUE(Window22().TheoryLineSwitch()->isChecked());
    EXPECT_TRUE(chart::ChartFileBytes(*Window22().Chart(), svg).contains("#009600"));
    EXPECT_EQ(Window22().TheoryLineSwitch()->text(), "Theorielinie");

    Window22().TheoryLineSwitch()->trigger();
    EXPECT_FALSE(Theory()->visible());
    EXPECT_FALSE(Window22().Chart()->legend->hasItemWithPlottable(Theory()));
    EXPECT_FALSE(chart::ChartFileBytes(*Window22().Chart(), svg).contains("#009600"));
    EXPECT_EQ(shell::F_Main->IniFile->ReadString("F22", "TheoryLine", "-"), "0");

    main.reset();
    Start();
    platform->yesNoAnswers = {true};
    scaling::F_22->ShowAndRaise();
    EXPECT_FALSE(Window22().TheoryLineSwitch()->isChecked());
    EXPECT_FALSE(Theory()->visible());
}

// "Fit ab N" follows the walk model (1 for the random walk, 100 for the others) until the user
// types another value; typing the model's own value lets it follow again.
TEST_F(FitExtrasTest, FitFromFollowsTheModelUntilTyped) {
    StartWithPoints({});
    EXPECT_EQ(Window22().FitFromText(), "1");
    Window22().ChooseModel(1);
    EXPECT_EQ(Window22().FitFromText(), "100");
    Window22().TypeFitFrom("30");
    EXPECT_EQ(Setting("FitFrom"), "30");
    EXPECT_EQ(Window22().Session().Range().fitFrom, 30);
    Window22().ChooseModel(0);
    EXPECT_EQ(Window22().FitFromText(), "30");
    Window22().TypeFitFrom("1");
    EXPECT_EQ(Setting("FitFrom"), "");
    Window22().ChooseModel(2);
    EXPECT_EQ(Window22().FitFromText(), "100");
}

// The points left out are drawn hollow, the line starts at the first point used, and the fit, the
// labels and the line under the fit are those of the points used.
TEST_F(FitExtrasTest, PointsBelowFitFromAreHollowAndTheLineStartsAtTheFirstPointUsed) {
    StartWithPoints(NoisyPoints(), "FitFrom=30\r\n");
    const chart::ScalingChart& chart = *Window22().Chart();
    EXPECT_EQ(chart.LeftOutPoints()->data()->size(), 3);  // N = 1, 3, 10
    EXPECT_EQ(chart.Subset(0)->data()->size(), 9);
    EXPECT_EQ(chart.LeftOutPoints()->scatterStyle().brush().style(), Qt::NoBrush);
    EXPECT_EQ(chart.Subset(0)->scatterStyle().brush().style(), Qt::SolidPattern);
    EXPECT_TRUE(chart.LeftOutPoints()->visible());
    EXPECT_EQ(chart.LeftOutPoints()->name(), "nicht im Fit (N < 30)");
    EXPECT_DOUBLE_EQ(chart.Subset(1)->data()->at(0)->key, std::log10(31.0));
    const fit::FitLine fit =
        scalingcore::FitDataSet(fit::FitMethod::LinRegression, Window22().Session().Data(), 30, 3);
    EXPECT_EQ(Window22().ExponentText().toStdString(),
              fit::ExponentText(fit.slope, uikit::UserDecimalSeparator()));
    // From N = 1 again: every point filled, the line over the whole axis.
    Window22().TypeFitFrom("1");
    EXPECT_FALSE(chart.LeftOutPoints()->visible());
    EXPECT_EQ(chart.Subset(0)->data()->size(), 12);
    EXPECT_DOUBLE_EQ(chart.Subset(1)->data()->at(0)->key, chart.Look().ManualMinX);
}

// A fit of one point, or of points at one N, has no line: the design's 1.000000 and 0.000000, and
// no uncertainty.
TEST_F(FitExtrasTest, OnePointOrPointsAtOneNShowTheDesignsValues) {
    for (const Points& points : {Points{{37, 4.1L}}, Points{{137, 9.1L}, {137, 12.7L}, {137, 11.2L}}}) {
        StartWithPoints(points);
        EXPECT_EQ(Window22().PrefactorText().toStdString(),
                  fit::PrefactorText(0, uikit::UserDecimalSeparator()));
        EXPECT_EQ(Window22().ExponentText().toStdString(),
                  fit::ExponentText(0, uikit::UserDecimalSeparator()));
        EXPECT_EQ(Window22().UncertaintyText(), "Unsicherheit: zu wenige Punkte");
    }
}

// Every point stays in sight: a data set whose N goes far beyond the window's maximum.
TEST_F(FitExtrasTest, TheAxesCoverEveryPointOfTheDataSet) {
    Points points = NoisyPoints();
    points.push_back({161436, 420});
    StartWithPoints(points, "n_schritte_max=1000\r\n");
    const chart::ScalingChart& chart = *Window22().Chart();
    const scalingcore::DataSet& data = Window22().Session().Data();
    for (int32_t i = 1; i <= data.PointCount; ++i) {
        EXPECT_TRUE(chart.xAxis->range().contains(data.LogSteps[i])) << i;
        EXPECT_TRUE(chart.yAxis->range().contains(data.LogRms[i])) << i;
    }
    EXPECT_GE(Theory()->data()->at(Theory()->data()->size() - 1)->key, std::log10(161436.0));
}

}  // namespace
}  // namespace vyk::test
