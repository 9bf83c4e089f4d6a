#include "scalingcore/DataLines.h"

#include <charconv>
#include <cmath>

#include "core/Numbers.h"

namespace vyk {

namespace {

bool IsSeparator(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::optional<int32_t> WholeNumberField(const std::string& field) {
    const WholeNumber n = ParseWholeNumber(field);
    if (!n.valid)
        return std::nullopt;
    return n.value;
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
    // from_chars takes a "-" itself but also words like "inf" and "nan", which are no numbers here.
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (first >= text.size() ||
        !(std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.'))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

FirstHeading CheckFirstHeading(std::string_view line, std::string_view outfileTxt0) {
    const std::vector<std::string> fields = SplitLine(line);
    FirstHeading heading;
    if (fields.size() < 2)
        return heading;
    heading.dimension = WholeNumberField(fields[1]);
    heading.passed = heading.dimension.has_value() && fields[0] == outfileTxt0;
    return heading;
}

bool CheckSecondHeading(std::string_view line, std::string_view outfileTxt1) {
    const std::vector<std::string> fields = SplitLine(line);
    return fields.size() >= 2 && fields[0] == outfileTxt1;
}

std::optional<DataPointLine> CheckDataLine(std::string_view line) {
    const std::vector<std::string> fields = SplitLine(line);
    if (fields.size() < 2)
        return std::nullopt;
    const std::optional<int32_t> steps = WholeNumberField(fields[0]);
    const std::optional<double> rms = ParseDecimal(fields[1]);
    if (!steps || !rms)
        return std::nullopt;
    return DataPointLine{*steps, *rms};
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
        if (end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n')
            ++begin;
    }
    return lines;
}

FileTexts ShippedEnglishHeadings() {
    return {"Dimension:", "Steps", "rms-displacement"};
}

FirstHeading CheckHeadings(std::string_view first, std::string_view second, const KnownHeadings& known) {
    FirstHeading heading;
    for (const FileTexts& texts : known) {
        heading = CheckFirstHeading(first, texts.outfileTxt0);
        if (heading.passed && CheckSecondHeading(second, texts.outfileTxt1))
            return heading;
    }
    heading.passed = false;
    return heading;
}

CheckedDataFile CheckDataFile(std::string_view content, const KnownHeadings& known) {
    const std::vector<std::string_view> lines = FileLines(content);
    CheckedDataFile file;
    if (lines.size() < 2) {
        file.status = DataFileStatus::NoData;
        return file;
    }
    const FirstHeading headings = CheckHeadings(lines[0], lines[1], known);
    file.dimension = headings.dimension;
    if (!headings.passed)
        return file;
    file.points.reserve(lines.size() - 2);
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::optional<DataPointLine> point = CheckDataLine(lines[i]);
        if (!point) {
            file.points.clear();
            return file;
        }
        file.points.push_back(*point);
    }
    file.status = DataFileStatus::Ok;
    return file;
}

std::string NormalisedDataFile(const CheckedDataFile& file, const FileTexts& texts) {
    std::string content = TempHeaderText(file.dimension.value_or(0), texts);
    for (const DataPointLine& point : file.points)
        content += DataLineText(point.steps, point.rms);
    return content;
}

std::string WithHeadingsOf(std::string_view content, const KnownHeadings& known, const FileTexts& texts) {
    const std::vector<std::string_view> lines = FileLines(content);
    std::string text;
    text.reserve(content.size() + content.size() / 16 + 64);
    size_t first = 0;
    if (lines.size() >= 2) {
        if (const FirstHeading headings = CheckHeadings(lines[0], lines[1], known); headings.passed) {
            text = TempHeaderText(*headings.dimension, texts);
            first = 2;
        }
    }
    for (size_t i = first; i < lines.size(); ++i) {
        text += lines[i];
        text += "\r\n";
    }
    return text;
}

}  // namespace vyk
