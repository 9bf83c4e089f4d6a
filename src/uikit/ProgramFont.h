#pragma once

#include <QString>

namespace vyk {

// The one font family of the whole program: the first installed of the family the forms were
// designed with and its look-alikes, else the toolkit's default family. Chosen once, at the first
// call; needs the application object.
const QString& ProgramFontFamily();

// Gives every kind of control the program font family, keeping each kind's size: the windows'
// controls, menus and pop-up menus, message boxes, dialogs and tool tips.
void UseProgramFontEverywhere();

}  // namespace vyk
