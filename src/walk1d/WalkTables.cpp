/*
 * Turns the results of a run into text for a spreadsheet. Each function writes the headings with
 * the run's numbers first, reserves room for the list, appends one line per value and takes the
 * finished text out of the builder.
 */
#include "walk1d/WalkTables.h"

#include <charconv>

#include "walk1d/WalkArithmetic.h"

namespace vyk {

namespace {

// Builds the text in one buffer; long lists (10⁵ lines) are copied in a few milliseconds.
class TableText {
  public:
    TableText& Field(std::string_view text) {
        text_ += text;
        return *this;
    }
    // The longest 64-bit value, -9223372036854775808, has 20 characters, so 24 are enough and the
    // conversion cannot fail. to_chars writes no closing zero; the end pointer marks the length.
    TableText& Field(int64_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text_.append(digits, end);
        return *this;
    }
    TableText& Tab() {
        text_ += '\t';
        return *this;
    }
    TableText& EndLine() {
        text_ += '\n';
        return *this;
    }
    TableText& Heading(std::string_view text, int64_t value) {
        return Field(text).Tab().Field(value).EndLine();
    }
    // The headings already written count too, hence the current size in the sum. perLine is an
    // estimate: longer lines merely make the string grow again.
    void Reserve(size_t lines, size_t perLine) { text_.reserve(text_.size() + lines * perLine); }
    // Moves the text out instead of copying it, so it must be the last call on a builder.
    std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

}  // namespace

std::string EndPointSquaresTable(const EndPointSquaresHeadings& headings, int32_t walksDone, int32_t numSteps,
                                 const ChunkedVector<int32_t>& endPoints) {
    TableText table;
    table.Heading(headings.walks, walksDone).Heading(headings.steps, numSteps);
    table.Field(headings.r).Tab().Field(headings.r2).EndLine();
    // An end point of -120 takes 4 + 1 + 5 + 1 = 11 characters with its square 14400, TAB and LF,
    // within the 16 reserved.
    table.Reserve(endPoints.size(), 16);
    for (size_t i = 0; i < endPoints.size(); ++i)
        table.Field(endPoints[i]).Tab().Field(SquareOf(endPoints[i])).EndLine();
    return table.Take();
}

std::string MeansTable(const MeansHeadings& headings, int32_t numSteps, int32_t walksPerMean,
                       int32_t meansDone, const ChunkedVector<double>& means,
                       std::string_view decimalSeparator) {
    TableText table;
    table.Heading(headings.steps, numSteps).Heading(headings.walksPerMean, walksPerMean);
    table.Heading(headings.means, meansDone).Field(headings.mean).EndLine();
    table.Reserve(means.size(), 10);
    for (size_t i = 0; i < means.size(); ++i)
        table.Field(MeanText(means[i], decimalSeparator)).EndLine();
    return table.Take();
}

std::string EndPointsTable(const EndPointsHeadings& headings, int32_t walksDone, int32_t maxStep,
                           int32_t numSteps, const ChunkedVector<int32_t>& endPoints) {
    TableText table;
    table.Heading(headings.walks, walksDone).Heading(headings.stepWidth, maxStep);
    table.Heading(headings.steps, numSteps).Field(headings.r).EndLine();
    table.Reserve(endPoints.size(), 8);
    for (size_t i = 0; i < endPoints.size(); ++i)
        table.Field(endPoints[i]).EndLine();
    return table.Take();
}

}  // namespace vyk
