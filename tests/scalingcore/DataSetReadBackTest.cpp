#include "scalingcore/DataSetReadBack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/Errors.h"
#include "core/GermanFileTexts.h"
#include "core/RandomGenerator.h"
#include "core/TempDir.h"
#include "scalingcore/DataSetFit.h"
#include "scalingcore/TempFile.h"

namespace vyk::scalingcore {
namespace {

using test::GermanFileTexts;

// Every read-back is checked against a whole read of the same file into a second data set that
// went through the same clearing: the five arrays entry by entry, the count and both fits.
class DataSetReadBackTest : public testing::Test {
  protected:
    std::filesystem::path Temp() const { return dir_ / core::kTempFileName; }

    void AppendPoints(int count) {
        for (int i = 0; i < count; ++i) {
            const auto steps = static_cast<int32_t>(generator_.Random(1000001));
            // Some points at R_rms 0 (not drawn) and some beyond the fit range.
            const long double rms = generator_.Random(10) == 0 ? 0.0L : generator_.Random(100000) / 7.0L;
            AppendDataLine(Temp(), steps, rms, 3, GermanFileTexts());
        }
    }
    void ClearBoth() {
        fast_->ClearData();
        whole_->ClearData();
    }
    void ExpectSameAsWholeRead(const FitRange& range = FitRange{0, 500000}) {
        const int32_t count = readBack_.LoadTempData(Temp(), *fast_, range);
        EXPECT_EQ(count, LoadTempData(Temp(), *whole_, range));
        EXPECT_EQ(fast_->PointCount, whole_->PointCount);
        const auto same = [](const PointArray& a, const PointArray& b) {
            return std::memcmp(a.Values().data(), b.Values().data(), a.Values().size_bytes()) == 0;
        };
        EXPECT_TRUE(same(fast_->Steps, whole_->Steps));
        EXPECT_TRUE(same(fast_->LogSteps, whole_->LogSteps));
        EXPECT_TRUE(same(fast_->Rms, whole_->Rms));
        EXPECT_TRUE(same(fast_->LogRms, whole_->LogRms));
        EXPECT_TRUE(same(fast_->Sigma, whole_->Sigma));
        for (fit::FitMethod method : {fit::FitMethod::LinRegression, fit::FitMethod::Weighted}) {
            const fit::FitLine expected = FitDataSet(method, *whole_, range.fitFrom, 3);
            const fit::FitLine fit = readBack_.ComputeFit(method, *fast_, 3, range.fitFrom);
            EXPECT_EQ(fit.intercept, expected.intercept);
            EXPECT_EQ(fit.slope, expected.slope);
        }
    }

    test::TempDir dir_;
    core::RandomGenerator generator_;
    DataSetReadBack readBack_;
    std::unique_ptr<DataSet> fast_ = std::make_unique<DataSet>();
    std::unique_ptr<DataSet> whole_ = std::make_unique<DataSet>();
};

TEST_F(DataSetReadBackTest, AfterEveryAppend) {
    ExpectSameAsWholeRead();  // no file yet
    for (int i = 0; i < 200; ++i) {
        AppendPoints(1 + i % 3);
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsWholeRead());
    }
    ExpectSameAsWholeRead(FitRange{0, 1000});  // a new run's range gives every point its Sigma again
    // "Fit ab N" leaves the short points out of the sums as the whole read leaves them out.
    for (int i = 0; i < 20; ++i) {
        AppendPoints(1);
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsWholeRead(FitRange{0, 500000, 300}));
    }
}

TEST_F(DataSetReadBackTest, AfterAHandEditedFile) {
    AppendPoints(20);
    ExpectSameAsWholeRead();
    // The same length, one digit changed in the middle.
    std::string content = dir_.Read(core::kTempFileName);
    char& digit = content[content.find_first_of("12345689", content.size() / 2)];
    digit = '7';
    dir_.Write(core::kTempFileName, content);
    AppendPoints(1);
    ExpectSameAsWholeRead();
    // A last line without its end: the next line continues it.
    dir_.Write(core::kTempFileName, dir_.Read(core::kTempFileName) + "12\t 3.5");
    ExpectSameAsWholeRead();
    dir_.Write(core::kTempFileName, dir_.Read(core::kTempFileName) + "E+0001\r\n");
    ExpectSameAsWholeRead();
    // Shorter than before.
    content = dir_.Read(core::kTempFileName);
    dir_.Write(core::kTempFileName, content.substr(0, content.rfind('\n', content.size() / 2) + 1));
    ExpectSameAsWholeRead();
}

TEST_F(DataSetReadBackTest, AfterALoadAResetAndShowing) {
    AppendPoints(30);
    ExpectSameAsWholeRead();
    // A loaded data set replaces the file with one that begins alike but holds other points.
    const std::string loaded = dir_.Read(core::kTempFileName);
    core::RandomGenerator other;
    other.SetState(99);
    generator_ = other;
    std::filesystem::remove(Temp());
    AppendPoints(45);
    ExpectSameAsWholeRead();
    // Reset: cleared arrays and a file of headings only.
    ClearBoth();
    WriteTempHeader(Temp(), 3, GermanFileTexts());
    ExpectSameAsWholeRead();
    AppendPoints(5);
    ExpectSameAsWholeRead();
    // Showing the window clears the arrays and reads the unchanged file.
    ClearBoth();
    ExpectSameAsWholeRead();
    dir_.Write(core::kTempFileName, loaded);
    ExpectSameAsWholeRead();
}

TEST_F(DataSetReadBackTest, ADamagedNewLineIsReportedAsByAWholeReadAndChangesNothing) {
    AppendPoints(3);
    ExpectSameAsWholeRead();
    dir_.Write(core::kTempFileName, dir_.Read(core::kTempFileName) + "12 x\r\n");
    std::string fastMessage, wholeMessage;
    try {
        readBack_.LoadTempData(Temp(), *fast_, FitRange{0, 500000});
    } catch (const core::IoError& error) {
        fastMessage = error.what();
    }
    try {
        LoadTempData(Temp(), *whole_, FitRange{0, 500000});
    } catch (const core::IoError& error) {
        wholeMessage = error.what();
    }
    EXPECT_NE(fastMessage, "");
    EXPECT_EQ(fastMessage, wholeMessage);
    EXPECT_EQ(fast_->PointCount, 3);
    EXPECT_EQ(readBack_.ComputeFit(fit::FitMethod::LinRegression, *fast_, 3, 1).slope,
              fit::LinRegression(whole_->LogSteps.Values(), whole_->LogRms.Values(), 3).line.slope);
}

// A crash cut the last appended line short: no point, and the next point replaces it on a line of
// its own.
TEST_F(DataSetReadBackTest, ALineCutShortIsNoPointAndTheNextAppendReplacesIt) {
    AppendPoints(3);
    ExpectSameAsWholeRead();
    const std::string whole = dir_.Read(core::kTempFileName);
    dir_.Write(core::kTempFileName, whole + "1000\t 1.447");
    ExpectSameAsWholeRead();
    EXPECT_EQ(fast_->PointCount, 3);
    AppendDataLine(Temp(), 1000, 14.47L, 3, GermanFileTexts());
    EXPECT_EQ(dir_.Read(core::kTempFileName), whole + DataLineText(1000, 14.47L));
    ExpectSameAsWholeRead();
    EXPECT_EQ(fast_->PointCount, 4);
    EXPECT_DOUBLE_EQ(fast_->Rms[4], 14.47);
}

TEST_F(DataSetReadBackTest, AFullDataSetTakesNoFurtherPoints) {
    std::string content = TempHeaderText(3, GermanFileTexts());
    for (int32_t i = 1; i <= DataSet::kMaxPoints - 1; ++i)
        content += DataLineText(i, i / 3.0L);
    dir_.Write(core::kTempFileName, content);
    ExpectSameAsWholeRead();
    AppendPoints(1);
    ExpectSameAsWholeRead();
    EXPECT_EQ(fast_->PointCount, DataSet::kMaxPoints);
    AppendPoints(2);
    ExpectSameAsWholeRead();
}

}  // namespace
}  // namespace vyk::scalingcore
