#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vyk::core {

// The places the program's own files can live in.
struct ProgramPlaces {
    // The folder of the executable.
    std::filesystem::path executableDir;
    // The data folder of an installed program (share/vyk beside its bin folder); it exists only
    // for an installed program, never for a copy in a folder of its own.
    std::filesystem::path installedDataDir;
    // The user's own data folder for the program; empty when the platform names none.
    std::filesystem::path userDir;
};

// The places of the program whose executable lies in executableDir, with the user's data folder
// for it (empty when the platform names none).
ProgramPlaces ProgramPlacesBeside(const std::filesystem::path& executableDir, std::filesystem::path userDir);

// Whether a file can be created in folder. It creates one and removes it again, so it answers
// for read-only file systems, access lists and root alike.
bool CanWriteInFolder(const std::filesystem::path& folder);

using FolderProbe = std::function<bool(const std::filesystem::path&)>;

struct ProgramFolder {
    std::filesystem::path dir;
    // What could not be copied into it, one message per file, for the user.
    std::vector<std::string> failures;
};

// Chooses the folder of every file the program writes and prepares it. A copy in a folder of
// its own that can write there keeps its files beside the executable. An installed program, or
// a copy that cannot write beside itself, uses the user's folder, created when missing; the
// language files shipped with the program that it lacks are copied into it. When no folder can
// be written, the first candidate is returned, and the first start reports the failed write.
ProgramFolder PrepareProgramFolder(const ProgramPlaces& places,
                                   const FolderProbe& canWrite = CanWriteInFolder);

// The folder that PrepareProgramFolder chose at an earlier start, found without creating or
// copying anything: for a setting that must be read before the program can prepare its folder.
std::filesystem::path FindProgramFolder(const ProgramPlaces& places,
                                        const FolderProbe& canWrite = CanWriteInFolder);

}  // namespace vyk::core
