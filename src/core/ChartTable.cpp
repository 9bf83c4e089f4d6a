/*
 * Builds a chart's table as one growing text and formats the numbers for its fields. Headings and
 * rows pass through the same AppendLine, and numbers are written with a point that is then
 * exchanged for the caller's separator.
 */
#include "core/ChartTable.h"

#include <cmath>
#include <cstdio>

#include "core/FloatText.h"

namespace vyk::core {

namespace {

std::string WithSeparator(std::string text, const std::string& decimalSeparator) {
    const size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

void AppendLine(std::string& text, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += '\t';
        text += fields[i];
    }
    text += '\n';
}

}  // namespace

ChartTable::ChartTable(const std::vector<std::string>& headings) {
    AppendLine(text_, headings);
}

void ChartTable::AddRow(const std::vector<std::string>& fields) {
    AppendLine(text_, fields);
}

std::string ChartTable::Text() const {
    return text_;
}

// Negative zero equals 0 and is replaced by 0.0, so that no minus sign appears before a zero.
std::string ExactChartNumber(double value, const std::string& decimalSeparator) {
    return WithSeparator(ShortestText(value == 0 ? 0.0 : value), decimalSeparator);
}

// 1234567890 is whole and keeps its ten digits, while 0.123456789 becomes 0.12345679. NaN and
// infinities fail the first test and go through %.8g.
std::string ChartNumber(double value, const std::string& decimalSeparator) {
    char buffer[40];
    // Counts and positions stay whole numbers, as in the lists beside the charts.
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        std::snprintf(buffer, sizeof buffer, "%.0f", value == 0 ? 0.0 : value);
    else
        std::snprintf(buffer, sizeof buffer, "%.8g", value);
    return WithSeparator(buffer, decimalSeparator);
}

}  // namespace vyk::core
