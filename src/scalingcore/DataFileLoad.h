#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "scalingcore/DataLines.h"

namespace vyk::scalingcore {

// A data file chosen for loading, checked line by line while it is read, so that a file of any
// size costs little memory: its headings against the known languages, then every data line, up
// to `maxPoints` points; the lines after them are not read. Empty lines at the end are allowed,
// as in CheckDataFile.
struct LoadedDataFile {
    DataFileStatus status = DataFileStatus::Damaged;
    // As in CheckedDataFile.
    DataFileFault fault;
    std::optional<int32_t> dimension;
    WalkModel model = WalkModel::Random;
    // When Ok: the points taken as data lines in the writer's form, and their number.
    std::string dataLines;
    int32_t points = 0;
    // More lines followed the last point taken: the file holds more points than were loaded.
    bool moreThanTaken = false;
};

// Throws IoError naming the file when it does not exist or cannot be read. handOver runs after
// every chunk read from the disk.
LoadedDataFile LoadDataFile(const std::filesystem::path& path, const KnownHeadings& known, int32_t maxPoints,
                            const std::function<void()>& handOver = {});

}  // namespace vyk::scalingcore
