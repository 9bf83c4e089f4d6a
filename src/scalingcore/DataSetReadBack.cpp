#include "scalingcore/DataSetReadBack.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "core/MessageTexts.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/DataSetFit.h"
#include "scalingcore/LineFault.h"
#include "scalingcore/LineReader.h"

namespace vyk::scalingcore {

namespace {

// A full data set's file: two headings and 49999 lines of up to 40 characters. The copy is made
// this large at once, so that a run does not grow it point by point.
constexpr size_t kUsualFileSize = 2 * 1024 * 1024;
// The most bytes kept of a file before its last point read: far above a full data set's file,
// far below the memory a file of any size could take.
constexpr size_t kMaxKeptBytes = 32 * 1024 * 1024;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Whether the file still begins with `known`. Each chunk is compared while it is fresh in the cache.
bool BeginsWith(const std::filesystem::path& path, std::string_view known) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    size_t compared = 0;
    char chunk[65536];
    while (compared < known.size()) {
        const size_t count =
            std::fread(chunk, 1, std::min(sizeof chunk, known.size() - compared), file.get());
        if (count == 0 || std::memcmp(chunk, known.data() + compared, count) != 0)
            return false;
        compared += count;
    }
    return true;
}

// whatKey: the message key of what is wrong with the line.
[[noreturn]] void FailAtLine(const std::filesystem::path& path, int64_t line, std::string_view whatKey) {
    throw core::IoError(
        core::MessageText("ErrorAtLine", {path.string(), std::to_string(line), core::MessageText(whatKey)}));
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

fit::FitLine DataSetReadBack::ComputeFit(fit::FitMethod method, const DataSet& data, int32_t dimension,
                                         int32_t fitFrom) const {
    if (method == fit::FitMethod::LinRegression && Holds(data) && fitFrom == range_.fitFrom)
        return sums_.Result().line;
    return FitDataSet(method, data, fitFrom, dimension);
}

bool DataSetReadBack::Holds(const DataSet& data) const {
    return pointCount_ >= 0 && &data == data_ && data.PointCount == pointCount_;
}

bool DataSetReadBack::HoldsWhatWasRead(const std::filesystem::path& path, const DataSet& data,
                                       const FitRange& range) const {
    // Bytes ending inside a line would leave that line's numbers open; the headings must be whole.
    return Holds(data) && path == path_ && range.minSteps == range_.minSteps &&
           range.maxSteps == range_.maxSteps && range.fitFrom == range_.fitFrom && lineCount_ >= 2 &&
           bytes_.back() == '\n';
}

int32_t DataSetReadBack::ReadPoints(LineReader& reader, int64_t linesBefore, int32_t pointCount,
                                    const std::filesystem::path& path, DataSet& data, const FitRange& range) {
    // Every line is read before the arrays change, so a damaged line leaves them as they were.
    std::vector<std::pair<double, double>>& points = points_;
    points.clear();
    std::string& taken = added_;
    taken.clear();
    std::string_view line;
    bool cutShort = false;
    while (pointCount + static_cast<int32_t>(points.size()) < DataSet::kMaxPoints && reader.Next(line)) {
        // A last line without its end is a write cut short (the writer ends every line): no point,
        // and not kept, so the next append, which replaces it, is read as a new line.
        if (reader.LineEnd().empty()) {
            cutShort = true;
            break;
        }
        if (!IsBlankLine(line)) {
            const std::optional<std::pair<double, double>> numbers = LeadingNumbers(line);
            if (!numbers)
                FailAtLine(path, linesBefore + reader.LineNumber(), "ErrorNoDataLine");
            points.push_back(*numbers);
        }
        taken.append(line).append(reader.LineEnd());
        if (bytes_.size() + taken.size() > kMaxKeptBytes)
            FailAtLine(path, linesBefore + reader.LineNumber(), "ErrorTooMuchBeforeLastPoint");
    }
    if (reader.TooLong())
        FailAtLine(path, linesBefore + reader.LineNumber() + 1, "ErrorLineTooLong");
    for (const auto& [steps, rms] : points) {
        data.SetPoint(++pointCount, steps, rms, range);
        if (!LeftOutOfFit(data, pointCount, range.fitFrom))
            sums_.Add(data.LogSteps[pointCount], data.LogRms[pointCount]);
    }
    bytes_ += taken;
    lineCount_ = linesBefore + reader.LineNumber() - (cutShort ? 1 : 0);
    return pointCount;
}

bool DataSetReadBack::ReadNewLines(const std::filesystem::path& path, DataSet& data, const FitRange& range) {
    if (!BeginsWith(path, bytes_))
        return false;
    // A full data set takes nothing of what follows.
    if (pointCount_ >= DataSet::kMaxPoints)
        return true;
    std::optional<LineReader> reader = LineReader::Open(path, bytes_.size());
    if (!reader)
        return false;
    pointCount_ = ReadPoints(*reader, lineCount_, pointCount_, path, data, range);
    return true;
}

void DataSetReadBack::ReadWhole(const std::filesystem::path& path, DataSet& data, const FitRange& range) {
    pointCount_ = -1;  // until the read has succeeded
    bytes_.clear();
    lineCount_ = 0;
    sums_ = fit::RegressionSums{};
    // A missing file reads as no points and leaves the arrays as they were.
    std::optional<LineReader> reader = LineReader::Open(path);
    int32_t count = 0;
    if (reader) {
        std::string_view line;
        for (int heading = 0; heading < 2 && reader->Next(line); ++heading) {
            // Points under a heading that names no model or dimension of the program's are not
            // taken as some other model's, nor added to.
            if (const DimensionAndModel first = CheckTempFileHeading(line).check;
                heading == 0 && first.fault != LineFault::None)
                throw core::IoError(DataFileFaultText(path, {1, first.fault}));
            bytes_.append(line).append(reader->LineEnd());
        }
        if (reader->TooLong())
            FailAtLine(path, reader->LineNumber() + 1, "ErrorLineTooLong");
        count = ReadPoints(*reader, 0, 0, path, data, range);
    }
    path_ = path;
    range_ = range;
    data_ = &data;
    pointCount_ = count;
}

}  // namespace vyk::scalingcore
