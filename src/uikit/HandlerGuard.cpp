#include "uikit/HandlerGuard.h"

#include <cstdio>
#include <new>

#include "core/MessageTexts.h"
#include "core/ProcessMemory.h"
#include "uikit/Platform.h"

namespace vyk::uikit {

QString ErrorDescription(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return QString::fromStdString(core::MessageText("ErrorOutOfMemory"));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString::fromStdString(core::MessageText("ErrorUnknown"));
    }
}

namespace {

bool IsOutOfMemory(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

// prefixKey: the message text shown on a line before the description, if any.
void ShowError(QWidget* window, std::string_view prefixKey, const std::exception_ptr& error) noexcept {
    // The box needs memory of its own: where memory has run out, the reserve gives it.
    if (IsOutOfMemory(error))
        core::ReleaseMemoryReserve();
    try {
        const QString prefix =
            prefixKey.empty() ? QString() : QString::fromStdString(core::MessageText(prefixKey)) + '\n';
        ThePlatform().Error(window, prefix + ErrorDescription(error));
    } catch (...) {
        // Showing the box failed too (out of memory, most likely); the error must still not pass
        // into Qt's frames, so it is at least written where a developer finds it.
        std::fputs("VYK: an error could not be shown in an error box\n", stderr);
    }
}

}  // namespace

void ReportError(QWidget* window, const std::exception_ptr& error) noexcept {
    ShowError(window, {}, error);
}

void ReportProgramFault(const std::exception_ptr& error) noexcept {
    ShowError(nullptr, "ErrorProgramFault", error);
}

}  // namespace vyk::uikit
