#pragma once

#include <filesystem>
#include <string_view>

namespace vyk::core {

// Appends bytes to the file at path in one write, opening and closing it within the call. A
// missing file is created and given headerWhenNew before the bytes (in the same write). When the
// write fails (full disk, no write access) the file is cut back to its length before the call,
// so a later read never meets half a line, and IoError gives the system's description of the
// error and names the file. Nothing is ever glued to a line that the file ends inside: by default
// such a file is not appended to (IoError names the file and that line); CutOff cuts the unended
// line off first, for files whose writer ends every line it writes, so that such a line is only
// a write cut short (a file left empty so gets headerWhenNew too).
enum class UnendedLine { Refuse, CutOff };
void AppendToFile(const std::filesystem::path& path, std::string_view bytes,
                  std::string_view headerWhenNew = {}, UnendedLine unended = UnendedLine::Refuse);

}  // namespace vyk::core
