#include "core/LangEscapes.h"

#include "core/TextEncoding.h"

namespace vyk::core {

namespace {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t at; (at = text.find(from, start)) != std::string_view::npos; start = at + from.size()) {
        out.append(text.substr(start, at - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "\uXXXX" stands for a character that Windows-1252 lacks (√, χ, ν, σ), so that a text holding
// one can still be written to a German file. Surrogates are no characters and stay as written.
std::string DecodeUnicodeEscapes(std::string_view text) {
    std::string out;
    size_t start = 0;
    for (size_t at; (at = text.find("\\u", start)) != std::string_view::npos;) {
        out.append(text.substr(start, at - start));
        const std::string_view digits = text.substr(at + 2, 4);
        char32_t c = 0;
        bool valid = digits.size() == 4;
        for (const char d : digits) {
            valid = valid && IsHexDigit(d);
            c = c * 16 + static_cast<char32_t>(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
        }
        valid = valid && c != 0 && (c < 0xD800 || c > 0xDFFF);
        if (valid) {
            AppendUtf8(out, c);
            start = at + 6;
        } else {
            out.append(text.substr(at, 2));
            start = at + 2;
        }
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

std::string DecodeLangEscapes(std::string_view stored) {
    return DecodeUnicodeEscapes(ReplaceAll(ReplaceAll(stored, "\\n", "\n"), "\\r", "\r"));
}

std::string EncodeLangEscapes(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\n", "\\n"), "\r", "\\r");
}

}  // namespace vyk::core
