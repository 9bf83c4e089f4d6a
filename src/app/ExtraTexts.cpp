#include "app/ExtraTexts.h"

#include "app/TF_Main.h"
#include "lang/GermanTexts.h"
#include "lang/LangEscapes.h"

namespace vyk {

QString ExtraText(const char* key) {
    constexpr const char* kSection = "Extras";
    if (F_Main)
        return F_Main->ReadLangString(kSection, key, GermanDefault(kSection, key));
    return QString::fromStdString(DecodeLangEscapes(GermanDefault(kSection, key)));
}

}  // namespace vyk
