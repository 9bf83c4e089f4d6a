/*
 * Reads a data file through a line reader and gathers its points as text, refusing the file at the
 * first line that fails. The headings come first, and no point is read until they pass. The reader
 * stops alike at the end of the file and at a line that is too long, so TooLong() is asked after
 * reading ends, before a result other than a fault is given.
 */
#include "scalingcore/DataFileLoad.h"

#include "core/Errors.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/LineReader.h"

namespace vyk::scalingcore {

LoadedDataFile LoadDataFile(const std::filesystem::path& path, const KnownHeadings& known, int32_t maxPoints,
                            const std::function<void()>& handOver) {
    std::optional<LineReader> reader = LineReader::Open(path);
    if (!reader)
        throw core::IoError("File not found: " + path.string());
    reader->onChunk = handOver;
    LoadedDataFile file;
    const auto refused = [&](DataFileFault fault) {
        file.status = DataFileStatus::Damaged;
        file.fault = fault;
        // Points gathered before the fault are dropped, while dimension and model stay as the
        // headings gave them.
        file.dataLines.clear();
        file.points = 0;
        return file;
    };
    // The line that is too long was not handed out, so LineNumber() still counts the one before
    // it.
    const auto tooLong = [&] { return refused({reader->LineNumber() + 1, LineFault::LineTooLong}); };
    std::string_view line;
    // Empty lines from here to the end of the file: true when only they follow.
    const auto onlyEmptyLinesFollow = [&] {
        while (reader->Next(line))
            if (!IsBlankLine(line))
                return false;
        return !reader->TooLong();
    };
    // A file without its two headings, empty lines at its end aside, holds no data.
    const auto endedInHeadings = [&] {
        if (reader->TooLong())
            return tooLong();
        file.status = DataFileStatus::NoData;
        return file;
    };
    if (!reader->Next(line))
        return endedInHeadings();
    // A copy, because the next read sets `line` anew while both headings are still needed.
    const std::string first(WithoutByteOrderMark(line));
    if (!reader->Next(line))
        return endedInHeadings();
    const std::string second(line);
    if (IsBlankLine(second) && onlyEmptyLinesFollow())
        return endedInHeadings();
    if (reader->TooLong())
        return tooLong();
    const HeadingsCheck headings = CheckHeadings(first, second, known);
    file.dimension = headings.dimension;
    file.model = headings.model;
    if (!headings.passed)
        return refused(headings.fault);
    int64_t firstEmptyLine = 0;  // of the empty lines read since the last point
    while (reader->Next(line)) {
        if (IsBlankLine(line)) {
            if (firstEmptyLine == 0)
                firstEmptyLine = reader->LineNumber();
            continue;
        }
        // Tested before the empty-line fault and the line check, so whatever follows the last
        // point taken cannot make the file Damaged.
        if (file.points == maxPoints) {
            file.moreThanTaken = true;
            break;
        }
        if (firstEmptyLine != 0)
            return refused({firstEmptyLine, LineFault::EmptyLine});
        const DataLineCheck point = CheckDataLine(line);
        if (point.fault != LineFault::None)
            return refused({reader->LineNumber(), point.fault});
        file.dataLines += DataLineText(point.point.steps, point.point.rms);
        ++file.points;
    }
    if (reader->TooLong())
        return tooLong();
    file.status = DataFileStatus::Ok;
    return file;
}

}  // namespace vyk::scalingcore
