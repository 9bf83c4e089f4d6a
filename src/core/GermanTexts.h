#pragma once

#include <span>
#include <string_view>

namespace vyk::core {

// One text of a window: its key, the built-in default the window reads it with (stored form,
// with \n and \r escapes), and the value the German language file holds when that differs.
struct LangText {
    std::string_view key;
    std::string_view windowDefault;
    std::string_view fileValue = {};

    std::string_view FileValue() const { return fileValue.empty() ? windowDefault : fileValue; }
};

struct LangSection {
    std::string_view name;
    std::span<const LangText> texts;
};

// Every section in the order of the German file; within a section, the order the window reads.
std::span<const LangSection> GermanSections();

// The built-in default of a key; an empty text for a key no window has.
std::string_view GermanDefault(std::string_view section, std::string_view key);

// The name of the German language in its file; the fixed first item of the language menu.
inline constexpr std::string_view kGermanLanguageName = "Deutsch";

}  // namespace vyk::core
