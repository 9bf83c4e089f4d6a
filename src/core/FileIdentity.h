#pragma once

#include <filesystem>

namespace vyk::core {

// Whether writing to `chosen` would write `file`, by whatever name leads to it: the same file
// (also through a hard link), a symbolic link or a chain of them that ends there (also where the
// file does not exist yet, which the write would create), another path to its folder, or another
// letter case of its name in that folder (a folder on a file system that ignores case).
bool LeadsToFile(const std::filesystem::path& chosen, const std::filesystem::path& file);

// Name of the data set's file in the program folder.
inline constexpr const char* kTempFileName = "~VYKtmp.dat";

// The temp file of window 2.2's data set in the program folder, and its lock: the points not
// saved yet live there, so no write of the program's may replace either.
std::filesystem::path TempFileIn(const std::filesystem::path& programFolder);
std::filesystem::path TempFileLockIn(const std::filesystem::path& programFolder);
bool LeadsToTempFileOrItsLock(const std::filesystem::path& chosen,
                              const std::filesystem::path& programFolder);

}  // namespace vyk::core
