#include "app/VykApplication.h"

#include <exception>

#include "app/Platform.h"

namespace vyk {

VykApplication::VykApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("VYK");
    setApplicationDisplayName("VYK");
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
