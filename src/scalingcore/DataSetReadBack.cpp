#include "scalingcore/DataSetReadBack.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "core/Files.h"

namespace vyk {

namespace {

// A full data set's file: two headings and 49999 lines of up to 40 characters. The copy is made
// this large at once, so that a run does not grow it point by point.
constexpr size_t kUsualFileSize = 2 * 1024 * 1024;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Whether the file still begins with `known`; if so, `added` receives the rest of it. Each
// chunk is compared while it is fresh in the cache, and nothing but the rest is kept.
bool ReadBeyond(const std::filesystem::path& path, std::string_view known, std::string& added) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    added.clear();
    size_t compared = 0;
    char chunk[65536];
    while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) {
        const size_t overlap = std::min(count, known.size() - compared);
        if (std::memcmp(chunk, known.data() + compared, overlap) != 0)
            return false;
        compared += overlap;
        added.append(chunk + overlap, count - overlap);
    }
    return !std::ferror(file.get()) && compared == known.size();
}

int32_t LineEnds(std::string_view text) {
    return static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

DataSetReadBack::DataSetReadBack() {
    // Written once, so that its memory is the program's from the start rather than page by page.
    bytes_.resize(kUsualFileSize);
    bytes_.clear();
}

int32_t DataSetReadBack::LoadTempData(const std::filesystem::path& path, DataSet& data,
                                      const FitRange& range) {
    if (!HoldsWhatWasRead(path, data, range) || !ReadNewLines(path, data, range))
        ReadWhole(path, data, range);
    data.PointCount = pointCount_;
    return pointCount_;
}

FitLine DataSetReadBack::ComputeFit(FitMethod method, const DataSet& data, int32_t dimension) const {
    if (method == FitMethod::LinRegression && Holds(data))
        return sums_.Result().line;
    return vyk::ComputeFit(method, data.LogSteps.Values(), data.LogRms.Values(), data.Sigma.Values(),
                           data.PointCount, dimension);
}

bool DataSetReadBack::Holds(const DataSet& data) const {
    return pointCount_ >= 0 && &data == data_ && data.PointCount == pointCount_;
}

bool DataSetReadBack::HoldsWhatWasRead(const std::filesystem::path& path, const DataSet& data,
                                       const FitRange& range) const {
    // Bytes ending inside a line would leave that line's numbers open; the headings must be whole.
    return Holds(data) && path == path_ && range.minSteps == range_.minSteps &&
           range.maxSteps == range_.maxSteps && lineCount_ >= 2 && bytes_.back() == '\n';
}

bool DataSetReadBack::ReadNewLines(const std::filesystem::path& path, DataSet& data, const FitRange& range) {
    if (!ReadBeyond(path, bytes_, added_))
        return false;
    const int32_t count = ReadDataLines(added_, lineCount_ + 1, pointCount_, path, data, range);
    for (int32_t point = pointCount_ + 1; point <= count; ++point)
        sums_.Add(data.LogSteps[point], data.LogRms[point]);
    pointCount_ = count;
    lineCount_ += LineEnds(added_);
    bytes_ += added_;
    return true;
}

void DataSetReadBack::ReadWhole(const std::filesystem::path& path, DataSet& data, const FitRange& range) {
    pointCount_ = -1;  // until the read has succeeded
    // A missing file reads as no points and leaves the arrays as they were.
    const std::optional<std::string> content = ReadFileBytes(path);
    const std::string_view text = content ? std::string_view(*content) : std::string_view();
    const int32_t count = ReadDataLines(AfterHeadings(text), 3, 0, path, data, range);
    sums_ = RegressionSums{};
    for (int32_t point = 1; point <= count; ++point)
        sums_.Add(data.LogSteps[point], data.LogRms[point]);
    bytes_.assign(text);
    lineCount_ = LineEnds(bytes_);
    path_ = path;
    range_ = range;
    data_ = &data;
    pointCount_ = count;
}

}  // namespace vyk
