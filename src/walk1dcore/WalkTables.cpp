/*
 * Builds tab-separated tables in one string under a byte limit. The whole-table functions write
 * their headings, let Reserve refuse a list that cannot fit, append lines until the list ends or
 * the limit is passed, and leave it to Take to return the text or nullopt. The heading and line
 * helpers for end points and squares serve both the whole table and its piecewise form, so both
 * give the same text.
 */
#include "walk1dcore/WalkTables.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "walk1dcore/WalkArithmetic.h"

namespace vyk::walk1dcore {

namespace {

// Builds the text in one buffer; long lists (10⁵ lines) are copied in a few milliseconds. A text
// that grows beyond its limit is given up at the line that passes it.
class TableText {
  public:
    // `start`: the text to go on from, taken over without a copy.
    explicit TableText(size_t maxBytes, std::string start = {})
        : maxBytes_(maxBytes), text_(std::move(start)) {}

    TableText& Field(std::string_view text) {
        text_ += text;
        return *this;
    }
    TableText& Field(int64_t value) {
        // The longest value, -9223372036854775808, has 20 characters, so the conversion cannot run
        // out of room and its error code needs no check.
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
    // False when even the shortest lines would pass the limit: nothing more is built.
    bool Reserve(size_t lines, size_t shortestLine, size_t perLine) {
        // Headings alone may already exceed the limit; the minimum then makes the room 0 instead
        // of letting the unsigned subtraction wrap.
        const size_t room = maxBytes_ - std::min(maxBytes_, text_.size());
        // Dividing avoids a product that could overflow: with room for 10 bytes and lines of at
        // least 4, two lines pass and three are refused.
        if (lines > room / shortestLine)
            return false;
        // perLine is only an estimate, so the text may still grow. The cap keeps a long list from
        // reserving far beyond the limit: room 100 at 16 per line reserves at most 7 lines, 112
        // bytes.
        text_.reserve(text_.size() + std::min(lines, room / perLine + 1) * perLine);
        return true;
    }
    // A text of exactly maxBytes is still accepted.
    bool Full() const { return text_.size() > maxBytes_; }
    size_t Size() const { return text_.size(); }
    std::optional<std::string> Take() {
        if (Full())
            return std::nullopt;
        return std::move(text_);
    }

  private:
    size_t maxBytes_;
    std::string text_;
};

void EndPointSquaresHeading(TableText& table, const EndPointSquaresHeadings& headings, int32_t walksDone,
                            int32_t numSteps) {
    table.Heading(headings.walks, walksDone).Heading(headings.steps, numSteps);
    table.Field(headings.r).Tab().Field(headings.r2).EndLine();
}

void EndPointSquaresLine(TableText& table, int64_t endPoint) {
    const auto r = static_cast<int32_t>(endPoint);
    // The square goes out as 64 bits: -46341 gives 2147488281, which 32 signed bits cannot hold.
    table.Field(r).Tab().Field(SquareOf(r)).EndLine();
}

}  // namespace

std::optional<std::string> EndPointSquaresTable(const EndPointSquaresHeadings& headings, int32_t walksDone,
                                                int32_t numSteps, const core::CompactIntegers& endPoints,
                                                size_t maxBytes) {
    TableText table(maxBytes);
    EndPointSquaresHeading(table, headings, walksDone, numSteps);
    // The shortest line is "0", TAB, "0", LF: 4 bytes. A larger figure here could refuse a table
    // that fits.
    if (!table.Reserve(endPoints.size(), 4, 16))
        return std::nullopt;
    for (size_t i = 0; i < endPoints.size() && !table.Full(); ++i)
        EndPointSquaresLine(table, endPoints[i]);
    return table.Take();
}

std::string EndPointSquaresHeading(const EndPointSquaresHeadings& headings, int32_t walksDone,
                                   int32_t numSteps) {
    TableText table(kNoTableLimit);
    EndPointSquaresHeading(table, headings, walksDone, numSteps);
    // No string can be longer than kNoTableLimit, so Take always has a value here.
    return *table.Take();
}

void AppendEndPointSquaresLine(std::string& lines, int64_t endPoint) {
    // The caller's text is moved in and back out, so adding a line does not copy the lines before
    // it.
    TableText table(kNoTableLimit, std::move(lines));
    EndPointSquaresLine(table, endPoint);
    lines = *table.Take();
}

std::optional<std::string> MeansTable(const MeansHeadings& headings, int32_t numSteps, int32_t walksPerMean,
                                      int32_t meansDone, const core::ChunkedVector<double>& means,
                                      std::string_view decimalSeparator, size_t maxBytes) {
    TableText table(maxBytes);
    table.Heading(headings.steps, numSteps).Heading(headings.walksPerMean, walksPerMean);
    table.Heading(headings.means, meansDone).Field(headings.mean).EndLine();
    // One digit, a one-byte separator, four decimals and LF make 7 bytes.
    if (!table.Reserve(means.size(), 7, 10))
        return std::nullopt;
    for (size_t i = 0; i < means.size() && !table.Full(); ++i)
        table.Field(MeanText(means[i], decimalSeparator)).EndLine();
    return table.Take();
}

std::optional<std::string> EndPointsTable(const EndPointsHeadings& headings, int32_t walksDone,
                                          int32_t maxStep, int32_t numSteps,
                                          const core::CompactIntegers& endPoints, size_t maxBytes) {
    TableText table(maxBytes);
    table.Heading(headings.walks, walksDone).Heading(headings.stepWidth, maxStep);
    table.Heading(headings.steps, numSteps).Field(headings.r).EndLine();
    // A single digit and LF make the shortest line, 2 bytes.
    if (!table.Reserve(endPoints.size(), 2, 8))
        return std::nullopt;
    for (size_t i = 0; i < endPoints.size() && !table.Full(); ++i)
        table.Field(endPoints[i]).EndLine();
    return table.Take();
}

}  // namespace vyk::walk1dcore
