#include <emscripten/bind.h>
#include <sys/stat.h>

#include <string>

#include "ProgramFolder.h"

namespace vyk::web {
namespace {

// The memory file system starts with a umask that leaves a new file readable by no one; the
// files that the desktop's code writes get the permissions a desktop gives them.
const bool kFolderMade = [] {
    ::umask(022);
    std::filesystem::create_directories(kProgramFolder);
    return true;
}();

std::string ProgramFolder() {
    return kProgramFolder.string();
}

}  // namespace

EMSCRIPTEN_BINDINGS(file_system) {
    emscripten::function("programFolder", &ProgramFolder);
}

}  // namespace vyk::web
