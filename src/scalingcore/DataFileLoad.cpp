#include "scalingcore/DataFileLoad.h"

#include "core/Errors.h"
#include "scalingcore/LineReader.h"

namespace vyk {

LoadedDataFile LoadDataFile(const std::filesystem::path& path, const KnownHeadings& known, int32_t maxPoints,
                            const std::function<void()>& handOver) {
    std::optional<LineReader> reader = LineReader::Open(path);
    if (!reader)
        throw IoError("File not found: " + path.string());
    reader->onChunk = handOver;
    LoadedDataFile file;
    // A file without its two headings holds no data; one whose heading is too long is damaged.
    const auto endedInHeadings = [&] {
        file.status = reader->TooLong() ? DataFileStatus::Damaged : DataFileStatus::NoData;
        return file;
    };
    std::string_view line;
    if (!reader->Next(line))
        return endedInHeadings();
    const std::string first(line);
    if (!reader->Next(line))
        return endedInHeadings();
    const FirstHeading headings = CheckHeadings(first, line, known);
    file.dimension = headings.dimension;
    if (!headings.passed)
        return file;
    while (reader->Next(line)) {
        if (file.points == maxPoints) {
            file.moreThanTaken = true;
            break;
        }
        const std::optional<DataPointLine> point = CheckDataLine(line);
        if (!point) {
            file.dataLines.clear();
            file.points = 0;
            return file;
        }
        file.dataLines += DataLineText(point->steps, point->rms);
        ++file.points;
    }
    if (reader->TooLong()) {
        file.dataLines.clear();
        file.points = 0;
        return file;
    }
    file.status = DataFileStatus::Ok;
    return file;
}

}  // namespace vyk
