/*
 * Registers the living services object in TheProgram and looks after the temp file.
 */
#include "uikit/ProgramServices.h"

#include <QFile>

#include "uikit/Platform.h"

namespace vyk::uikit {

ProgramServices* TheProgram = nullptr;

// TempFileName is built from ProgramDir, so ProgramDir must stay declared before it.
ProgramServices::ProgramServices(const QString& programDir)
    : ProgramDir(programDir.endsWith('/') ? programDir : programDir + '/'),
      TempFileName(ProgramDir + "~VYKtmp.dat") {
    TheProgram = this;
}

ProgramServices::~ProgramServices() {
    // A later instance may hold the pointer by now, and must keep it.
    if (TheProgram == this)
        TheProgram = nullptr;
}

void ProgramServices::DeleteTempIfFlagged() {
    if (DeleteTempFile && QFile::exists(TempFileName))
        QFile::remove(TempFileName);
}

void ProgramServices::ShowError(const std::string& text) {
    ThePlatform().Error(nullptr, QString::fromStdString(text));
}

}  // namespace vyk::uikit
