/*
 * Keeps a save dialog from returning the program's temp file or its lock. ChooseSaveFile repeats
 * the dialog until RefusedAsTarget, which rests on IsTempFileOrItsLock, lets the choice pass.
 */
#include "uikit/SaveTarget.h"

#include <QFileInfo>
#include <filesystem>

#include "core/FileIdentity.h"
#include "uikit/ExtraTexts.h"
#include "uikit/Platform.h"
#include "uikit/ProgramServices.h"

namespace vyk::uikit {

bool IsTempFileOrItsLock(const QString& chosen) {
    // A cancelled dialog gives an empty text; it counts as no temp file, which is what ends the
    // loop in ChooseSaveFile.
    if (!TheProgram || chosen.isEmpty())
        return false;
    const std::filesystem::path path(QFileInfo(chosen).absoluteFilePath().toStdString());
    const std::filesystem::path temp(TheProgram->TempFileName.toStdString());
    return core::LeadsToTempFileOrItsLock(path, temp.parent_path());
}

QString ChooseSaveFile(QWidget* parent, const QString& directory, const QString& fileName,
                       const QString& filter, const QString& title) {
    QString folder = directory;
    for (;;) {
        QString chosen = ThePlatform().SaveFileName(parent, folder, fileName, filter, title);
        if (!RefusedAsTarget(parent, chosen))
            return chosen;
        // The dialog opens again in the folder the user had reached, with the first proposed name.
        folder = QFileInfo(chosen).absolutePath();
    }
}

bool RefusedAsTarget(QWidget* parent, const QString& chosen) {
    if (!IsTempFileOrItsLock(chosen))
        return false;
    ThePlatform().Information(parent, ExtraText("SaveOntoTempFile"));
    return true;
}

}  // namespace vyk::uikit
