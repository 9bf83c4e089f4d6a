#include "core/ProgramFolder.h"

#include <unistd.h>

#include <string>

#include "core/Errors.h"
#include "core/Files.h"
#include "core/MessageTexts.h"

namespace vyk::core {

namespace fs = std::filesystem;

ProgramPlaces ProgramPlacesBeside(const fs::path& executableDir, fs::path userDir) {
    // VYK_INSTALLED_DATA_DIR: the installed data folder relative to the installed executable.
    return {executableDir, executableDir / VYK_INSTALLED_DATA_DIR, std::move(userDir)};
}

bool CanWriteInFolder(const fs::path& folder) {
    std::string name = (folder / ".VYK-write-test.XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(name.c_str());
    return true;
}

namespace {

bool IsInstalled(const ProgramPlaces& places) {
    std::error_code error;
    return !places.installedDataDir.empty() && fs::is_directory(places.installedDataDir, error);
}

// Copies the language files of the program's own that the user's folder lacks; a file the user
// has there already stays as it is. A file that cannot be copied is left out and named.
std::vector<std::string> CopyMissingLanguageFiles(const fs::path& from, const fs::path& to) {
    std::vector<std::string> failures;
    std::error_code error;
    for (const std::string& name : ListFolder(from, "*.lng", true)) {
        if (name == "language.lng" || fs::exists(to / name, error))
            continue;
        try {
            if (!CopyFileAtomically(from / name, to / name))
                failures.push_back(
                    MessageText("ErrorCannotCopyLanguageFile", {(from / name).string(), to.string()}));
        } catch (const IoError& copyError) {
            failures.push_back(copyError.what());
        }
    }
    return failures;
}

}  // namespace

ProgramFolder PrepareProgramFolder(const ProgramPlaces& places, const FolderProbe& canWrite) {
    const bool installed = IsInstalled(places);
    if (!installed && canWrite(places.executableDir))
        return {places.executableDir, {}};
    // Without a home folder the platform names no user's folder.
    if (places.userDir.empty())
        return {places.executableDir, {}};
    std::error_code error;
    fs::create_directories(places.userDir, error);
    if (!canWrite(places.userDir))
        return {installed ? places.userDir : places.executableDir, {}};
    return {places.userDir, CopyMissingLanguageFiles(
                                installed ? places.installedDataDir : places.executableDir, places.userDir)};
}

fs::path FindProgramFolder(const ProgramPlaces& places, const FolderProbe& canWrite) {
    const bool installed = IsInstalled(places);
    if (!installed && canWrite(places.executableDir))
        return places.executableDir;
    if (places.userDir.empty())
        return places.executableDir;
    // A user's folder that is missing or read-only holds no files of an earlier start, except
    // for an installed program, whose files can live nowhere else.
    return installed || canWrite(places.userDir) ? places.userDir : places.executableDir;
}

}  // namespace vyk::core
