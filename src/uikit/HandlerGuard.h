#pragma once

#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace vyk::uikit {

// The description an error box shows for an error: its what() text ("Integer overflow" for an
// overflow), the message of memory run out for std::bad_alloc, or a fixed text for an error that
// is no std::exception.
QString ErrorDescription(const std::exception_ptr& error);

// Shows the error's description in the error box over window (nullptr: no owner); for memory run
// out, the memory reserve is given up first so that the box can be built. Never throws: a failure
// to show the box is written to the standard error stream instead.
void ReportError(QWidget* window, const std::exception_ptr& error) noexcept;

// The last resort of the application object: an error that escaped an event handler, which
// is a fault of the program, shown as such with its description. Never throws.
void ReportProgramFault(const std::exception_ptr& error) noexcept;

// Runs the body of an event handler that can fail. An error the body raises ends it (its scope
// guards run on the way out), is shown in the error box over window, and the handler returns
// normally: Qt's event delivery is not built to be unwound by C++ exceptions, so none may leave
// our code. Returns true when the body ran to its end.
template <typename Body>
bool GuardHandler(QWidget* window, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        ReportError(window, std::current_exception());
        return false;
    }
}

}  // namespace vyk::uikit
