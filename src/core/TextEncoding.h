#pragma once

#include <string>
#include <string_view>

namespace vyk::core {

bool IsValidUtf8(std::string_view bytes);
// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t cp);
std::string Windows1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToWindows1252(std::string_view utf8);
// How a text file is stored, so that it is written back the way it was read.
enum class TextFileEncoding { Windows1252, Utf8, Utf8WithBom };

struct DecodedText {
    std::string text;  // UTF-8
    TextFileEncoding encoding;
};

// A UTF-8 byte-order mark is dropped. A file with characters beyond ASCII that is valid UTF-8
// reads as UTF-8; any other file, plain ASCII included, as Windows-1252, the encoding of new files.
DecodedText DecodeTextFile(std::string_view bytes);
// The bytes of a file in the encoding given; characters that Windows-1252 cannot hold become '?'.
std::string EncodeTextFile(std::string_view utf8, TextFileEncoding encoding);

}  // namespace vyk::core
