#include "shell/VykApplication.h"

#include <exception>

#include "uikit/HandlerGuard.h"
#include "uikit/ProgramFont.h"

namespace vyk::shell {

VykApplication::VykApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The name only: a display name would be appended to every window title.
    setApplicationName(uikit::kProgramTitle);
    uikit::UseProgramFontEverywhere();
}

bool VykApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Every handler that can fail catches its own errors; one that reaches this point is a
        // fault of the program, and Qt's state may already be damaged by the unwinding.
        uikit::ReportProgramFault(std::current_exception());
    }
    return false;
}

}  // namespace vyk::shell
