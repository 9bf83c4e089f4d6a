/*
 * Tests the way of a data file from raw bytes to accepted points: LineReader cuts the lines,
 * LoadDataFile checks them and collects the points, and its verdicts are held against
 * CheckDataFile and ClipboardText, which get the same content as a string. Three parts must agree
 * on status and line, so a rule changed in one of them alone fails here. The headings a file may
 * carry are passed in by the caller, and the tests vary them to cover files saved under another
 * language.
 */
#include "scalingcore/DataFileLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/GermanFileTexts.h"
#include "core/IniFile.h"
#include "core/TempDir.h"
#include "scalingcore/ClipboardText.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/LineReader.h"

namespace vyk::scalingcore {
namespace {

using test::GermanFileTexts;

// Reads to the end and, on request, notes the end of each line followed by "|", so that a last
// line without an end still leaves a mark. The file must exist, since the reader is used without a
// test.
std::vector<std::string> ReadLines(const std::filesystem::path& path, std::string* ends = nullptr) {
    std::optional<LineReader> reader = LineReader::Open(path);
    std::vector<std::string> lines;
    std::string_view line;
    while (reader->Next(line)) {
        lines.emplace_back(line);
        if (ends)
            *ends += std::string(reader->LineEnd()) + "|";
    }
    return lines;
}

TEST(LineReaderTest, EndsLinesAtLfCrLfAndCrAloneAlsoAcrossChunks) {
    // With 65535 letters the CR is byte 65536, the last of the first chunk, and its LF opens the
    // next; with 65534 the pair just fits. Three letters keep everything in one chunk for
    // comparison.
    test::TempDir dir;
    // A CR LF split between two chunks of 64 KiB, and a CR alone at a chunk's end.
    for (const size_t before : {size_t{65535}, size_t{65534}, size_t{3}}) {
        const std::string first(before, 'a');
        dir.Write("f", first + "\r\nb\rc\n\rd");
        std::string ends;
        // LF followed by CR is no pair: the LF ends "c" and the CR ends an empty line of its own.
        EXPECT_EQ(ReadLines(dir / "f", &ends), (std::vector<std::string>{first, "b", "c", "", "d"}))
            << before;
        // The last "|" stands alone because "d" has no line end.
        EXPECT_EQ(ends, "\r\n|\r|\n|\r||");
    }
    // The CR is the last byte of both chunk and file, so the reader has to look for an LF that
    // never comes. It must neither lose the line nor add an empty one.
    dir.Write("cr", std::string(65535, 'x') + "\r");
    EXPECT_EQ(ReadLines(dir / "cr").size(), 1u);
    // A missing file gives an empty optional here, while LoadDataFile throws for it.
    EXPECT_FALSE(LineReader::Open(dir / "missing").has_value());
}

TEST(LineReaderTest, ALineAboveTheLimitEndsTheReading) {
    test::TempDir dir;
    // One character above the limit, the smallest length that must be refused.
    dir.Write("long", "a\n" + std::string(LineReader::kMaxLineLength + 1, 'x') + "\nb\n");
    std::optional<LineReader> reader = LineReader::Open(dir / "long");
    std::string_view line;
    EXPECT_TRUE(reader->Next(line));
    // Next gives false as it does at the end of a file, so callers have to ask TooLong to tell the
    // two apart. The "b" behind the long line is not reached.
    EXPECT_FALSE(reader->Next(line));
    EXPECT_TRUE(reader->TooLong());
}

TEST(LoadDataFileTest, TakesAtMostTheGivenPointsAndSaysWhenMoreFollow) {
    test::TempDir dir;
    std::string text = TempHeaderText(2, GermanFileTexts());
    for (int i = 1; i <= 5; ++i)
        text += DataLineText(i, i);
    dir.Write("five.dat", text);
    int chunks = 0;
    // Reaching the limit is no fault: the status stays Ok, and a flag tells that more points
    // follow.
    const LoadedDataFile three = LoadDataFile(dir / "five.dat", {GermanFileTexts()}, 3, [&] { ++chunks; });
    EXPECT_EQ(three.status, DataFileStatus::Ok);
    EXPECT_EQ(three.points, 3);
    EXPECT_TRUE(three.moreThanTaken);
    // Holds the text of the points taken, without the two heading lines.
    EXPECT_EQ(three.dataLines, DataLineText(1, 1) + DataLineText(2, 2) + DataLineText(3, 3));
    // Only shows that the callback is used; how often is left open.
    EXPECT_GT(chunks, 0);
    // The limit equals the number of points, the edge at which the flag must stay off.
    const LoadedDataFile all = LoadDataFile(dir / "five.dat", {GermanFileTexts()}, 5);
    EXPECT_EQ(all.points, 5);
    EXPECT_FALSE(all.moreThanTaken);
}

// Both checks of a whole file, the one of loading and the one of copying, give the same verdict,
// line and reason.
struct FileCase {
    std::string content;
    DataFileStatus status;
    // Counted from 1, headings included; 0 where there is no fault.
    int64_t line;
    LineFault fault;
};

TEST(LoadDataFileTest, RefusesWhatCheckDataFileRefusesAtTheSameLineForTheSameReason) {
    test::TempDir dir;
    const std::string head = TempHeaderText(2, GermanFileTexts());
    const std::string point = DataLineText(100, 1);
    // Known beside the German headings, so a file with either set loads, while the Spanish ones
    // below are refused.
    const FileTexts english = ShippedEnglishHeadings();
    using enum DataFileStatus;
    using enum LineFault;
    // Empty lines show how much position matters: at the end of the file they are ignored, but
    // between two points the empty line itself is the fault. Headings without points are Ok,
    // whereas a first heading with nothing but blanks after it is NoData. The case starting with
    // three raw bytes is a UTF-8 byte order mark, which must not spoil the first heading.
    const FileCase cases[] = {
        {"", NoData, 0, None},
        {"Dimension:\t3", NoData, 0, None},
        {"Dimension:\t3\r\n\r\n  \r\n", NoData, 0, None},
        {head + point + "\r\n", Ok, 0, None},
        {head + point + "\r\n \t\r\n\n", Ok, 0, None},
        {head + "\r\n", Ok, 0, None},
        {head + point + "\r\n" + point, Damaged, 4, EmptyLine},
        {head + point + "1.5\t2\r\n", Damaged, 4, StepsNotWhole},
        {head + point + point + "7\tx\r\n", Damaged, 5, RmsNotNumber},
        {head + "7\r\n", Damaged, 3, FewerThanTwoFields},
        {"Dimension:\r\nSchritte\tx\r\n", Damaged, 1, FewerThanTwoFields},
        {"Dimension:\tdrei\r\nSchritte\tx\r\n", Damaged, 1, DimensionNotWhole},
        {"Dimension:\t3\r\nSchritte\r\n", Damaged, 2, FewerThanTwoFields},
        {"Dimension:\t3\r\n\r\n" + point, Damaged, 2, FewerThanTwoFields},
        {"Dimension:\t3\r\nPasos\tx\r\n", Damaged, 2, SecondHeadingUnknown},
        {TempHeaderText(2, {"Dimensión:", "Pasos", "rms"}), Damaged, 1, FirstHeadingUnknown},
        {TempHeaderText(4, english) + "7\t1\r", Ok, 0, None},
        {std::string("Dimension:\r\rSchritte\tx\r"), Damaged, 1, FewerThanTwoFields},
        // A file is read as it is: a model or dimension the program does not know is refused.
        {"Dimension:\t2\tSELF-AVOIDING\r\nSchritte\tx\r\n" + point, Damaged, 1, UnknownModel},
        {"Dimension:\t2\tbanana\r\nSchritte\tx\r\n" + point, Damaged, 1, UnknownModel},
        {"Dimension:\t2\tself-avoiding\tx\r\nSchritte\tx\r\n" + point, Damaged, 1, UnknownModel},
        {"Dimension:\t9\r\nSchritte\tx\r\n" + point, Damaged, 1, DimensionOutOfRange},
        {head + point + "10\t-2.5\r\n", Damaged, 4, RmsNegative},
        {"\xEF\xBB\xBF" + head + point, Ok, 0, None},
        // A last line without its end is read by loading and copying alike.
        {head + point + "10\tx", Damaged, 4, RmsNotNumber},
        {"Dimension:\t3\r\nSchritte\tx", Ok, 0, None},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.content);
        dir.Write("f.dat", c.content);
        // The limit lies far above the points in the cases, so it never cuts a file short before
        // its fault.
        const LoadedDataFile file = LoadDataFile(dir / "f.dat", {GermanFileTexts(), english}, 49999);
        const CheckedDataFile checked = CheckDataFile(c.content, {GermanFileTexts(), english});
        // The first pair fixes the element type, which is why the second can be written in bare
        // braces.
        for (const auto& [status, fault] :
             {std::pair{file.status, file.fault}, {checked.status, checked.fault}}) {
            EXPECT_EQ(status, c.status) << c.content;
            EXPECT_EQ(fault.line, c.line) << c.content;
            EXPECT_EQ(fault.fault, c.fault) << c.content;
        }
        // The two are compared with each other, not with an expected value, so this also holds for
        // refused files.
        EXPECT_EQ(file.dimension, checked.dimension) << c.content;
        EXPECT_EQ(file.model, checked.model) << c.content;
        // The third reader of the same content; for it only status and line are compared, not the
        // reason.
        const ClipboardCopy copy =
            ClipboardText(c.content, {GermanFileTexts(), english}, {"l", "n"}, 0, 0.5, ".");
        EXPECT_EQ(copy.status, c.status) << c.content;
        EXPECT_EQ(copy.fault.line, c.line) << c.content;
    }
    // A file that cannot be opened is an exception and not a status, so callers have to handle
    // both.
    EXPECT_THROW(LoadDataFile(dir / "missing.dat", {GermanFileTexts()}, 1), core::IoError);
}

TEST(LoadDataFileTest, ALineAboveTheLimitIsNamed) {
    test::TempDir dir;
    // Two headings and one point come first, which puts the long line at 4.
    dir.Write("f.dat", TempHeaderText(2, GermanFileTexts()) + DataLineText(1, 1) +
                           std::string(LineReader::kMaxLineLength + 1, '1') + "\r\n");
    const LoadedDataFile file = LoadDataFile(dir / "f.dat", {GermanFileTexts()}, 49999);
    EXPECT_EQ(file.status, DataFileStatus::Damaged);
    EXPECT_EQ(file.fault.line, 4);
    EXPECT_EQ(file.fault.fault, LineFault::LineTooLong);
    EXPECT_EQ(file.points, 0);
}

// A language that writes its headings with blanks, as French does.
const FileTexts kFrenchTexts{"Dimension :", "Nombre de pas", "déplacement rms"};

// A file saved under any of these languages loads under every other (each knows them all, as the
// window knows every language file beside the program) and becomes a temp file in the loader's
// headings that loads and copies again.
TEST(LoadDataFileTest, AFileSavedUnderOneLanguageLoadsUnderEveryOther) {
    test::TempDir dir;
    // Each language saves and each loads, nine pairs in all, those with itself included.
    const FileTexts languages[] = {GermanFileTexts(), ShippedEnglishHeadings(), kFrenchTexts};
    const std::string points = DataLineText(100, 10.0L) + DataLineText(10000, 100.0L);
    for (const FileTexts& saver : languages) {
        dir.Write("saved.dat", TempHeaderText(3, saver) + points);
        for (const FileTexts& active : languages) {
            // The active language is in the list twice, which must do no harm.
            const KnownHeadings known{active, GermanFileTexts(), ShippedEnglishHeadings(), kFrenchTexts};
            const LoadedDataFile file = LoadDataFile(dir / "saved.dat", known, 49999);
            // ASSERT, because the dimension is read from its optional below and is needed for the
            // new heading.
            ASSERT_EQ(file.status, DataFileStatus::Ok) << saver.outfileTxt1 << " -> " << active.outfileTxt1;
            EXPECT_EQ(file.dimension, 3);
            // The points carry no words, so they must come through unchanged whatever the
            // language.
            EXPECT_EQ(file.dataLines, points);
            const std::string temp = TempHeaderText(*file.dimension, active) + file.dataLines;
            // Only the active headings are known here, so this fails if a heading of the saving
            // language were left in the text.
            EXPECT_EQ(CheckDataFile(temp, {active}).status, DataFileStatus::Ok);
            EXPECT_EQ(ClipboardText(temp, {active}, {"lamda", "nu"}, 0, 0.5, ".").status, DataFileStatus::Ok);
        }
    }
}

TEST(ShippedEnglishHeadingsTest, AreThoseOfTheEnglishFile) {
    // The same three headings exist in the code and in the language file. This test ties them
    // together, so a change to one has to be made in the other.
    const core::IniFile english{VYK_ENGLISH_FILE};
    const FileTexts shipped = ShippedEnglishHeadings();
    EXPECT_EQ(english.ReadString("F22", "OutfileTxt[0]", ""), shipped.outfileTxt0);
    EXPECT_EQ(english.ReadString("F22", "OutfileTxt[1]", ""), shipped.outfileTxt1);
    EXPECT_EQ(english.ReadString("F22", "OutfileTxt[2]", ""), shipped.outfileTxt2);
}

}  // namespace
}  // namespace vyk::scalingcore
