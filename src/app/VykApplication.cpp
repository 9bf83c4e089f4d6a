#include "app/VykApplication.h"

#include <exception>

#include "app/Platform.h"
#include "app/ProgramFont.h"

namespace vyk {

VykApplication::VykApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The name only: a display name would be appended to every window title.
    setApplicationName(kProgramTitle);
    UseProgramFontEverywhere();
}

bool VykApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ThePlatform().Error(nullptr, QString::fromUtf8(error.what()));
    } catch (...) {
        ThePlatform().Error(nullptr, QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace vyk
