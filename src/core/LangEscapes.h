#pragma once

#include <string>
#include <string_view>

namespace vyk::core {

// A language value is one line: "\n" and "\r" pairs stand for line feed and carriage return,
// "\uXXXX" (four hex digits) for the character of that code.
std::string DecodeLangEscapes(std::string_view stored);
std::string EncodeLangEscapes(std::string_view text);

}  // namespace vyk::core
