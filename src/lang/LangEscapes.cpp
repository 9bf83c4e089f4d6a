/*
 * Turns line breaks into the two-character escapes of the language files and back, with one
 * replacement pass for each kind of break.
 */
#include "lang/LangEscapes.h"

namespace vyk {

namespace {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    // The search resumes behind each match, so inserted text is not searched again.
    for (size_t at; (at = text.find(from, start)) != std::string_view::npos; start = at + from.size()) {
        out.append(text.substr(start, at - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

std::string DecodeLangEscapes(std::string_view stored) {
    return ReplaceAll(ReplaceAll(stored, "\\n", "\n"), "\\r", "\r");
}

std::string EncodeLangEscapes(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\n", "\\n"), "\r", "\\r");
}

}  // namespace vyk
