#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/IniFile.h"
#include "core/TempDir.h"
#include "core/TextEncoding.h"
#include "lang/LanguageFiles.h"

namespace vyk::lang {
namespace {

// The English file that ships with the program, as it stands in the source tree.
const std::filesystem::path kEnglishFile = VYK_ENGLISH_FILE;

using SectionKeys = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The sections of a language file with their keys, both in file order and as spelled there.
SectionKeys SectionsAndKeys(const std::string& bytes) {
    SectionKeys sections;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('[') && line.ends_with(']'))
            sections.push_back({line.substr(1, line.size() - 2), {}});
        else if (const size_t eq = line.find('='); eq != std::string::npos && !sections.empty())
            sections.back().second.push_back(line.substr(0, eq));
    }
    return sections;
}

// The two-character escapes of a stored value, in order.
std::string Escapes(const std::string& value) {
    std::string escapes;
    for (size_t i = 0; i + 1 < value.size(); ++i)
        if (value[i] == '\\' && (value[i + 1] == 'n' || value[i + 1] == 'r'))
            escapes += value[++i];
    return escapes;
}

struct NoMessages : LanguageFiles::Messages {
    void Information(const std::string&) override {}
    void Error(const std::string&) override {}
};

class EnglishFileTest : public testing::Test {
  protected:
    void SetUp() override {
        NoMessages messages;
        LanguageFiles(dir.Path(), messages).WriteDefaultLanguageFile();
    }

    test::TempDir dir;
    const core::IniFile german{dir / "0_De-de.lng"};
    const core::IniFile english{kEnglishFile};
    const std::string englishBytes = core::ReadFileBytes(kEnglishFile).value_or("");
};

TEST_F(EnglishFileTest, HoldsExactlyTheSectionsAndKeysOfTheGermanFile) {
    const SectionKeys keys = SectionsAndKeys(englishBytes);
    EXPECT_EQ(keys, SectionsAndKeys(dir.Read("0_De-de.lng")));
    // The seven sections of the windows, then the one of the texts added after them.
    ASSERT_EQ(keys.size(), 8u);
    EXPECT_EQ(keys.back().first, "Extras");
    EXPECT_EQ(english.ReadString("F_Main", "Language", ""), "English");
    EXPECT_TRUE(core::IsValidUtf8(englishBytes));
    EXPECT_EQ(english.ReadString("F11", "LabelRe2", ""), "R\xC2\xB2");
}

TEST_F(EnglishFileTest, EveryValueIsTranslatedWithTheEscapesOfTheGermanValue) {
    int translated = 0;
    for (const auto& [section, keys] : SectionsAndKeys(englishBytes))
        for (const std::string& key : keys) {
            const std::string value = english.ReadString(section, key, "");
            const std::string germanValue = german.ReadString(section, key, "");
            EXPECT_FALSE(value.empty()) << section << " " << key;
            EXPECT_EQ(Escapes(value), Escapes(germanValue)) << section << " " << key;
            translated += value != germanValue;
        }
    // Most texts differ from the German ones; numbers, symbols and a few shared words do not.
    EXPECT_GT(translated, 60);
}

// The headings of the data files are compared field by field, split at blanks, tabs and other
// control characters: a heading holding one would make every file written under English
// unloadable.
TEST_F(EnglishFileTest, DataFileHeadingsAreSingleFields) {
    for (const char* key : {"OutfileTxt[0]", "OutfileTxt[1]", "OutfileTxt[2]"}) {
        const std::string value = english.ReadString("F22", key, "");
        ASSERT_FALSE(value.empty()) << key;
        EXPECT_TRUE(std::none_of(value.begin(), value.end(), [](char c) { return c >= 0 && c <= ' '; }))
            << key << ": " << value;
        EXPECT_NE(value.front(), '"') << key;
    }
}

}  // namespace
}  // namespace vyk::lang
