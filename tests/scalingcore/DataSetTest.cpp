/*
 * Pins down the text format of the data file and what reading it does to a data set's arrays.
 * Points travel from AppendDataLine or hand-written text through ReadDatafile or LoadTempData into
 * entries numbered from 1, where -9999 marks an empty value and a Sigma of 1e30 a point outside
 * the fit. Damaged, cut-short and missing files are covered too, with what must stay untouched in
 * each case.
 */
#include "scalingcore/DataSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Errors.h"
#include "core/GermanFileTexts.h"
#include "core/TempDir.h"
#include "scalingcore/TempFile.h"

namespace vyk::scalingcore {
namespace {

using test::GermanFileTexts;

class DataSetTest : public testing::Test {
  protected:
    std::filesystem::path Temp() const { return dir_ / core::kTempFileName; }
    void WriteTemp(const std::string& dataLines) const {
        dir_.Write(core::kTempFileName, TempHeaderText(3, GermanFileTexts()) + dataLines);
    }

    test::TempDir dir_;
    std::unique_ptr<DataSet> data_ = std::make_unique<DataSet>();
};

TEST(TempFileTextTest, HeadingsAndDataLines) {
    EXPECT_EQ(TempHeaderText(3, GermanFileTexts()), "Dimension:\t3\r\nSchritte\trms-Verschiebung\r\n");
    EXPECT_EQ(DataLineText(1000, 31.25L), "1000\t 3.12500000000000E+0001\r\n");
    EXPECT_EQ(DataLineText(1, 1.0L), "1\t 1.00000000000000E+0000\r\n");
    EXPECT_EQ(DataLineText(-7, 0.0L), "-7\t 0.00000000000000E+0000\r\n");
}

TEST_F(DataSetTest, ClearDataMarksEveryEntryEmpty) {
    // The entry filled is the last one, far beyond the count of 5, so clearing that stopped at
    // PointCount would be noticed.
    data_->SetPoint(50000, 10, 3, FitRange{0, 100});
    data_->PointCount = 5;
    data_->ClearData();
    for (int32_t i : {1, 25000, 50000}) {
        EXPECT_EQ(data_->Steps[i], -9999);
        EXPECT_EQ(data_->LogSteps[i], -9999);
        EXPECT_EQ(data_->Rms[i], -9999);
        EXPECT_EQ(data_->LogRms[i], -9999);
        EXPECT_EQ(data_->Sigma[i], 1e30);
    }
    EXPECT_EQ(data_->PointCount, 0);
}

TEST_F(DataSetTest, EntriesOutside1To50000AreARangeError) {
    // Entry 0 does not exist although the arrays are indexed like vectors; a loop has to start at
    // 1.
    EXPECT_THROW(data_->Steps[0], std::out_of_range);
    EXPECT_THROW(data_->Sigma[50001], std::out_of_range);
}

TEST_F(DataSetTest, AppendedPointsReadBackWithLogarithmsAndSigma) {
    const FitRange range{0, 1000};
    // No file exists yet, so this first append also writes the headings with dimension 2; the
    // later ones add only their own line.
    AppendDataLine(Temp(), 100, 10.0L, 2, GermanFileTexts());
    AppendDataLine(Temp(), 5000, 70.0L, 2, GermanFileTexts());
    AppendDataLine(Temp(), 10, 0.0L, 2, GermanFileTexts());
    EXPECT_EQ(dir_.Read(core::kTempFileName),
              "Dimension:\t2\r\nSchritte\trms-Verschiebung\r\n100\t 1.00000000000000E+0001\r\n"
              "5000\t 7.00000000000000E+0001\r\n10\t 0.00000000000000E+0000\r\n");
    EXPECT_EQ(LoadTempData(Temp(), *data_, range), 3);
    EXPECT_EQ(data_->PointCount, 3);
    EXPECT_EQ(data_->Steps[1], 100);
    // Logarithms are to base 10: N = 100 gives 2, and R_rms = 10 gives 1 below.
    EXPECT_EQ(data_->LogSteps[1], 2);
    EXPECT_EQ(data_->Rms[1], 10);
    EXPECT_EQ(data_->LogRms[1], 1);
    EXPECT_EQ(data_->Sigma[1], 1.0);
    // N above the fit range.
    EXPECT_EQ(data_->Sigma[2], 1e30);
    // R_rms 0: counted, but without logarithm and outside the fit.
    EXPECT_EQ(data_->LogRms[3], -9999);
    // N = 10 is within the range, so it is the missing logarithm alone that puts this point
    // outside.
    EXPECT_EQ(data_->Sigma[3], 1e30);
}

TEST_F(DataSetTest, BeforeTheFirstRunEveryPointIsOutsideTheFit) {
    // With a range ending at 0, N = 1 lies above it, while N = 0 has no logarithm at all.
    WriteTemp("1\t 1.0E+0000\r\n0\t 1.0E+0000\r\n");
    ASSERT_EQ(ReadDatafile(Temp(), *data_, FitRange{0, 0}), 2);
    EXPECT_EQ(data_->Sigma[1], 1e30);
    EXPECT_EQ(data_->LogSteps[2], -9999);
    EXPECT_EQ(data_->Sigma[2], 1e30);
}

TEST_F(DataSetTest, AMissingFileGivesNoPointsAndLeavesTheArrays) {
    data_->SetPoint(1, 10, 3, FitRange{});
    data_->PointCount = 1;
    EXPECT_EQ(LoadTempData(Temp(), *data_, FitRange{}), 0);
    // Only the count is reset; the old entry stays, so entries beyond PointCount say nothing about
    // the current file.
    EXPECT_EQ(data_->PointCount, 0);
    EXPECT_EQ(data_->Steps[1], 10);
}

TEST_F(DataSetTest, HeadingsAloneGiveNoPoints) {
    WriteTempHeader(Temp(), 3, GermanFileTexts());
    EXPECT_EQ(ReadDatafile(Temp(), *data_, FitRange{}), 0);
}

TEST_F(DataSetTest, WriteTempHeaderEmptiesTheFile) {
    WriteTemp("100\t 1.0E+0001\r\n");
    WriteTempHeader(Temp(), 4, GermanFileTexts());
    EXPECT_EQ(dir_.Read(core::kTempFileName), "Dimension:\t4\r\nSchritte\trms-Verschiebung\r\n");
}

TEST_F(DataSetTest, AtMost49999PointsAreRead) {
    std::string lines;
    // More lines than there are entries: reading stops after 49999 without an error, and entry
    // 50000 stays empty.
    for (int n = 1; n <= 60000; ++n)
        lines += DataLineText(n, 2.0L);
    WriteTemp(lines);
    EXPECT_EQ(LoadTempData(Temp(), *data_, FitRange{0, 1000000}), 49999);
    EXPECT_EQ(data_->Steps[49999], 49999);
    EXPECT_EQ(data_->Steps[50000], -9999);
}

TEST_F(DataSetTest, ReadsAnyDecimalNumbersAndSkipsTheRestOfTheLine) {
    // Blanks and tabs both separate, and CR LF, a lone LF and a lone CR each end a line. The final
    // CR therefore makes "40\t2." a complete line and the fourth point.
    WriteTemp("10 3.5 a comment\r\n  20\t\t-1e-2\n\r\n30.5\t+7\r\n40\t2.\r");
    ASSERT_EQ(ReadDatafile(Temp(), *data_, FitRange{0, 100}), 4);
    EXPECT_EQ(data_->Rms[1], 3.5);
    EXPECT_EQ(data_->Rms[2], -0.01);
    // The blank line is skipped, not read as a point (0, 0).
    EXPECT_EQ(data_->Steps[3], 30.5);
    EXPECT_EQ(data_->Rms[3], 7);
    EXPECT_EQ(data_->Rms[4], 2);
}

// A crash while a point is appended leaves its line cut short: 1.447 of 14.47 is no point.
TEST_F(DataSetTest, ALastLineWithoutItsEndIsNoPoint) {
    WriteTemp(DataLineText(100, 10.0L) + "1000\t 1.447");
    EXPECT_EQ(ReadDatafile(Temp(), *data_, FitRange{}), 1);
    EXPECT_EQ(data_->Steps[2], kEmptyValue);
    // The same cut line directly after the headings, with no whole point before it.
    WriteTemp("1000\t 1.447");
    EXPECT_EQ(ReadDatafile(Temp(), *data_, FitRange{}), 0);
}

TEST_F(DataSetTest, ALineWithoutTwoNumbersIsAnErrorNamingFileAndLine) {
    data_->SetPoint(1, 10, 3, FitRange{});
    data_->PointCount = 1;
    // No first number, no second number, a line that stops early, a decimal comma and an infinite
    // value. "1,5" must not pass as 1 with the rest skipped like a comment.
    for (const char* damaged : {"abc\t1.0", "100\tabc", "100", "100\t1,5", "100\tinf"}) {
        // Two headings and one good line come first, which makes the damaged line number 4.
        WriteTemp(std::string("100\t 1.0E+0001\r\n") + damaged + "\r\n200\t 2.0E+0001\r\n");
        try {
            LoadTempData(Temp(), *data_, FitRange{});
            ADD_FAILURE() << damaged;
        } catch (const core::IoError& error) {
            EXPECT_NE(std::string(error.what()).find(Temp().string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Zeile 4"), std::string::npos) << error.what();
        }
        // A failed load changes nothing: entry 1 keeps its N of 10 although the good line before
        // the damage held 100.
        EXPECT_EQ(data_->PointCount, 1);
        EXPECT_EQ(data_->Steps[1], 10);
        EXPECT_EQ(data_->Steps[2], -9999);
    }
}

}  // namespace
}  // namespace vyk::scalingcore
