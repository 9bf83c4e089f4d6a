#pragma once

#include <string>
#include <string_view>

namespace vyk {

bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToWindows1252(std::string_view utf8);
// Valid UTF-8 is taken as it is, anything else as Windows-1252.
std::string DecodeText(std::string_view bytes);

}  // namespace vyk
