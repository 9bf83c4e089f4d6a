#include "uikit/SaveTarget.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "uikit/ExtraTexts.h"
#include "uikit/Platform.h"
#include "uikit/ProgramServices.h"

namespace vyk {

namespace {

namespace fs = std::filesystem;

// Links followed as far as they lead, also to a file that does not exist yet: a write through a
// link that points at the temp file's name creates the temp file.
fs::path Resolved(fs::path path) {
    std::error_code error;
    for (int hops = 0; hops < 40 && fs::is_symlink(path, error); ++hops) {
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    const fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : canonical;
}

bool SameNameIgnoringCase(const fs::path& a, const fs::path& b) {
    return QString::fromStdString(a.filename().string())
               .compare(QString::fromStdString(b.filename().string()), Qt::CaseInsensitive) == 0;
}

bool LeadsTo(const fs::path& chosen, const fs::path& protectedFile) {
    std::error_code error;
    if (fs::equivalent(chosen, protectedFile, error))
        return true;
    const fs::path resolved = Resolved(chosen);
    const fs::path target = Resolved(protectedFile);
    return resolved.parent_path() == target.parent_path() && SameNameIgnoringCase(resolved, target);
}

}  // namespace

bool IsTempFileOrItsLock(const QString& chosen) {
    if (!TheProgram || chosen.isEmpty())
        return false;
    const fs::path path(QFileInfo(chosen).absoluteFilePath().toStdString());
    for (const QString& protectedFile : {TheProgram->TempFileName, TheProgram->TempFileName + ".lock"})
        if (LeadsTo(path, fs::path(protectedFile.toStdString())))
            return true;
    return false;
}

QString ChooseSaveFile(QWidget* parent, const QString& directory, const QString& fileName,
                       const QString& filter, const QString& title) {
    QString folder = directory;
    for (;;) {
        QString chosen = ThePlatform().SaveFileName(parent, folder, fileName, filter, title);
        if (!IsTempFileOrItsLock(chosen))
            return chosen;
        ThePlatform().Information(parent, ExtraText("SaveOntoTempFile"));
        folder = QFileInfo(chosen).absolutePath();
    }
}

}  // namespace vyk
