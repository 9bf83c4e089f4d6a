/*
 * Tests the reading of data files in two layers: LineReader, which splits a file into lines chunk
 * by chunk, and LoadDataFile, which takes a limited number of points from it. Refusals are
 * compared with CheckDataFile run on the same text in memory, so the two must agree. The last test
 * ties the program's own English headings to those of the English file.
 */
#include "scalingcore/DataFileLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GermanFileTexts.h"
#include "TempDir.h"
#include "core/Errors.h"
#include "core/IniFile.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/LineReader.h"

namespace vyk {
namespace {

using test::GermanFileTexts;

// Collects the lines of a file that must exist, since the opened reader is used without a test.
// With `ends` given, it also appends each line's ending and a bar, so an empty ending shows as a
// bar alone.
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
    test::TempDir dir;
    // A CR LF split between two chunks of 64 KiB, and a CR alone at a chunk's end.
    for (const size_t before : {size_t{65535}, size_t{65534}, size_t{3}}) {
        // With 65535 letters the CR is the chunk's last byte and the LF the next chunk's first;
        // with 65534 both still fit in the first.
        const std::string first(before, 'a');
        dir.Write("f", first + "\r\nb\rc\n\rd");
        std::string ends;
        EXPECT_EQ(ReadLines(dir / "f", &ends), (std::vector<std::string>{first, "b", "c", "", "d"}))
            << before;
        // The CR right after the LF makes the empty line, and d ends with the file, hence the
        // empty last ending.
        EXPECT_EQ(ends, "\r\n|\r|\n|\r||");
    }
    // The CR is byte 65536, the last of a full chunk, with no LF after it; no extra empty line may
    // come of that.
    dir.Write("cr", std::string(65535, 'x') + "\r");
    EXPECT_EQ(ReadLines(dir / "cr").size(), 1u);
    EXPECT_FALSE(LineReader::Open(dir / "missing").has_value());
}

TEST(LineReaderTest, ALineAboveTheLimitEndsTheReading) {
    test::TempDir dir;
    dir.Write("long", "a\n" + std::string(LineReader::kMaxLineLength + 1, 'x') + "\nb\n");
    std::optional<LineReader> reader = LineReader::Open(dir / "long");
    std::string_view line;
    EXPECT_TRUE(reader->Next(line));
    // The overlong line stops the reader before b, and TooLong tells this from the end of the
    // file.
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
    const LoadedDataFile three = LoadDataFile(dir / "five.dat", {GermanFileTexts()}, 3, [&] { ++chunks; });
    EXPECT_EQ(three.status, DataFileStatus::Ok);
    EXPECT_EQ(three.points, 3);
    EXPECT_TRUE(three.moreThanTaken);
    EXPECT_EQ(three.dataLines, DataLineText(1, 1) + DataLineText(2, 2) + DataLineText(3, 3));
    EXPECT_GT(chunks, 0);
    // A limit equal to the number of points takes all five and must not report more.
    const LoadedDataFile all = LoadDataFile(dir / "five.dat", {GermanFileTexts()}, 5);
    EXPECT_EQ(all.points, 5);
    EXPECT_FALSE(all.moreThanTaken);
}

TEST(LoadDataFileTest, RefusesWhatCheckDataFileRefuses) {
    test::TempDir dir;
    const std::string head = TempHeaderText(2, GermanFileTexts());
    const FileTexts english = ShippedEnglishHeadings();
    for (const std::string& content :
         {std::string(), std::string("Dimension:\t3"), head + "100\t1\r\n1.5\t2\r\n", head + "\r\n",
          TempHeaderText(2, {"Dimensión:", "Pasos", "rms"}),
          head + std::string(LineReader::kMaxLineLength + 1, '1') + "\r\n",
          TempHeaderText(4, english) + "7\t1\r", std::string("Dimension:\r\rSchritte\tx\r")}) {
        dir.Write("f.dat", content);
        const LoadedDataFile file = LoadDataFile(dir / "f.dat", {GermanFileTexts(), english}, 49999);
        const CheckedDataFile checked = CheckDataFile(content, {GermanFileTexts(), english});
        EXPECT_EQ(file.status, checked.status) << content.substr(0, 80);
        EXPECT_EQ(file.dimension, checked.dimension) << content.substr(0, 80);
    }
    // A missing file is reported by an exception, not by a status.
    EXPECT_THROW(LoadDataFile(dir / "missing.dat", {GermanFileTexts()}, 1), IoError);
}

TEST(ShippedEnglishHeadingsTest, AreThoseOfTheEnglishFile) {
    const IniFile english{VYK_ENGLISH_FILE};
    const FileTexts shipped = ShippedEnglishHeadings();
    EXPECT_EQ(english.ReadString("F22", "OutfileTxt[0]", ""), shipped.outfileTxt0);
    EXPECT_EQ(english.ReadString("F22", "OutfileTxt[1]", ""), shipped.outfileTxt1);
    EXPECT_EQ(english.ReadString("F22", "OutfileTxt[2]", ""), shipped.outfileTxt2);
}

}  // namespace
}  // namespace vyk
