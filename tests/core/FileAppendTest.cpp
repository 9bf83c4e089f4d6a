/*
 * Checks what AppendToFile leaves on disk after success and after failure, then the lines of the
 * fit log. Apart from the /dev/full test, each test works in a TempDir of its own and compares the
 * whole content byte for byte, so a changed line end shows up as well as a lost line. By default
 * an unended last line makes the append fail with IoError; with UnendedLine::CutOff that line is
 * dropped first. Under a size limit a failed append must leave the old content, or no file if
 * there was none.
 */
#include "core/FileAppend.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <utility>

#include "core/Errors.h"
#include "core/TempDir.h"
#include "scalingcore/FitLog.h"
#include "support/FileSizeLimit.h"

namespace vyk::core {
namespace {

TEST(FileAppendTest, CreatesWithTheHeaderThenAppendsWithout) {
    test::TempDir dir;
    AppendToFile(dir / "a.dat", "line 1\r\n", "head\r\n");
    AppendToFile(dir / "a.dat", "line 2\r\n", "head\r\n");
    EXPECT_EQ(dir.Read("a.dat"), "head\r\nline 1\r\nline 2\r\n");
}

TEST(FileAppendTest, AnUnfinishedLastLineIsReportedWithItsNumberAndNothingIsGlued) {
    test::TempDir dir;
    struct Case {
        const char* name;
        std::string old;
        const char* line;
    };
    for (const auto& [name, old, line] :
         {Case{"after a line ended by CR LF", "head\r\n20\t 2.0000", "Zeile 2 "},
          Case{"after an empty line", "head\r\n\r\n2", "Zeile 3 "},
          Case{"after lines ended by CR", "head\r1\r2", "Zeile 3 "}}) {
        SCOPED_TRACE(name);
        dir.Write("t.dat", old);
        try {
            AppendToFile(dir / "t.dat", "71\t 1.0E+0000\r\n");
            FAIL() << old;
        } catch (const IoError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find((dir / "t.dat").string()), std::string::npos) << text;
            EXPECT_NE(text.find(line), std::string::npos) << text;
        }
        EXPECT_EQ(dir.Read("t.dat"), old);
    }
    // A line ended by a CR alone is ended.
    dir.Write("t.dat", "head\r");
    AppendToFile(dir / "t.dat", "1\r\n");
    EXPECT_EQ(dir.Read("t.dat"), "head\r1\r\n");
}

TEST(FileAppendTest, CutOffReplacesAnUnendedLastLine) {
    test::TempDir dir;
    const struct {
        const char* name;
        std::string old, kept;
    } cases[] = {
        {"after CR LF", "head\r\n20\t 2.0000", "head\r\n"},
        {"after CR", "head\r1\r2", "head\r1\r"},
        {"no unended line", "head\r\n", "head\r\n"},
        {"long lines", std::string(5000, 'x') + "\n" + std::string(9000, 'y'), std::string(5000, 'x') + "\n"},
        {"nothing ended", "hea", "new head\r\n"},  // nothing of the file was ended: made anew
    };
    // The cut falls behind the last line end of either kind. The header is written only if nothing
    // remains, as with "hea". The 9000 characters without an end make the search for that line end
    // go far back.
    for (const auto& [name, old, kept] : cases) {
        SCOPED_TRACE(name);
        dir.Write("t.dat", old);
        AppendToFile(dir / "t.dat", "71\t 1.0E+0000\r\n", "new head\r\n", UnendedLine::CutOff);
        EXPECT_EQ(dir.Read("t.dat"), kept + "71\t 1.0E+0000\r\n") << old.substr(0, 20);
    }
}

TEST(FileAppendTest, AFailedWriteNamesTheFileAndGivesItsCause) {
    try {
        // /dev/full can be opened but refuses writes for lack of space, so this reaches the error
        // of the write and not that of the open.
        AppendToFile("/dev/full", "x\r\n");
        FAIL();
    } catch (const IoError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("/dev/full"), std::string::npos) << text;
        EXPECT_EQ(
            text,
            "Die Datei \"/dev/full\" kann nicht geschrieben werden: Kein Platz mehr auf dem Datenträger");
    }
}

TEST(FileAppendTest, AFolderThatDoesNotExistIsAnError) {
    test::TempDir dir;
    EXPECT_THROW(AppendToFile(dir / "missing" / "a.dat", "x"), IoError);
}

using test::FileSizeLimit;

TEST(FileAppendTest, ALineThatDoesNotFitIsCutBackWhole) {
    test::TempDir dir;
    const std::string old = "head\r\n1\t 1.0E+0000\r\n";
    dir.Write("t.dat", old);
    {
        const FileSizeLimit limit(old.size() + 5);
        EXPECT_THROW(AppendToFile(dir / "t.dat", "1000\t 3.12500000000000E+0001\r\n"), IoError);
    }
    EXPECT_EQ(dir.Read("t.dat"), old);
}

TEST(FileAppendTest, ANewFileThatCannotBeWrittenWholeIsNotLeftBehind) {
    test::TempDir dir;
    {
        // The header alone is 14 bytes, so not even that fits.
        const FileSizeLimit limit(5);
        EXPECT_THROW(AppendToFile(dir / "t.dat", "1\t 1.0E+0000\r\n", "Dimension:\t3\r\n"), IoError);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "t.dat"));
}

TEST(FitLogTest, LinesOfPrefactorAndExponentWithoutHeading) {
    // The arguments are exponent, then log10 of the prefactor, but the line shows the prefactor
    // first: 0 becomes 1,000000 and, below, 1 becomes 10.000000.
    EXPECT_EQ(scalingcore::LogLineText(0.5, 0, ","), "1,000000\t0,500000\r\n");
    test::TempDir dir;
    scalingcore::WriteLogLine(dir / scalingcore::kLogFileName, 0.5, 0, ".");
    scalingcore::WriteLogLine(dir / scalingcore::kLogFileName, 0.25, 1, ".");
    EXPECT_EQ(dir.Read(scalingcore::kLogFileName), "1.000000\t0.500000\r\n10.000000\t0.250000\r\n");
}

}  // namespace
}  // namespace vyk::core
