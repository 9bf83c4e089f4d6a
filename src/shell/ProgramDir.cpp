/*
 * Works out where the program's files live for this start, from the executable's folder and Qt's
 * data location for the user. The result is a path string to which file names are appended
 * directly.
 */
#include "shell/ProgramDir.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "uikit/Platform.h"

namespace vyk::shell {

namespace {

std::filesystem::path ToPath(const QString& dir) {
    return std::filesystem::path(dir.toStdString());
}

}  // namespace

core::ProgramPlaces ProgramPlacesOf(const std::filesystem::path& executableDir) {
    return core::ProgramPlacesBeside(
        executableDir, ToPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

QString ProgramDirForThisStart() {
    const core::ProgramFolder folder =
        PrepareProgramFolder(ProgramPlacesOf(ToPath(QCoreApplication::applicationDirPath())));
    // Each failure gets its own message, and the start goes on with the folder found.
    for (const std::string& failure : folder.failures)
        uikit::ThePlatform().Error(nullptr, QString::fromStdString(failure));
    return QString::fromStdString(folder.dir.string()) + '/';
}

}  // namespace vyk::shell
