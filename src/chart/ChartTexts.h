#pragma once

#include <QString>

namespace vyk {

// A text of the charts (menus, dialogs, titles, axes, legends), from the section of later
// features in the active language file, with its built-in German default; the German default
// alone while no main window is there.
QString ChartText(const char* key);

}  // namespace vyk
