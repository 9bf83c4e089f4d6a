/*
 * Keeps the points of a data set in fixed arrays and fills them from the text of a data file.
 * ReadDatafile cuts off the headings and hands the rest to ReadDataLines, which collects the
 * number pairs and then stores them through SetPoint, where logarithms and Sigma are derived.
 * PointCount is set apart from the arrays: LoadTempData and ClearData set it, while the reading
 * functions only return the new count.
 */
#include "scalingcore/DataSet.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "core/Files.h"
#include "core/MessageTexts.h"
#include "scalingcore/DataLines.h"

namespace vyk::scalingcore {

// Point 1 lies at index 0, so points 0 and 50001 both throw.
double& PointArray::operator[](int32_t point) {
    if (point < 1 || point > kSize)
        throw std::out_of_range("Range check error: point " + std::to_string(point));
    return values_[static_cast<size_t>(point - 1)];
}

double PointArray::operator[](int32_t point) const {
    // Borrows the range check of the other operator; the entry is copied out as a value, so the
    // const array is never written.
    return const_cast<PointArray&>(*this)[point];
}

void DataSet::ClearData() {
    Steps.Fill(kEmptyValue);
    LogSteps.Fill(kEmptyValue);
    Rms.Fill(kEmptyValue);
    LogRms.Fill(kEmptyValue);
    Sigma.Fill(kOutsideFit);
    PointCount = 0;
}

void DataSet::SetPoint(int32_t point, double steps, double rms, const FitRange& range) {
    Steps[point] = steps;
    Rms[point] = rms;
    // The logarithm of 0 or less is replaced by the marker. N = 100 with an R_rms of 10 gives 2
    // and 1, and Sigma 1 if the range is 10 to 1000.
    LogSteps[point] = steps > 0 ? std::log10(steps) : kEmptyValue;
    LogRms[point] = rms > 0 ? std::log10(rms) : kEmptyValue;
    double sigma = range.minSteps <= steps && steps <= range.maxSteps ? 1.0 : kOutsideFit;
    if (rms == 0 || steps == 0)
        sigma = kOutsideFit;
    Sigma[point] = sigma;
}

bool LeftOutOfFit(const DataSet& data, int32_t point, int32_t fitFrom) {
    // A point with N = 0 carries the marker and so is not reported as left out, although 0 is
    // below fitFrom.
    return data.LogSteps[point] != kEmptyValue && data.Steps[point] < fitFrom;
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The next number of a line: blanks before it skipped, the characters up to the next blank
// taken; nothing when the line holds no further number.
std::optional<double> NextNumber(std::string_view line, size_t& at) {
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    const size_t start = at;
    while (at < line.size() && !IsBlank(line[at]))
        ++at;
    if (at == start)
        return std::nullopt;
    // The position now stands behind the characters taken, so the next call goes on with the
    // following number.
    return ParseDecimal(line.substr(start, at - start));
}

}  // namespace

bool IsBlankLine(std::string_view line) {
    for (char c : line)
        if (!IsBlank(c))
            return false;
    return true;
}

// What follows the second number is ignored: "100 10.5 7" gives 100 and 10.5.
std::optional<std::pair<double, double>> LeadingNumbers(std::string_view line) {
    size_t at = 0;
    const std::optional<double> steps = NextNumber(line, at);
    const std::optional<double> rms = steps ? NextNumber(line, at) : std::nullopt;
    if (!rms)
        return std::nullopt;
    return std::pair{*steps, *rms};
}

int32_t ReadDataLines(std::string_view lines, int32_t firstLineNumber, int32_t pointCount,
                      const std::filesystem::path& path, DataSet& data, const FitRange& range) {
    // Every line is read before the arrays change, so a damaged line leaves them as they were.
    std::vector<std::pair<double, double>> points;
    int32_t lineNumber = firstLineNumber;
    // A last line without its end is a write cut short (the writer ends every line): no point.
    lines = lines.substr(0, lines.find_last_of("\r\n") + 1);
    for (std::string_view line : FileLines(lines)) {
        // Tested before the line is parsed, so a damaged line behind the last point that fits
        // raises no error.
        if (pointCount + static_cast<int32_t>(points.size()) >= DataSet::kMaxPoints)
            break;
        if (!IsBlankLine(line)) {
            const std::optional<std::pair<double, double>> numbers = LeadingNumbers(line);
            if (!numbers)
                throw core::IoError(core::MessageText(
                    "ErrorAtLine",
                    {path.string(), std::to_string(lineNumber), core::MessageText("ErrorNoDataLine")}));
            points.push_back(*numbers);
        }
        // Blank lines count too, so that the number in an error message matches the line in the
        // file.
        ++lineNumber;
    }
    for (const auto& [steps, rms] : points)
        data.SetPoint(++pointCount, steps, rms, range);
    return pointCount;
}

// CR, LF and CR LF each count as one line end: in "a\r\nb\r\n1 2" the data begin at index 6.
// Content with fewer than two line ends has no data lines.
std::string_view AfterHeadings(std::string_view content) {
    size_t begin = 0;
    for (int heading = 0; heading < 2; ++heading) {
        const size_t end = content.find_first_of("\r\n", begin);
        if (end == std::string_view::npos)
            return {};
        begin = end + 1;
        if (content[end] == '\r' && begin < content.size() && content[begin] == '\n')
            ++begin;
    }
    return content.substr(begin);
}

int32_t ReadDatafile(const std::filesystem::path& path, DataSet& data, const FitRange& range) {
    const std::optional<std::string> content = core::ReadFileBytes(path);
    if (!content)
        return 0;
    return ReadDataLines(AfterHeadings(*content), 3, 0, path, data, range);
}

int32_t LoadTempData(const std::filesystem::path& path, DataSet& data, const FitRange& range) {
    // If the read throws, PointCount keeps its old value; a missing file sets it to 0 while the
    // old entries remain in the arrays.
    data.PointCount = ReadDatafile(path, data, range);
    return data.PointCount;
}

}  // namespace vyk::scalingcore
