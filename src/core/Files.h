#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyk::core {

// The whole content of a file; nothing when it is missing. Any other failure to read it (no
// permission, a folder in its place, an input error) throws IoError naming the file, so that a
// file that exists is never taken for a missing one and written over.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Writes to a temporary name beside the target, flushes it to the disk and renames it over the
// target, so a failed or interrupted write leaves the old file whole; temporary files that an
// earlier interrupted write of the same target left behind are removed. A symbolic link is
// written through to its target; the new file keeps the old one's permissions. Throws IoError
// naming the file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The same for a content too large to hold at once: `produce` hands it to `write` in pieces. An
// exception from `produce` leaves the old file whole and passes through.
using ByteSink = std::function<void(std::string_view bytes)>;
void StreamFileAtomically(const std::filesystem::path& path,
                          const std::function<void(const ByteSink& write)>& produce);
// The same, where `produce` may also write again over bytes it has written (a count in a heading
// that is known only at the end): mend(offset, bytes) within what was written.
using ByteMender = std::function<void(uint64_t offset, std::string_view bytes)>;
void StreamFileAtomically(const std::filesystem::path& path,
                          const std::function<void(const ByteSink& write, const ByteMender& mend)>& produce);

// Copies source over target the same way; false (and the target unchanged) when the source is
// missing. Throws IoError when the source cannot be read or the target cannot be written.
bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target);

// The names (without folder) of the entries of folder whose names match a pattern with '*' and
// '?', in ascending order of their upper-cased names. Entries of every kind count unless
// filesOnly is set.
std::vector<std::string> ListFolder(const std::filesystem::path& folder, std::string_view pattern,
                                    bool filesOnly);

// ASCII upper case, as names are compared without regard to case.
std::string UpperAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Character by character after conversion to upper case, bytes taken as unsigned.
bool LessByUpperCase(std::string_view a, std::string_view b);

}  // namespace vyk::core
