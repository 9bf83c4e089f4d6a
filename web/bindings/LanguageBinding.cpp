#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "core/GermanTexts.h"
#include "core/MessageTexts.h"
#include "lang/LanguageFiles.h"

// The page's texts through the desktop's language code: the language file is written into the
// module's own file system, made the active one as the desktop's language menu does, and every
// key of every section read back as a window reads it.
namespace vyk::web {

namespace {

class CollectedMessages final : public lang::LanguageFiles::Messages {
  public:
    void Information(const std::string& text) override { texts.push_back(text); }
    void Error(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

CollectedMessages& Messages() {
    static CollectedMessages messages;
    return messages;
}

lang::LanguageFiles& Languages() {
    static lang::LanguageFiles languages(kProgramFolder, Messages());
    return languages;
}

// Makes the language of `id` the active one, from its file that the page has put in the folder
// (none for German), and returns {id, texts: {section: {key: text}}, messages: [...]}.
emscripten::val UseLanguage(int32_t id) {
    lang::LanguageFiles& languages = Languages();
    Messages().texts.clear();
    languages.ScanLanguageFiles();
    languages.SelectLanguage(id);
    if (!languages.IsOpen())
        languages.Open();
    core::UseMessageTexts([&languages](std::string_view key, std::string_view germanDefault) {
        return languages.ReadLangString("Extras", key, germanDefault);
    });
    emscripten::val texts = emscripten::val::object();
    for (const core::LangSection& section : core::GermanSections()) {
        emscripten::val keys = emscripten::val::object();
        for (const core::LangText& text : section.texts)
            keys.set(std::string(text.key),
                     languages.ReadLangString(section.name, text.key, text.windowDefault));
        texts.set(std::string(section.name), keys);
    }
    emscripten::val messages = emscripten::val::array();
    for (const std::string& message : Messages().texts)
        messages.call<void>("push", message);
    emscripten::val result = emscripten::val::object();
    result.set("id", id);
    result.set("texts", texts);
    result.set("messages", messages);
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(language) {
    emscripten::function("useLanguage", &UseLanguage);
}

}  // namespace vyk::web
