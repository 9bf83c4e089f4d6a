#include "shell/ProgramDir.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "uikit/Platform.h"

namespace vyk {

namespace {

std::filesystem::path ToPath(const QString& dir) {
    return std::filesystem::path(dir.toStdString());
}

}  // namespace

ProgramPlaces ProgramPlacesOf(const std::filesystem::path& executableDir) {
    return ProgramPlacesBeside(executableDir,
                               ToPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

QString ProgramDirForThisStart() {
    const ProgramFolder folder =
        PrepareProgramFolder(ProgramPlacesOf(ToPath(QCoreApplication::applicationDirPath())));
    for (const std::string& failure : folder.failures)
        ThePlatform().Error(nullptr, QString::fromStdString(failure));
    return QString::fromStdString(folder.dir.string()) + '/';
}

}  // namespace vyk
