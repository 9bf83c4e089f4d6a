#pragma once

#include <QString>
#include <span>

namespace vyk::uikit {

// The families the program looks for, in order of preference: the family the forms were designed
// with and its look-alikes. Where none is installed, the toolkit's default family serves.
std::span<const char* const> ProgramFontCandidates();

// The one font family of the whole program: the first installed candidate, else the toolkit's
// default family. Chosen at the first call; needs the application object.
const QString& ProgramFontFamily();

// Makes `family` the program's family from now on (an empty text: the toolkit's default), as if
// it had been the first installed candidate; for controls made after the call. The layouts are
// checked with every candidate this way.
void ChooseProgramFontFamily(const QString& family);

// The toolkit's default family, whatever the program chose.
QString ToolkitFontFamily();

// Gives every kind of control the program font family, keeping each kind's size: the windows'
// controls, menus and pop-up menus, message boxes, dialogs and tool tips.
void UseProgramFontEverywhere();

}  // namespace vyk::uikit
