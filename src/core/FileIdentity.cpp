#include "core/FileIdentity.h"

#include <string>
#include <system_error>

#include "core/Files.h"

namespace vyk::core {

namespace {

namespace fs = std::filesystem;

// Links followed as far as they lead, also to a file that does not exist yet: a write through a
// link that points at a name creates the file of that name.
fs::path Resolved(fs::path path) {
    std::error_code error;
    path = fs::absolute(path, error);
    for (int hops = 0; hops < 40 && fs::is_symlink(path, error); ++hops) {
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    const fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : canonical;
}

}  // namespace

bool LeadsToFile(const fs::path& chosen, const fs::path& file) {
    std::error_code error;
    if (fs::equivalent(chosen, file, error))
        return true;
    const fs::path a = Resolved(chosen);
    const fs::path b = Resolved(file);
    return a.parent_path() == b.parent_path() &&
           EqualsIgnoringCase(a.filename().string(), b.filename().string());
}

fs::path TempFileIn(const fs::path& programFolder) {
    return programFolder / kTempFileName;
}

fs::path TempFileLockIn(const fs::path& programFolder) {
    return programFolder / (std::string(kTempFileName) + ".lock");
}

bool LeadsToTempFileOrItsLock(const fs::path& chosen, const fs::path& programFolder) {
    return LeadsToFile(chosen, TempFileIn(programFolder)) ||
           LeadsToFile(chosen, TempFileLockIn(programFolder));
}

}  // namespace vyk::core
