/*
 * Hands the built-in German text of a key to the main window's lookup, or decodes its escapes here
 * while F_Main is null.
 */
#include "chart/ChartTexts.h"

#include "app/TF_Main.h"
#include "lang/GermanTexts.h"
#include "lang/LangEscapes.h"

namespace vyk {

namespace {

constexpr const char* kSection = "Extras";

}  // namespace

QString ChartText(const char* key) {
    const std::string_view german = GermanDefault(kSection, key);
    if (F_Main)
        return F_Main->ReadLangString(kSection, key, german);
    return QString::fromStdString(DecodeLangEscapes(german));
}

}  // namespace vyk
