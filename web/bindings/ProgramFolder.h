#pragma once

#include <filesystem>

// The program folder in the module's memory file system, made when the module starts: the
// language files and the data set's files go there, as on the desktop into its program folder.
namespace vyk::web {

inline const std::filesystem::path kProgramFolder = "/vyk";

}  // namespace vyk::web
