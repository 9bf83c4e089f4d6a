/*
 * Splits data file text into lines and fields, checks them, and writes checked content back with
 * the headings of a chosen language. The heading and data line checks all rest on the same field
 * splitting and report a fault as a value instead of throwing. The check of a whole file runs them
 * in file order and stops at the first fault. Views of lines point into the caller's content,
 * which must outlive them.
 */
#include "scalingcore/DataLines.h"

#include <cmath>

#include "core/FloatText.h"
#include "core/Numbers.h"
#include "scalingcore/DataSet.h"

namespace vyk::scalingcore {

namespace {

bool IsSeparator(char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
    // count as separators and cut headings with accented letters.
    return static_cast<unsigned char>(c) <= 32;
}

std::optional<int32_t> WholeNumberField(const std::string& field) {
    const core::WholeNumber n = core::ParseWholeNumber(field);
    if (!n.valid)
        return std::nullopt;
    return n.value;
}

std::string_view WithoutSeparatorsAround(std::string_view text) {
    while (!text.empty() && IsSeparator(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSeparator(text.back()))
        text.remove_suffix(1);
    return text;
}

// The fields after `heading` at the start of the line, its value first: those after the first
// field when the heading is the line's first field, or after the line's beginning when that is the
// heading and a separator, since a heading text may hold blanks. Nothing when the line has no such
// beginning or no field after it.
std::optional<std::vector<std::string>> HeadingFields(std::string_view line, std::string_view heading) {
    // SplitLine takes quotes off, so a quoted heading matches here even when it holds blanks.
    if (std::vector<std::string> fields = SplitLine(line); fields.size() >= 2 && fields[0] == heading) {
        fields.erase(fields.begin());
        return fields;
    }
    const std::string_view text = WithoutSeparatorsAround(heading);
    line = WithoutSeparatorsAround(line);
    // For the heading "Dimension :" and the line "Dimension : 3" the first field is only
    // "Dimension", so the match is made here: the text has 11 characters, line[11] is a blank and
    // the rest gives "3". The separator test keeps "Steps" from matching "Stepsize 5". An empty
    // heading is refused because every line starts with it.
    if (text.empty() || line.size() <= text.size() || !line.starts_with(text) ||
        !IsSeparator(line[text.size()]))
        return std::nullopt;
    std::vector<std::string> rest = SplitLine(line.substr(text.size()));
    if (rest.empty())
        return std::nullopt;
    return rest;
}

// The file's lines without the empty ones at its end.
std::vector<std::string_view> LinesBeforeEmptyEnd(std::string_view content) {
    std::vector<std::string_view> lines = FileLines(content);
    while (!lines.empty() && IsBlankLine(lines.back()))
        lines.pop_back();
    return lines;
}

}  // namespace

std::vector<std::string> SplitLine(std::string_view line) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (true) {
        while (i < line.size() && IsSeparator(line[i]))
            ++i;
        if (i == line.size())
            return fields;
        std::string field;
        // Only a quote at the start of a field is special; later ones are plain characters. The
        // text "a ""b""" followed by 5 gives the fields a "b" and 5. Without a closing quote the
        // field takes the rest of the line, and a bare pair of quotes still counts as an empty
        // field.
        if (line[i] == '"') {
            // Up to the closing quote; a doubled quote stands for one.
            for (++i; i < line.size(); ++i) {
                if (line[i] != '"') {
                    field += line[i];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            while (i < line.size() && !IsSeparator(line[i]))
                field += line[i++];
        }
        fields.push_back(std::move(field));
    }
}

std::optional<double> ParseDecimal(std::string_view text) {
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    const std::optional<double> value = core::ParseFloat(text);
    // Infinity and NaN are refused like text that is no number, so callers can compare the value
    // without a test of their own.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

DimensionAndModel CheckDimensionAndModel(std::optional<int32_t> dimension,
                                         std::span<const std::string> afterDimension) {
    // The dimension is judged before the model, so a line wrong in both reports the dimension.
    if (!dimension)
        return {LineFault::DimensionNotWhole, WalkModel::Random};
    if (*dimension < 1 || *dimension > 4)
        return {LineFault::DimensionOutOfRange, WalkModel::Random};
    if (afterDimension.empty())
        return {};
    const std::optional<WalkModel> model = ModelNamed(afterDimension.front());
    // A second field after the dimension is a fault even when the first names a model.
    if (afterDimension.size() > 1 || !model)
        return {LineFault::UnknownModel, WalkModel::Random};
    return {LineFault::None, *model};
}

FirstHeading CheckFirstHeading(std::string_view line, std::string_view outfileTxt0) {
    FirstHeading heading;
    if (const std::optional<std::vector<std::string>> fields = HeadingFields(line, outfileTxt0)) {
        heading.known = true;
        // HeadingFields never gives an empty list, so front() and subspan(1) stay within bounds.
        heading.dimension = WholeNumberField(fields->front());
        const DimensionAndModel check =
            CheckDimensionAndModel(heading.dimension, std::span(*fields).subspan(1));
        heading.fault = check.fault;
        heading.model = check.model;
    } else if (const std::vector<std::string> all = SplitLine(line); all.size() >= 2) {
        // The line stays unknown and cannot pass; the number is only kept for the caller, as 3 for
        // "Size 3".
        heading.dimension = WholeNumberField(all[1]);
    }
    heading.passed = heading.known && heading.fault == LineFault::None;
    return heading;
}

TempFileHeading CheckTempFileHeading(std::string_view line) {
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return {};
    // Cutting at the tab first keeps blanks in the heading text from shifting the fields.
    const std::vector<std::string> fields = SplitLine(line.substr(tab + 1));
    if (fields.empty())
        return {};
    TempFileHeading heading{WholeNumberField(fields.front()), {}};
    heading.check = CheckDimensionAndModel(heading.dimension, std::span(fields).subspan(1));
    return heading;
}

std::string_view WithoutByteOrderMark(std::string_view content) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (content.starts_with(kMark))
        content.remove_prefix(kMark.size());
    return content;
}

bool CheckSecondHeading(std::string_view line, std::string_view outfileTxt1) {
    return HeadingFields(line, outfileTxt1).has_value();
}

DataLineCheck CheckDataLine(std::string_view line) {
    const std::vector<std::string> fields = SplitLine(line);
    if (fields.size() < 2)
        return {LineFault::FewerThanTwoFields, {}};
    const std::optional<int32_t> steps = WholeNumberField(fields[0]);
    if (!steps)
        return {LineFault::StepsNotWhole, {}};
    const std::optional<double> rms = ParseDecimal(fields[1]);
    if (!rms)
        return {LineFault::RmsNotNumber, {}};
    // NaN would slip through this comparison, but ParseDecimal has already refused it.
    if (*rms < 0)
        return {LineFault::RmsNegative, {}};
    return {LineFault::None, {*steps, *rms}};
}

std::vector<std::string_view> FileLines(std::string_view content) {
    std::vector<std::string_view> lines;
    size_t begin = 0;
    while (begin < content.size()) {
        size_t end = content.find_first_of("\r\n", begin);
        if (end == std::string_view::npos)
            end = content.size();
        lines.push_back(content.substr(begin, end - begin));
        begin = end + 1;
        // CR LF is one line end: in "a\r\nb" the CR is at 1, begin becomes 2 and then 3, where b
        // stands. When no line end was found, the size test fails first, so content[end] is not
        // read past the end.
        if (end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n')
            ++begin;
    }
    return lines;
}

FileTexts ShippedEnglishHeadings() {
    return {"Dimension:", "Steps", "rms-displacement"};
}

HeadingsCheck CheckHeadings(std::string_view first, std::string_view second, const KnownHeadings& known) {
    // The fault that says most: a known first heading without its second, then a known first
    // heading with a dimension or model it does not pass with, then no known first heading.
    HeadingsCheck check;
    // Stands only while no language knows the first heading.
    check.fault = {
        1, SplitLine(first).size() < 2 ? LineFault::FewerThanTwoFields : LineFault::FirstHeadingUnknown};
    bool firstKnown = false;
    for (const FileTexts& texts : known) {
        const FirstHeading heading = CheckFirstHeading(first, texts.outfileTxt0);
        // Once a language has known the line, one that does not must no longer replace the
        // dimension.
        if (!firstKnown)
            check.dimension = heading.dimension;
        if (heading.known && !firstKnown) {
            firstKnown = true;
            check.fault = {1, heading.fault};
        }
        if (!heading.passed)
            continue;
        check.dimension = heading.dimension;
        check.model = heading.model;
        if (CheckSecondHeading(second, texts.outfileTxt1)) {
            check.passed = true;
            check.fault = {};
            return check;
        }
        check.fault = {2, SplitLine(second).size() < 2 ? LineFault::FewerThanTwoFields
                                                       : LineFault::SecondHeadingUnknown};
    }
    return check;
}

CheckedDataFile CheckDataFile(std::string_view content, const KnownHeadings& known) {
    const std::vector<std::string_view> lines = LinesBeforeEmptyEnd(WithoutByteOrderMark(content));
    CheckedDataFile file;
    if (lines.size() < 2) {
        file.status = DataFileStatus::NoData;
        return file;
    }
    const HeadingsCheck headings = CheckHeadings(lines[0], lines[1], known);
    file.dimension = headings.dimension;
    file.model = headings.model;
    // The status is still Damaged from its default, here and at a fault in the points.
    if (!headings.passed) {
        file.fault = headings.fault;
        return file;
    }
    file.points.reserve(lines.size() - 2);
    for (size_t i = 2; i < lines.size(); ++i) {
        // CheckDataLine would call an empty line one with fewer than two fields, so it is told
        // apart beforehand.
        const DataLineCheck line =
            IsBlankLine(lines[i]) ? DataLineCheck{LineFault::EmptyLine, {}} : CheckDataLine(lines[i]);
        if (line.fault != LineFault::None) {
            file.points.clear();
            file.fault = {static_cast<int64_t>(i + 1), line.fault};
            return file;
        }
        file.points.push_back(line.point);
    }
    file.status = DataFileStatus::Ok;
    return file;
}

std::string NormalisedDataFile(const CheckedDataFile& file, const FileTexts& texts) {
    // A file that passed has a dimension from 1 to 4; the 0 can only come from one that did not.
    std::string content = TempHeaderText(file.dimension.value_or(0), texts, file.model);
    for (const DataPointLine& point : file.points)
        content += DataLineText(point.steps, point.rms);
    return content;
}

std::string WithHeadingsOf(std::string_view content, const KnownHeadings& known, const FileTexts& texts) {
    const std::vector<std::string_view> lines = FileLines(content);
    std::string text;
    // Leaves room for longer headings and for LF growing to CR LF; a wrong guess costs only a
    // reallocation.
    text.reserve(content.size() + content.size() / 16 + 64);
    size_t first = 0;
    if (lines.size() >= 2) {
        if (const HeadingsCheck headings = CheckHeadings(lines[0], lines[1], known); headings.passed) {
            // Headings pass only with a valid dimension, so it can be read without a test.
            text = TempHeaderText(*headings.dimension, texts, headings.model);
            // Skips the old headings. Otherwise first stays 0 and all lines are copied, the first
            // two included.
            first = 2;
        }
    }
    for (size_t i = first; i < lines.size(); ++i) {
        text += lines[i];
        text += "\r\n";
    }
    return text;
}

}  // namespace vyk::scalingcore
