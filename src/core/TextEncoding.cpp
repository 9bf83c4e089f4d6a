/*
 * Converts text between UTF-8 and Windows-1252 and decides which of the two a text file holds. One
 * strict sequence decoder serves both the validity check and the conversion to Windows-1252, so
 * the two agree on what counts as UTF-8. Reading yields UTF-8 text together with the encoding
 * found, and that encoding later selects the form for writing. Malformed input throws nothing: it
 * shows as a false result or as '?'.
 */
#include "core/TextEncoding.h"

#include <array>
#include <cstdint>

namespace vyk::core {

namespace {

// Code points of 0x80 ... 0x9F; 0 where Windows-1252 leaves the byte undefined (kept as C1 control).
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one UTF-8 sequence at bytes[i]; returns its length, 0 when it is not valid UTF-8.
size_t DecodeUtf8(std::string_view bytes, size_t i, char32_t& cp) {
    const auto b0 = static_cast<uint8_t>(bytes[i]);
    size_t length;
    // Smallest code point that needs this length; a lower result is an overlong form, such as C0
    // 80 for 0.
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        // A continuation byte (80 ... BF) or F8 ... FF cannot begin a sequence.
        return 0;
    }
    // Tested before the loop reads on, since a sequence may be cut off by the end of the text.
    if (i + length > bytes.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<uint8_t>(bytes[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x02, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point have well-formed bytes, so
    // only the finished value reveals them.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

// The value is not checked here: a surrogate or a number above 0x10FFFF would be written as bytes
// that DecodeUtf8 rejects.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view bytes) {
    char32_t cp;
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = DecodeUtf8(bytes, i, cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Only an estimate: a byte from 0x80 up grows to two or three bytes, and the string extends
    // itself if there are many.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        char32_t cp = b;
        // Byte 0x80 becomes U+20AC, while the undefined 0x81 stays U+0081.
        if (b >= 0x80 && b <= 0x9F && kHighTable[b - 0x80] != 0)
            cp = kHighTable[b - 0x80];
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp;
        size_t n = DecodeUtf8(utf8, i, cp);
        if (n == 0) {
            // Only one byte is skipped, so decoding picks up again at the next possible start; a
            // cut-off E2 82 gives two question marks.
            out += '?';
            ++i;
            continue;
        }
        i += n;
        // Lets the undefined bytes survive a round trip: U+0081 returns to 0x81. U+0080 has no
        // such slot and ends as '?'.
        const bool undefinedSlot = cp >= 0x80 && cp <= 0x9F && kHighTable[cp - 0x80] == 0;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) || undefinedSlot) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        // The zero entries cannot match, because code point 0 was already written above.
        for (size_t k = 0; k < kHighTable.size(); ++k)
            if (kHighTable[k] == cp)
                mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsAscii(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<uint8_t>(c) >= 0x80)
            return false;
    return true;
}

}  // namespace

DecodedText DecodeTextFile(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
        // The mark alone does not prove UTF-8; if the rest is invalid, it is read as Windows-1252
        // without the mark.
        if (IsValidUtf8(bytes))
            return {std::string(bytes), TextFileEncoding::Utf8WithBom};
        return {Windows1252ToUtf8(bytes), TextFileEncoding::Windows1252};
    }
    // ASCII is valid UTF-8 too, so it has to be ruled out first to count as Windows-1252.
    if (!IsAscii(bytes) && IsValidUtf8(bytes))
        return {std::string(bytes), TextFileEncoding::Utf8};
    return {Windows1252ToUtf8(bytes), TextFileEncoding::Windows1252};
}

std::string EncodeTextFile(std::string_view utf8, TextFileEncoding encoding) {
    switch (encoding) {
        case TextFileEncoding::Utf8:
            return std::string(utf8);
        case TextFileEncoding::Utf8WithBom:
            return std::string(kUtf8Bom) + std::string(utf8);
        case TextFileEncoding::Windows1252:
            break;
    }
    return Utf8ToWindows1252(utf8);
}

}  // namespace vyk::core
