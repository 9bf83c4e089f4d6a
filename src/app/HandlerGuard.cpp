#include "app/HandlerGuard.h"

#include <cstdio>

#include "app/Platform.h"

namespace vyk {

QString ErrorDescription(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

namespace {

void ShowError(QWidget* window, const QString& prefix, const std::exception_ptr& error) noexcept {
    try {
        ThePlatform().Error(window, prefix + ErrorDescription(error));
    } catch (...) {
        // Showing the box failed too (out of memory, most likely); the error must still not pass
        // into Qt's frames, so it is at least written where a developer finds it.
        std::fputs("VYK: an error could not be shown in an error box\n", stderr);
    }
}

}  // namespace

void ReportError(QWidget* window, const std::exception_ptr& error) noexcept {
    ShowError(window, QString(), error);
}

void ReportProgramFault(const std::exception_ptr& error) noexcept {
    ShowError(nullptr, QStringLiteral("Program fault: an error was not handled where it arose.\n"), error);
}

}  // namespace vyk
