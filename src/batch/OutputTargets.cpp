/*
 * Checks the paths a run is to write and turns the first obstacle found into an exception with a
 * text for the user. The tests go from the target itself to its folder, since a usable name still
 * needs a folder that accepts a new file. A second check compares the output with the optional
 * chart.
 */
#include "batch/OutputTargets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "batch/BadArguments.h"
#include "core/Errors.h"
#include "core/FileIdentity.h"
#include "core/MessageTexts.h"
#include "core/ProgramFolder.h"

namespace vyk::batch {

std::filesystem::path WritableTarget(const std::string& text, bool force,
                                     const std::filesystem::path& programFolder) {
    std::filesystem::path path(text);
    const auto cannotWrite = [&](int error) {
        return core::IoError(core::MessageText("ErrorCannotWrite", {text, core::SystemErrorText(error)}));
    };
    // Stands before the test of `force`, so that the flag cannot get past it.
    if (core::LeadsToTempFileOrItsLock(path, programFolder))
        throw core::IoError(core::MessageText("BatchTargetIsTempFile", {text}));
    std::error_code error;
    // With an error code given, a path that does not exist yet is a plain status instead of an
    // exception; it passes both tests below.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status))
        throw cannotWrite(EISDIR);
    if (std::filesystem::exists(status) && !force)
        throw core::IoError(core::MessageText("BatchOutputExists", {text}));
    // The file is written beside itself and renamed over the target: its folder decides.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    struct stat folderStatus {};
    if (::stat(folder.c_str(), &folderStatus) != 0)
        throw cannotWrite(errno);
    if (!S_ISDIR(folderStatus.st_mode))
        throw cannotWrite(ENOTDIR);
    // A new entry in a folder needs the right to write and the right to search it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw cannotWrite(errno);
    // What the permissions do not tell (a file system that takes no new file, even from root).
    if (!core::CanWriteInFolder(folder))
        throw cannotWrite(EACCES);
    return path;
}

void RefuseOneFileForTwo(const std::filesystem::path& output,
                         const std::optional<std::filesystem::path>& chart) {
    if (chart && core::LeadsToFile(*chart, output))
        throw BadArguments(core::MessageText("BatchOneFileForTwo", {output.string(), chart->string()}));
}

}  // namespace vyk::batch
