#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vyk::batch {

// The files a batch run writes, checked before any walk.

// A file a run writes: its folder must exist and be writable, and an existing file is replaced
// only with `force`. The temp file of the program folder's window 2.2 and its lock, by whatever
// name leads to them, are never written, not even with `force`: they hold points not saved yet.
// Throws IoError naming the file.
std::filesystem::path WritableTarget(const std::string& text, bool force,
                                     const std::filesystem::path& programFolder);

// Refuses (BadArguments) an output and a chart that name one file: the chart would replace the
// data it is drawn from.
void RefuseOneFileForTwo(const std::filesystem::path& output,
                         const std::optional<std::filesystem::path>& chart);

}  // namespace vyk::batch
