#pragma once

#include <QString>
#include <filesystem>

#include "core/ProgramFolder.h"

namespace vyk::shell {

// The folder of every file of the program for this start, with a trailing separator: beside the
// executable for a copy in a writable folder of its own, else the user's data folder for VYK
// (prepared as PrepareProgramFolder says). A language file that could not be copied there is
// named in an error box. Needs the application object.
QString ProgramDirForThisStart();

// The places the program's files can live in, for the executable in this folder. The user's
// folder is named after the application's name, which must be set.
core::ProgramPlaces ProgramPlacesOf(const std::filesystem::path& executableDir);

}  // namespace vyk::shell
