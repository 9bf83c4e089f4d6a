#include "app/VykApplication.h"

#include <exception>

#include "app/HandlerGuard.h"

namespace vyk {

VykApplication::VykApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("VYK");
    setApplicationDisplayName("VYK");
}

bool VykApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Every handler that can fail catches its own errors; one that reaches this point is a
        // fault of the program, and Qt's state may already be damaged by the unwinding.
        ReportProgramFault(std::current_exception());
    }
    return false;
}

}  // namespace vyk
