#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "fit/ExponentFit.h"
#include "scalingcore/DataSet.h"

namespace vyk::scalingcore {

class LineReader;

// LoadTempData and ComputeFit at a cost that does not grow with the data set where it need not.
// A run appends one line per point and reads the file back: when the file still begins with
// exactly the bytes read last time, these end at a line's end, and the arrays hold what was read
// then, only the lines after those bytes are read and added, which gives the arrays of a whole
// read. Anything else (another file, a changed or shorter file, another fit range, arrays
// cleared meanwhile) reads the whole file. The arrays change only through this object and
// ClearData.
class DataSetReadBack {
  public:
    DataSetReadBack();

    // PointCount := what reading the file gives (see ReadDatafile); returns it.
    int32_t LoadTempData(const std::filesystem::path& path, DataSet& data, const FitRange& range);

    // FitDataSet over the points of `data`; the linear regression of the points read here comes
    // from sums kept up to date as points are added.
    fit::FitLine ComputeFit(fit::FitMethod method, const DataSet& data, int32_t dimension,
                            int32_t fitFrom) const;

  private:
    // Whether `data` holds what was read here last.
    bool Holds(const DataSet& data) const;
    bool HoldsWhatWasRead(const std::filesystem::path& path, const DataSet& data,
                          const FitRange& range) const;
    bool ReadNewLines(const std::filesystem::path& path, DataSet& data, const FitRange& range);
    // The data lines from the reader on, after linesBefore lines, as the points after pointCount
    // until the set is full; their bytes and the count of lines up to them are kept. Returns the new number
    // of points; throws IoError naming the file and the line that does not begin with two numbers, with the
    // arrays and what was kept unchanged.
    int32_t ReadPoints(LineReader& reader, int64_t linesBefore, int32_t pointCount,
                       const std::filesystem::path& path, DataSet& data, const FitRange& range);
    void ReadWhole(const std::filesystem::path& path, DataSet& data, const FitRange& range);

    std::filesystem::path path_;
    FitRange range_;
    const DataSet* data_ = nullptr;
    int32_t pointCount_ = -1;  // of data_ after the last read; -1 when nothing is known
    int64_t lineCount_ = 0;    // lines in bytes_
    std::string bytes_;        // the file as last read
    std::string added_;        // the bytes of the lines being read; its buffer is reused
    std::vector<std::pair<double, double>> points_;  // the points being read; reused
    fit::RegressionSums sums_;  // of the points 1 ... pointCount_ that range_.fitFrom keeps
};

}  // namespace vyk::scalingcore
