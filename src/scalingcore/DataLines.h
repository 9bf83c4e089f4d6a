#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scalingcore/LineFault.h"
#include "scalingcore/TempFile.h"
#include "scalingcore/WalkModel.h"

namespace vyk::scalingcore {

// The fields of a line: every character with a code up to 32 separates, runs of separators
// count as one and leading ones are skipped; a field that begins with a double quote runs to
// the closing quote (a doubled quote inside stands for one) and is given without its quotes.
std::vector<std::string> SplitLine(std::string_view line);

// A decimal number as data files hold it: optional sign, digits with optional "." fraction and
// exponent, nothing else; finite doubles only.
std::optional<double> ParseDecimal(std::string_view text);

// A heading line is its heading text, then its value. The text is found as the line's first
// field, or, since a language may write it with blanks ("Dimension :"), as the line's beginning
// followed by a separator; the value is the field after it.
//
// The first heading line: known when it begins with outfileTxt0 and a value; dimension holds
// that value when it is a whole number (by the rule of typed entries), and for a line that does
// not begin with outfileTxt0 its second field when that is one. After the dimension a file names
// its walk model, or nothing for the random walk. Passed when known with a dimension of 1 to 4
// and nothing after it but one model's name, spelled exactly; fault says why not.
struct FirstHeading {
    bool passed = false;
    bool known = false;
    std::optional<int32_t> dimension;
    WalkModel model = WalkModel::Random;
    LineFault fault = LineFault::FirstHeadingUnknown;
};
FirstHeading CheckFirstHeading(std::string_view line, std::string_view outfileTxt0);

// The dimension of a first heading line and the fields after it: a whole number from 1 to 4, then
// nothing (the random walk) or the exact name of one walk model. Fault None when they pass.
struct DimensionAndModel {
    LineFault fault = LineFault::None;
    WalkModel model = WalkModel::Random;
};
DimensionAndModel CheckDimensionAndModel(std::optional<int32_t> dimension,
                                         std::span<const std::string> afterDimension);

// The first heading line of the temp file, whose heading text may be that of any language: the
// program writes the text, a tab, the dimension and the model's name, so the fields after the
// first tab are checked as CheckDimensionAndModel says. Nothing is known of a line without a tab
// or without a field after it (the read-back passes its headings by): no dimension, fault None.
struct TempFileHeading {
    std::optional<int32_t> dimension;
    DimensionAndModel check;
};
TempFileHeading CheckTempFileHeading(std::string_view line);

// A file's content without the UTF-8 byte-order mark that some editors put before its first line.
std::string_view WithoutByteOrderMark(std::string_view content);

// The second heading line passes when it begins with outfileTxt1 and a value.
bool CheckSecondHeading(std::string_view line, std::string_view outfileTxt1);

// A data line passes when its first field is a whole number and its second a decimal number not
// below 0; further fields are ignored. fault says why a line does not pass.
struct DataPointLine {
    int32_t steps = 0;    // RowSteps
    long double rms = 0;  // RowRms
};
struct DataLineCheck {
    LineFault fault = LineFault::None;
    DataPointLine point;  // when fault is None
};
DataLineCheck CheckDataLine(std::string_view line);

// The heading texts of every language the program knows. A file's headings pass when they are
// those of one language: its first heading line passes with that language's "OutfileTxt[0]" and
// its second with the same language's "OutfileTxt[1]", letter case counting.
using KnownHeadings = std::vector<FileTexts>;

// The headings of the English file that comes with the program.
FileTexts ShippedEnglishHeadings();

// Whether a whole data file passes: NoData when it has nothing after its first line but empty
// lines ("Msg02"), Damaged when a line fails its check ("Msg03").
enum class DataFileStatus { Ok, NoData, Damaged };

// The lines of a file: split at LF, CR LF or a CR alone; a last line without an end counts.
std::vector<std::string_view> FileLines(std::string_view content);

// Every line of a data file checked before anything is used. A byte-order mark before the first
// line is passed by. Empty lines (blanks and tabs only) at the end of the file are allowed, an
// empty line among the points is not.
struct CheckedDataFile {
    DataFileStatus status = DataFileStatus::Damaged;
    DataFileFault fault;  // when Damaged
    // The file's dimension when its first heading's second field is a whole number. Set also for
    // a refused file; loading takes it only from a file that passed, so a refused file changes
    // nothing.
    std::optional<int32_t> dimension;
    WalkModel model = WalkModel::Random;  // of the first line, taken with the dimension
    std::vector<DataPointLine> points;    // when Ok
};
CheckedDataFile CheckDataFile(std::string_view content, const KnownHeadings& known);

// Checks the two heading lines against the known languages; the dimension as in CheckedDataFile,
// the model of the first line, the fault of a refused pair at line 1 or 2.
struct HeadingsCheck {
    bool passed = false;
    std::optional<int32_t> dimension;
    WalkModel model = WalkModel::Random;  // of a passed first heading
    DataFileFault fault;
};
HeadingsCheck CheckHeadings(std::string_view first, std::string_view second, const KnownHeadings& known);

// A data file's content with its two headings in the language of `texts` when they are those of
// a known language (the dimension and model kept); any other content as it stands. Every line ends in CR LF.
std::string WithHeadingsOf(std::string_view content, const KnownHeadings& known, const FileTexts& texts);

// A checked file in the writer's form: the headings with its dimension and the current texts,
// then its points as data lines. The content of the temp file after loading it.
std::string NormalisedDataFile(const CheckedDataFile& file, const FileTexts& texts);

}  // namespace vyk::scalingcore
