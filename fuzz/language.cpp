// Language files: an active file and a language file of the folder hold the input; the lookup,
// the scan for the menu and the escapes must cope with anything.
#include <fstream>

#include "FuzzSupport.h"
#include "core/LangEscapes.h"
#include "lang/LanguageFiles.h"

namespace {

struct Silent : vyk::lang::LanguageFiles::Messages {
    void Information(const std::string&) override {}
    void Error(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vyk;
    const std::string_view input = fuzz::AsText(data, size);
    const std::filesystem::path& folder = fuzz::Scratch().Path();
    for (const char* name : {"language.lng", "1_Fuzz.lng"})
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << input;

    Silent messages;
    lang::LanguageFiles languages(folder, messages);
    languages.Open();
    for (const char* key : {"FormCaption", "Msg01", "Language"})
        languages.ReadLangString("F_Main", key, "default ");
    const auto names = languages.ScanLanguageFiles();
    FUZZ_CHECK(names.size() <= languages.LangFileNames().size());
    for (size_t i = 0; i <= languages.LangFileNames().size(); ++i)
        languages.IdOfMenuItem(i);

    // Without backslashes in the text, escaping is undone exactly.
    if (input.find('\\') == std::string_view::npos) {
        const std::string stored = core::EncodeLangEscapes(input);
        FUZZ_CHECK(stored.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(core::DecodeLangEscapes(stored) == input);
    }
    return 0;
}
