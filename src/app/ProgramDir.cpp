#include "app/ProgramDir.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "core/ProgramFolder.h"

namespace vyk {

namespace {

std::filesystem::path ToPath(const QString& dir) {
    return std::filesystem::path(dir.toStdString());
}

}  // namespace

QString ProgramDirForThisStart() {
    const QString executableDir = QCoreApplication::applicationDirPath();
    // VYK_INSTALLED_DATA_DIR: the installed data folder relative to the installed executable.
    const std::filesystem::path dir =
        PrepareProgramFolder({ToPath(executableDir), ToPath(executableDir) / VYK_INSTALLED_DATA_DIR,
                              ToPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))});
    return QString::fromStdString(dir.string()) + '/';
}

}  // namespace vyk
