#pragma once

#include <QString>
#include <functional>
#include <string>

namespace vyk::uikit {

// A text of the section of later features ("Extras") in the active language, with its built-in
// German default; without a main window, the text of TextWithoutMainWindow.
QString ExtraText(const char* key);

// Where a run without a main window (the batch mode's charts) reads the texts of the windows it
// draws: the text of key in section, escapes decoded. Without a source, the German defaults.
using TextSource = std::function<std::string(const char* section, const char* key)>;
void SetTextSourceWithoutMainWindow(TextSource source);
QString TextWithoutMainWindow(const char* section, const char* key);

}  // namespace vyk::uikit
