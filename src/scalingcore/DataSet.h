#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace vyk::scalingcore {

// Values of the points 1 ... 50000 in fixed storage: nothing is allocated per point.
class PointArray {
  public:
    static constexpr int32_t kSize = 50000;

    // Entry of point `point`, 1 ... 50000; throws std::out_of_range outside.
    double& operator[](int32_t point);
    double operator[](int32_t point) const;
    // All entries, point 1 at index 0: the form the fits take.
    std::span<const double> Values() const { return values_; }
    void Fill(double value) { values_.fill(value); }

  private:
    std::array<double, kSize> values_;
};

// Empty marker of Steps, LogSteps, Rms and LogRms, and of Sigma: a point outside the fit.
inline constexpr double kEmptyValue = -9999;
inline constexpr double kOutsideFit = 1e30;

// The range of N whose points take part in the weighted fit (Sigma 1), bounds included, and the
// least N of a point that either fit takes ("Fit ab N"): short walks carry corrections to
// scaling that bend the line, so the models other than the random walk leave them out.
struct FitRange {
    int32_t minSteps = 0;  // n_min_steps_fit
    int32_t maxSteps = 0;  // n_max_steps_fit
    int32_t fitFrom = 1;
};

// The data set of the scaling experiment as read back from its file. 2 MB: keep it inside a
// long-lived object, not on the stack.
struct DataSet {
    // The most points a read-back takes; a run stops when the set holds this many.
    static constexpr int32_t kMaxPoints = 49999;

    PointArray Steps, LogSteps, Rms, LogRms, Sigma;
    int32_t PointCount = 0;

    DataSet() { ClearData(); }
    // Every entry empty (Sigma outside the fit) and PointCount 0.
    void ClearData();
    // Entries of point `point` from N and R_rms: logarithms (-9999 when not positive) and Sigma
    // (1 inside the range, 1e30 outside or when N or R_rms is 0). PointCount is not changed.
    void SetPoint(int32_t point, double steps, double rms, const FitRange& range);
};

// Reads the data file at `path` into the arrays: two heading lines skipped unchecked, then one
// point per line from the two numbers it begins with (blank lines are skipped, and so is a last
// line without its end, which only a write cut short leaves), at most 49999 points. Returns the number of
// points read; PointCount is not changed. A missing file reads as 0 points and leaves the arrays alone.
// Throws IoError naming the file (and the line that does not begin with two numbers); the arrays are then
// unchanged.
int32_t ReadDatafile(const std::filesystem::path& path, DataSet& data, const FitRange& range);

// The points of `lines`, a part of a data file's content that begins at the start of its line
// `firstLineNumber` (counted from 1) after the headings, stored as the points after `pointCount`
// as long as the set holds fewer than 49999. Returns the new number of points; PointCount is not
// changed; a last line without its end is not read. Throws IoError naming `path` and the line
// that does not begin with two numbers; the arrays are then unchanged.
int32_t ReadDataLines(std::string_view lines, int32_t firstLineNumber, int32_t pointCount,
                      const std::filesystem::path& path, DataSet& data, const FitRange& range);

// The two numbers a data line begins with (blanks before each skipped, the characters up to the
// next blank taken); nothing when it does not begin with two numbers.
std::optional<std::pair<double, double>> LeadingNumbers(std::string_view line);
// A line of blanks, tabs and CRs only; the read-back skips it.
bool IsBlankLine(std::string_view line);

// The data lines of a file's content: everything after its second line end.
std::string_view AfterHeadings(std::string_view content);

// Whether "Fit ab N" leaves point `point` out of the fit: a point drawn on the chart whose N is
// below fitFrom. Points without a logarithm are the design's business, as they always were.
bool LeftOutOfFit(const DataSet& data, int32_t point, int32_t fitFrom);

// PointCount := ReadDatafile; returns it.
int32_t LoadTempData(const std::filesystem::path& path, DataSet& data, const FitRange& range);

}  // namespace vyk::scalingcore
