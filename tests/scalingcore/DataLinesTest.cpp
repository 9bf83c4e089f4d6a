/*
 * Runs the line and file checks of a walk data file on literal text, from one line up to the
 * clipboard copy. SplitLine yields fields, the heading and data line checks judge single lines by
 * fault, and CheckDataFile judges a whole text against a list of accepted heading texts.
 * NormalisedDataFile then writes the accepted points back in one fixed form, while ClipboardText
 * puts two fit lines ahead of the lines as they stand. Most inputs use the German headings, so the
 * expected strings depend on what GermanFileTexts returns. Nothing is shared between tests but
 * constant texts, so they can run in any order.
 */
#include "scalingcore/DataLines.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/GermanFileTexts.h"
#include "scalingcore/ClipboardText.h"
#include "scalingcore/LineFault.h"
#include "scalingcore/TempFile.h"
#include "support/RowName.h"

namespace vyk::scalingcore {
namespace {

using test::GermanFileTexts;
using Fields = std::vector<std::string>;

// A run of blanks, tabs or control characters counts as one separator, and such runs at either end
// give no empty field. Inside quotes a blank is kept and a doubled quote stands for one. A closing
// quote ends the field even with no separator behind it, so "ab"cd is two fields, and an unclosed
// quote takes the rest of the line. The ü cases guard against bytes above 127 being taken for
// control characters.
TEST(SplitLineTest, SeparatorsQuotesAndRuns) {
    const std::pair<const char*, Fields> cases[] = {
        {"Dimension:\t3", {"Dimension:", "3"}},
        {"  a \t\t b ", {"a", "b"}},
        {"100\t 1.00000000000000E+0001", {"100", "1.00000000000000E+0001"}},
        {"a\x01"
         "b\x1f"
         "c",
         {"a", "b", "c"}},
        {"\"x y\"\tz", {"x y", "z"}},
        {"\"a\"\"b\" c", {"a\"b", "c"}},
        {"\"ab\"cd", {"ab", "cd"}},
        {"\"open", {"open"}},
        {"", {}},
        {" \t ", {}},
        {"nü\tü", {"nü", "ü"}},
    };
    for (const auto& [line, fields] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(SplitLine(line), fields) << line;
    }
}

// Selects the checker a table row is run through, so that rows for headings and data lines can
// share one table.
enum class Kind { First, Second, Data };

struct LineCase {
    Kind kind;
    const char* line;
    bool passes;
};

class LineCheckTest : public testing::TestWithParam<LineCase> {};

// The three checkers answer in different ways: a struct with a passed flag, a plain bool and a
// fault code. Each is brought down to one bool here, so a row only says whether its line is
// accepted, not why it is refused.
TEST_P(LineCheckTest, PassesOrFails) {
    const LineCase& c = GetParam();
    const FileTexts texts = GermanFileTexts();
    bool passes = false;
    switch (c.kind) {
        case Kind::First:
            passes = CheckFirstHeading(c.line, texts.outfileTxt0).passed;
            break;
        case Kind::Second:
            passes = CheckSecondHeading(c.line, texts.outfileTxt1);
            break;
        case Kind::Data:
            passes = CheckDataLine(c.line).fault == LineFault::None;
            break;
    }
    EXPECT_EQ(passes, c.passes) << c.line;
}

// A leading $ marks a hexadecimal number, and numbers take a decimal point whatever the language,
// so 1,5 is refused. The step count may be negative but must fit 32 bits, which 3000000000 does
// not, being above 2147483647. The rms value must be finite and not negative, though -0 passes. A
// third field on a data line is ignored, while on the first heading it has to be a walk model,
// which is why "more" fails there.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineCheckTest,
    testing::Values(
        LineCase{Kind::First, "Dimension:\t3", true}, LineCase{Kind::First, "Dimension:\t$4", true},
        LineCase{Kind::First, "Dimension:\t3\tmore", false},
        LineCase{Kind::First, "Dimension:\tthree", false}, LineCase{Kind::First, "Dimension:\t3.0", false},
        LineCase{Kind::First, "Dimension:", false},
        LineCase{Kind::First, "dimension:\t3", false},   // letter case counts
        LineCase{Kind::First, "Dimensions:\t3", false},  // another language's heading
        LineCase{Kind::Second, "Schritte\trms-Verschiebung", true},
        LineCase{Kind::Second, "Schritte\tanything", true}, LineCase{Kind::Second, "Schritte", false},
        LineCase{Kind::Second, "Steps\trms-displacement", false},
        LineCase{Kind::Data, "100\t 1.00000000000000E+0001", true},
        LineCase{Kind::Data, "100\t1.0\tcomment", true}, LineCase{Kind::Data, "-5\t1e3", true},
        LineCase{Kind::Data, "100\t-1e3", false}, LineCase{Kind::Data, "100\t-0", true},
        LineCase{Kind::Data, "100\t7", true}, LineCase{Kind::Data, "100\t.5", true},
        LineCase{Kind::Data, "100.5\t1.0", false},  // N must be a whole number
        LineCase{Kind::Data, "100", false}, LineCase{Kind::Data, "", false},
        LineCase{Kind::Data, "abc\t1.0", false}, LineCase{Kind::Data, "100\tabc", false},
        LineCase{Kind::Data, "100\t1,5", false}, LineCase{Kind::Data, "100\tinf", false},
        LineCase{Kind::Data, "100\tnan", false}, LineCase{Kind::Data, "100\t1e999", false},
        LineCase{Kind::Data, "3000000000\t1.0", false}),
    [](const testing::TestParamInfo<LineCase>& info) { return test::RowName(info.index, info.param.line); });

// Headings as languages write them: with blanks inside the heading text (French puts one before
// a colon), or the value after blanks instead of a tab.
struct HeadingCase {
    Kind kind;
    const char* heading;
    const char* line;
    bool passes;
};

class HeadingRuleTest : public testing::TestWithParam<HeadingCase> {};

// Unlike the table above, each row brings its own heading, so the matching rule is tried without
// depending on the German texts.
TEST_P(HeadingRuleTest, PassesOrFails) {
    const HeadingCase& c = GetParam();
    const bool passes = c.kind == Kind::First ? CheckFirstHeading(c.line, c.heading).passed
                                              : CheckSecondHeading(c.line, c.heading);
    EXPECT_EQ(passes, c.passes) << c.heading << " | " << c.line;
}

// The heading must match exactly, blanks inside it included, so "Dimension :" and "Dimension:" do
// not stand for each other and a tab cannot replace a blank. A separator must follow it:
// "Dimension :3" fails, and "Nombre de passage" is not taken for "Nombre de pas" plus more text.
// Blanks before the heading and quotes around it do no harm. The second heading also needs some
// text behind it, whatever that text says.
INSTANTIATE_TEST_SUITE_P(
    Headings, HeadingRuleTest,
    testing::Values(HeadingCase{Kind::First, "Dimension :", "Dimension :\t3", true},
                    HeadingCase{Kind::First, "Dimension :", "Dimension :  3\tself-avoiding", true},
                    HeadingCase{Kind::First, "Dimension :", "Dimension :  3\tmore", false},
                    HeadingCase{Kind::First, "Dimension :", "  Dimension :\t3", true},
                    HeadingCase{Kind::First, "Dimension :", "Dimension :\tx", false},
                    HeadingCase{Kind::First, "Dimension :", "Dimension :", false},
                    HeadingCase{Kind::First, "Dimension :", "Dimension :3", false},
                    HeadingCase{Kind::First, "Dimension :", "Dimension\t3", false},
                    HeadingCase{Kind::First, "Dimension :", "Dimension:\t3", false},
                    HeadingCase{Kind::First, "Dimension:", "Dimension : \t3", false},
                    HeadingCase{Kind::First, "Dimension:", "Dimension: 3", true},
                    HeadingCase{Kind::First, "Dimension:", "\"Dimension:\"\t3", true},
                    HeadingCase{Kind::First, "Dimension:", "100\t 1.00000000000000E+0001", false},
                    HeadingCase{Kind::Second, "Nombre de pas", "Nombre de pas\tdéplacement rms", true},
                    HeadingCase{Kind::Second, "Nombre de pas", "Nombre de pas rms", true},
                    HeadingCase{Kind::Second, "Nombre de pas", "Nombre de pas", false},
                    HeadingCase{Kind::Second, "Nombre de pas", "Nombre de\tpas", false},
                    HeadingCase{Kind::Second, "Nombre de pas", "Nombre de passage\tx", false},
                    HeadingCase{Kind::Second, "Nombre de pas", "nombre de pas\tx", false}),
    [](const testing::TestParamInfo<HeadingCase>& info) {
        // Googletest wants parameter names that are unique and hold only letters, digits and
        // underscores, so a raw line with tabs and colons cannot serve as one.
        return test::RowName(info.index, info.param.line);
    });

// The missing field is reported first, then the step count, then the rms value. A count too large
// for 32 bits gets the same fault as a fraction, and -1e-300 is refused as negative, however near
// to zero it is.
TEST(LineCheckTest, ADataLineSaysWhatIsWrongWithIt) {
    const std::pair<const char*, LineFault> cases[] = {
        {"100\t 1.0E+0001", LineFault::None},          {"100", LineFault::FewerThanTwoFields},
        {"", LineFault::FewerThanTwoFields},           {"100.5\t1.0", LineFault::StepsNotWhole},
        {"3000000000\t1.0", LineFault::StepsNotWhole}, {"100\t1,5", LineFault::RmsNotNumber},
        {"100\t-1e-300", LineFault::RmsNegative},
    };
    for (const auto& [line, fault] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(CheckDataLine(line).fault, fault) << line;
    }
    // An accepted line also hands over its parsed values, and the sign of the step count survives.
    EXPECT_EQ(CheckDataLine("-5\t1e3").point.steps, -5);
    EXPECT_EQ(CheckDataLine("-5\t1e3").point.rms, 1000);
}

// After the dimension a file names its walk model exactly, or nothing for the random walk.
TEST(LineCheckTest, TheFirstHeadingNamesADimensionOf1To4AndAKnownModelOrNone) {
    struct Case {
        const char* name;
        const char* line;
        LineFault fault;
        WalkModel model;
    };
    // The dimension is judged before the model, so a line with 9 and banana reports the dimension.
    // Model names must match in letter case, but quotes around them are dropped by the splitting.
    // A fourth field spoils even a valid model. Rows with a fault expect Random, so a model is
    // worth reading only once the fault is None.
    const Case cases[] = {
        {"no model", "Dimension:\t3", LineFault::None, WalkModel::Random},
        {"random named", "Dimension:\t3\trandom", LineFault::None, WalkModel::Random},
        {"non-reversing", "Dimension:\t1\tnon-reversing", LineFault::None, WalkModel::NonReversing},
        {"self-avoiding", "Dimension:\t4\tself-avoiding", LineFault::None, WalkModel::SelfAvoiding},
        {"quoted model", "Dimension:\t2\t\"self-avoiding\"", LineFault::None, WalkModel::SelfAvoiding},
        {"upper case", "Dimension:\t2\tSELF-AVOIDING", LineFault::UnknownModel, WalkModel::Random},
        {"banana", "Dimension:\t2\tbanana", LineFault::UnknownModel, WalkModel::Random},
        {"fourth field", "Dimension:\t2\tself-avoiding\tx", LineFault::UnknownModel, WalkModel::Random},
        {"dimension 9", "Dimension:\t9", LineFault::DimensionOutOfRange, WalkModel::Random},
        {"dimension 0", "Dimension:\t0\tself-avoiding", LineFault::DimensionOutOfRange, WalkModel::Random},
        {"dimension -1", "Dimension:\t-1", LineFault::DimensionOutOfRange, WalkModel::Random},
        {"dimension 9 and banana", "Dimension:\t9\tbanana", LineFault::DimensionOutOfRange,
         WalkModel::Random},
        {"dimension not whole", "Dimension:\t2.5\trandom", LineFault::DimensionNotWhole, WalkModel::Random},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FirstHeading heading = CheckFirstHeading(c.line, "Dimension:");
        // A recognised heading is told apart from good values behind it: known stays true even
        // where the dimension or model is refused.
        EXPECT_TRUE(heading.known) << c.name;
        EXPECT_EQ(heading.passed, c.fault == LineFault::None) << c.name;
        EXPECT_EQ(heading.fault, c.fault) << c.name;
        EXPECT_EQ(heading.model, c.model) << c.name;
    }
}

// The temp file's heading may be of any language: what follows its first tab is checked.
TEST(LineCheckTest, TheTempFilesHeadingIsCheckedAfterItsFirstTab) {
    struct Case {
        const char* name;
        const char* line;
        // Empty when no dimension could be read, which is not the same as one read and found out
        // of range.
        std::optional<int32_t> dimension;
        LineFault fault;
        WalkModel model;
    };
    // Without a tab nothing is checked, so "Dimension: 3 banana" gives neither a dimension nor a
    // fault. The same goes for a tab with only blanks behind it. A dimension out of range is still
    // handed over: the row with 9 expects both the value 9 and the fault.
    const Case cases[] = {
        {"random walk", "Dimension:\t3", 3, LineFault::None, WalkModel::Random},
        {"any language", "Nombre de dimensions :\t2\tnon-reversing", 2, LineFault::None,
         WalkModel::NonReversing},
        {"unknown model", "Dimension:\t2\tbanana", 2, LineFault::UnknownModel, WalkModel::Random},
        {"dimension 9", "Dimension:\t9", 9, LineFault::DimensionOutOfRange, WalkModel::Random},
        {"no tab", "Dimension: 3 banana", std::nullopt, LineFault::None, WalkModel::Random},
        {"nothing after the tab", "Dimension:\t ", std::nullopt, LineFault::None, WalkModel::Random},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFileHeading heading = CheckTempFileHeading(c.line);
        EXPECT_EQ(heading.dimension, c.dimension) << c.name;
        EXPECT_EQ(heading.check.fault, c.fault) << c.name;
        EXPECT_EQ(heading.check.model, c.model) << c.name;
    }
}

// The dimension is read apart from the heading text, so a line under a foreign heading still
// yields its 4 although it does not pass. Only a value that is no number leaves the dimension
// empty.
TEST(LineCheckTest, TheFirstHeadingGivesItsDimensionEvenWhenRefused) {
    const FirstHeading refused = CheckFirstHeading("Dimensions:\t4", "Dimension:");
    EXPECT_FALSE(refused.passed);
    EXPECT_EQ(refused.dimension, 4);
    EXPECT_FALSE(CheckFirstHeading("Dimension:\tx", "Dimension:").dimension.has_value());
}

// Blank lines at the end do not count as content, so a lone heading followed by them is still
// reported as no data and not as damage. A caller can thus tell an empty file from a broken one.
TEST(CheckDataFileTest, NothingAfterTheFirstLineIsNoData) {
    for (const char* content : {"", "Dimension:\t3", "Dimension:\t3\r\n", "Dimension:\t3\r\n\r\n \t\r\n"})
        EXPECT_EQ(CheckDataFile(content, {GermanFileTexts()}).status, DataFileStatus::NoData) << content;
}

TEST(CheckDataFileTest, ADamagedLineAnywhereRefusesTheFile) {
    const std::string head = TempHeaderText(2, GermanFileTexts());
    // The four texts break in different places: a fractional step count after a good line, an
    // empty line between headings and data, an English second heading under a valid first one, and
    // Spanish headings throughout. The empty line counts as damage because data follows it.
    for (const std::string& content :
         {head + "100\t 1.0E+0001\r\n100.5\t 1.0E+0001\r\n", head + "\r\n100\t 1.0E+0001\r\n",
          std::string("Dimension:\t2\r\nSteps\trms\r\n"),
          TempHeaderText(2, {"Dimensión:", "Pasos", "rms"})}) {
        const CheckedDataFile file = CheckDataFile(content, {GermanFileTexts()});
        EXPECT_EQ(file.status, DataFileStatus::Damaged) << content;
        // The first text holds a good point before its bad line; that point must not be handed out
        // either, since a file is taken whole or not at all.
        EXPECT_TRUE(file.points.empty());
    }
}

TEST(CheckDataFileTest, AGoodFileIsNormalisedToTheWritersForm) {
    // Each deviation here is accepted on reading and gone after writing: bare line feeds, a
    // foreign second column title, a comment field, a hexadecimal count, a plus sign and a last
    // line without its end. $20 comes back as 32, and 1e1 as 1.00000000000000E+0001.
    const std::string content = "Dimension:\t4\nSchritte\tother\n100\t1e1\tcomment\n$20\t+2.5\n7\t0";
    const CheckedDataFile file = CheckDataFile(content, {GermanFileTexts()});
    ASSERT_EQ(file.status, DataFileStatus::Ok);
    EXPECT_EQ(file.dimension, 4);
    EXPECT_EQ(NormalisedDataFile(file, GermanFileTexts()),
              "Dimension:\t4\r\nSchritte\trms-Verschiebung\r\n100\t 1.00000000000000E+0001\r\n"
              "32\t 2.50000000000000E+0000\r\n7\t 0.00000000000000E+0000\r\n");
}

TEST(DataFileFaultTextTest, NamesFileLineAndReason) {
    EXPECT_EQ(DataFileFaultText("a.dat", {5, LineFault::StepsNotWhole}),
              "Datei \"a.dat\", Zeile 5: die Schrittzahl ist keine ganze Zahl");
    // Every reason has a text of its own.
    std::set<std::string> texts;
    // The loop needs the fault values to be consecutive, with None at 0 and LineTooLong last. A
    // value added behind LineTooLong would not be visited, so the upper bound has to move with it.
    for (int fault = static_cast<int>(LineFault::FewerThanTwoFields);
         fault <= static_cast<int>(LineFault::LineTooLong); ++fault)
        texts.insert(DataFileFaultText("a.dat", {1, static_cast<LineFault>(fault)}));
    // File name and line number are the same in each call, so two faults sharing a text would
    // collapse into one set entry and make the set smaller than the number of faults.
    EXPECT_EQ(texts.size(), static_cast<size_t>(LineFault::LineTooLong));
    EXPECT_EQ(texts.count(DataFileFaultText("a.dat", {1, LineFault::None})), 0u);
}

const CopyTexts kGermanCopyTexts{"lamda", "nü"};

// The first number is given as a power of ten, so 0.0 is printed as 1.000000, while the second is
// printed as it is, with six decimals. Line ends turn from CR LF into a plain LF.
TEST(ClipboardTextTest, TheExampleByteForByte) {
    const std::string temp =
        TempHeaderText(2, GermanFileTexts()) + DataLineText(100, 10.0L) + DataLineText(10000, 100.0L);
    const ClipboardCopy copy = ClipboardText(temp, {GermanFileTexts()}, kGermanCopyTexts, 0.0, 0.5, ".");
    ASSERT_EQ(copy.status, DataFileStatus::Ok);
    EXPECT_EQ(copy.dimension, 2);
    EXPECT_EQ(copy.text,
              "lamda\t1.000000\n"
              "nü\t0.500000\n"
              "Dimension:\t2\n"
              "Schritte\trms-Verschiebung\n"
              "100\t 1.00000000000000E+0001\n"
              "10000\t 1.00000000000000E+0002\n");
}

TEST(ClipboardTextTest, LinesGoAsTheyStandAfterTheFitLines) {
    const std::string temp = "Dimension:\t3\r\nSchritte\trms-Verschiebung\r\n100\t1e1\t  note\r\n";
    // The intercept 1.0 becomes 10,000000. The decimal sign passed in applies to the two fit lines
    // alone: the data line keeps its 1e1, its comment and the blanks before it, as nothing is
    // parsed and rewritten.
    const ClipboardCopy copy = ClipboardText(temp, {GermanFileTexts()}, kGermanCopyTexts, 1.0, 0.25, ",");
    EXPECT_EQ(
        copy.text,
        "lamda\t10,000000\nnü\t0,250000\nDimension:\t3\nSchritte\trms-Verschiebung\n100\t1e1\t  note\n");
}

// Copy reads a file as loading does, also a last line without its end (the loading test checks
// that both agree on the status and line); the session leaves out a write cut short.
TEST(ClipboardTextTest, ALastLineWithoutItsEndIsCopiedAsLoadingTakesIt) {
    const std::string temp = TempHeaderText(3, GermanFileTexts()) + DataLineText(100, 10.0L);
    const ClipboardCopy copy =
        ClipboardText(temp + "1000\t 1.447", {GermanFileTexts()}, kGermanCopyTexts, 0, 0.5, ".");
    // The cut line still parses as a point, so it is copied and given the line end it lacked.
    EXPECT_TRUE(copy.text.ends_with("100\t 1.00000000000000E+0001\n1000\t 1.447\n"));
}

TEST(CheckDataFileTest, AByteOrderMarkBeforeTheFirstLineIsPassedBy) {
    const std::string file =
        TempHeaderText(2, GermanFileTexts(), WalkModel::SelfAvoiding) + DataLineText(1, 2.0L);
    // The mark would otherwise become part of the first heading and make it unknown. Further down
    // it stays part of its field, so the step count behind it no longer reads as a number.
    const CheckedDataFile checked = CheckDataFile("\xEF\xBB\xBF" + file, {GermanFileTexts()});
    ASSERT_EQ(checked.status, DataFileStatus::Ok);
    EXPECT_EQ(checked.dimension, 2);
    EXPECT_EQ(checked.model, WalkModel::SelfAvoiding);
    EXPECT_EQ(checked.points.size(), 1u);
    // Only at the start of the file.
    EXPECT_EQ(CheckDataFile(file + "\xEF\xBB\xBF"
                                   "2\t1\r\n",
                            {GermanFileTexts()})
                  .fault.fault,
              LineFault::StepsNotWhole);
}

// Both headings without a data line are enough for a copy, whereas a file with only the first one
// is refused as having no data.
TEST(ClipboardTextTest, AfterAResetTheHeadingsAlone) {
    const ClipboardCopy copy = ClipboardText(TempHeaderText(3, GermanFileTexts()), {GermanFileTexts()},
                                             kGermanCopyTexts, 0, 0.5, ".");
    EXPECT_EQ(copy.text, "lamda\t1.000000\nnü\t0.500000\nDimension:\t3\nSchritte\trms-Verschiebung\n");
}

// A refusal leaves the text wholly empty, without even the fit lines, so a caller has to look at
// the status before it replaces what the clipboard holds.
TEST(ClipboardTextTest, ARefusedFileGivesNoText) {
    const FileTexts english{"Dimension", "Steps", "rms"};
    const std::string temp = TempHeaderText(3, GermanFileTexts()) + DataLineText(100, 10.0L);
    const ClipboardCopy otherLanguage = ClipboardText(temp, {english}, kGermanCopyTexts, 0, 0.5, ".");
    EXPECT_EQ(otherLanguage.status, DataFileStatus::Damaged);
    EXPECT_EQ(otherLanguage.text, "");
    const ClipboardCopy single =
        ClipboardText("Dimension:\t3\r\n", {GermanFileTexts()}, kGermanCopyTexts, 0, 0.5, ".");
    EXPECT_EQ(single.status, DataFileStatus::NoData);
    EXPECT_EQ(single.text, "");
}

}  // namespace
}  // namespace vyk::scalingcore
