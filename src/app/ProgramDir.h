#pragma once

#include <QString>

namespace vyk {

// The folder of every file of the program for this start, with a trailing separator: beside the
// executable for a copy in a writable folder of its own, else the user's data folder for VYK
// (prepared as PrepareProgramFolder says). A language file that could not be copied there is
// named in an error box. Needs the application object.
QString ProgramDirForThisStart();

}  // namespace vyk
