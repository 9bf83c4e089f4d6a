#include "core/IniFile.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Files.h"
#include "core/Numbers.h"
#include "core/TextEncoding.h"

namespace vyk::core {

namespace {

constexpr size_t kMaxValueLength = 2047;

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return TrimEnd(s);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

struct FileLines {
    std::vector<std::string> lines;
    TextFileEncoding encoding = TextFileEncoding::Windows1252;  // that of a new file
};

// Throws IoError when the file exists but cannot be read.
FileLines ReadLines(const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        return {};
    // Every leading byte-order mark is dropped, not just one (an editor may add one to a file that
    // has one): a mark left in front of the first line would hide its section, and a write would
    // then add a second section of that name. The file is read, and written back, with one mark.
    std::string_view text = *bytes;
    bool marked = false;
    while (text.starts_with(kUtf8Bom)) {
        text.remove_prefix(kUtf8Bom.size());
        marked = true;
    }
    const DecodedText decoded =
        DecodeTextFile(marked ? std::string(kUtf8Bom).append(text) : std::string(text));
    return {SplitLines(decoded.text), decoded.encoding};
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// The key name of a "name=value" line.
std::optional<std::string_view> KeyOf(std::string_view line) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(0, eq));
}

// Cuts a string to at most n characters without splitting a UTF-8 sequence.
std::string_view TakeCharacters(std::string_view s, size_t n) {
    size_t i = 0;
    for (size_t count = 0; i < s.size() && count < n; ++count) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return s.substr(0, i);
}

struct KeyPlace {
    std::optional<size_t> sectionLine;  // the "[section]" line
    std::optional<size_t> keyLine;      // the "key=" line inside it
    size_t sectionEnd = 0;              // one past its last non-blank line
};

// Names are looked up trimmed, as they are when read from the file.
KeyPlace Find(const std::vector<std::string>& lines, std::string_view section, std::string_view key) {
    section = Trim(section);
    key = Trim(key);
    KeyPlace place;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionOf(lines[i])) {
            if (place.sectionLine)
                break;
            if (EqualsIgnoringCase(*name, section)) {
                place.sectionLine = i;
                place.sectionEnd = i + 1;
            }
            continue;
        }
        if (!place.sectionLine)
            continue;
        if (!Trim(lines[i]).empty())
            place.sectionEnd = i + 1;
        const auto name = KeyOf(lines[i]);
        if (!place.keyLine && name && EqualsIgnoringCase(*name, key))
            place.keyLine = i;
    }
    return place;
}

size_t CharacterCount(std::string_view s) {
    size_t count = 0;
    for (char c : s)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Refuses what the file could not give back as written: a line break would start a line of its
// own, "=" ends a key, "]" ends a section name, a key beginning with "[" may read as a section,
// only the first 2047 characters of a value are read, and the file's encoding must hold every
// character (Windows-1252 has no Cyrillic, for one; text that is no UTF-8 is no text at all).
void CheckEntry(const std::filesystem::path& path, TextFileEncoding encoding, std::string_view section,
                std::string_view key, std::string_view value) {
    const auto refuse = [&](const std::string& reason) {
        throw std::invalid_argument("Cannot write the key \"" + std::string(key) + "\" of section \"" +
                                    std::string(section) + "\" to the file \"" + path.string() +
                                    "\": " + reason + ".");
    };
    const auto hasLineBreak = [](std::string_view s) { return s.find_first_of("\r\n") != s.npos; };
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        refuse("names and values cannot hold line breaks");
    if (section.find(']') != section.npos)
        refuse("a section name cannot hold \"]\"");
    if (key.find('=') != key.npos)
        refuse("a key cannot hold \"=\"");
    if (key.starts_with('['))
        refuse("a key cannot begin with \"[\"");
    if (CharacterCount(value) > kMaxValueLength)
        refuse("a value can hold at most " + std::to_string(kMaxValueLength) + " characters");
    const std::string lines =
        "[" + std::string(section) + "]\n" + std::string(key) + "=" + std::string(value);
    if (DecodeTextFile(EncodeTextFile(lines, encoding)).text != lines)
        refuse(encoding == TextFileEncoding::Windows1252
                   ? "the file is in Windows-1252, which cannot hold every character of the entry"
                   : "the entry is no valid UTF-8 text");
}

}  // namespace

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    const auto lines = ReadLines(path_).lines;
    const KeyPlace place = Find(lines, section, key);
    if (!place.keyLine)
        return TrimmedDefault(defaultValue);
    const std::string& line = lines[*place.keyLine];
    std::string_view value = Trim(std::string_view(line).substr(line.find('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(TakeCharacters(value, kMaxValueLength));
}

std::string IniFile::TrimmedDefault(std::string_view defaultValue) {
    return std::string(TakeCharacters(TrimEnd(defaultValue), kMaxValueLength));
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const {
    const WholeNumber n = ParseWholeNumber(ReadString(section, key, ""));
    return n.valid ? n.value : defaultValue;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const IniEntry entry{section, key, value};
    WriteStrings({&entry, 1});
}

void IniFile::WriteStrings(std::span<const IniEntry> entries) {
    auto [lines, encoding] = ReadLines(path_);
    for (const IniEntry& e : entries)
        CheckEntry(path_, encoding, Trim(e.section), Trim(e.key), e.value);
    for (const IniEntry& e : entries) {
        const std::string_view section = Trim(e.section), key = Trim(e.key);
        const KeyPlace place = Find(lines, section, key);
        std::string entry = std::string(key) + "=" + std::string(e.value);
        if (place.keyLine) {
            lines[*place.keyLine] = std::move(entry);
        } else if (place.sectionLine) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.sectionEnd), std::move(entry));
        } else {
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(std::move(entry));
        }
    }
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    WriteFileAtomically(path_, EncodeTextFile(text, encoding));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, IntToStr(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

}  // namespace vyk::core
