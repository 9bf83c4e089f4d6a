#pragma once

#include <string>
#include <vector>

namespace vyk::core {

// The table behind a chart, as "Copy data" puts it on the clipboard: a heading line, then one
// line per row, fields separated by TAB, every line ended by LF.
class ChartTable {
  public:
    explicit ChartTable(const std::vector<std::string>& headings);

    void AddRow(const std::vector<std::string>& fields);
    std::string Text() const;

  private:
    std::string text_;
};

// A value of a chart's table: 8 significant digits (whole numbers in full up to 2^53) with the
// given decimal separator, no thousands separator.
std::string ChartNumber(double value, const std::string& decimalSeparator);

// A value in full: the shortest text that reads back as the same double, with the given decimal
// separator. For tables whose numbers are worked with further (window 2.2's logarithms).
std::string ExactChartNumber(double value, const std::string& decimalSeparator);

}  // namespace vyk::core
