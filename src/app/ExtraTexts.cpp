/*
 * Finds texts through the main window once F_Main is set, before that through a replaceable
 * source, and without one in the German defaults.
 */
#include "app/ExtraTexts.h"

#include "app/TF_Main.h"
#include "lang/GermanTexts.h"
#include "lang/LangEscapes.h"

namespace vyk {

namespace {

TextSource& Source() {
    static TextSource source;
    return source;
}

}  // namespace

QString ExtraText(const char* key) {
    constexpr const char* kSection = "Extras";
    if (F_Main)
        return F_Main->ReadLangString(kSection, key, GermanDefault(kSection, key));
    return TextWithoutMainWindow(kSection, key);
}

void SetTextSourceWithoutMainWindow(TextSource source) {
    // An empty source brings the German defaults back.
    Source() = std::move(source);
}

QString TextWithoutMainWindow(const char* section, const char* key) {
    if (Source())
        return QString::fromStdString(Source()(section, key));
    // The defaults are stored with escapes, so they are decoded here.
    return QString::fromStdString(DecodeLangEscapes(GermanDefault(section, key)));
}

}  // namespace vyk
