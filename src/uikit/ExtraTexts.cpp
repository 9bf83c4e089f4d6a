/*
 * Looks a text up by key through the program while one exists, otherwise through a replaceable
 * process-wide source, with the built-in German text as the last resort.
 */
#include "uikit/ExtraTexts.h"

#include "core/GermanTexts.h"
#include "core/LangEscapes.h"
#include "uikit/ProgramServices.h"

namespace vyk::uikit {

namespace {

TextSource& Source() {
    static TextSource source;
    return source;
}

}  // namespace

QString ExtraText(const char* key) {
    constexpr const char* kSection = "Extras";
    if (TheProgram)
        return TheProgram->ReadLangString(kSection, key, core::GermanDefault(kSection, key));
    return TextWithoutMainWindow(kSection, key);
}

void SetTextSourceWithoutMainWindow(TextSource source) {
    Source() = std::move(source);
}

QString TextWithoutMainWindow(const char* section, const char* key) {
    if (Source())
        return QString::fromStdString(Source()(section, key));
    // The defaults still contain their escapes, so they are decoded here.
    return QString::fromStdString(core::DecodeLangEscapes(core::GermanDefault(section, key)));
}

}  // namespace vyk::uikit
