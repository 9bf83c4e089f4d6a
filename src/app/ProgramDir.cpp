/*
 * Settles the folder that holds the program's files for this start: PrepareProgramFolder gets
 * three candidate places, and each failure it returns is shown before the folder is passed on.
 */
#include "app/ProgramDir.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "app/Platform.h"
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
    const ProgramFolder folder =
        PrepareProgramFolder({ToPath(executableDir), ToPath(executableDir) / VYK_INSTALLED_DATA_DIR,
                              ToPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))});
    for (const std::string& failure : folder.failures)
        ThePlatform().Error(nullptr, QString::fromStdString(failure));
    // The slash lets a caller append a bare file name: /opt/vyk becomes /opt/vyk/.
    return QString::fromStdString(folder.dir.string()) + '/';
}

}  // namespace vyk
