#pragma once

#include <QString>

namespace vyk {

// A text of the section of later features ("Extras") in the active language, with its built-in
// German default; the German default itself while no main window exists.
QString ExtraText(const char* key);

}  // namespace vyk
