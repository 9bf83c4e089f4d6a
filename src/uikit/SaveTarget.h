#pragma once

#include <QString>

class QWidget;

namespace vyk::uikit {

// Whether a file chosen for saving is the temp file of window 2.2's data set or its lock, by
// whatever name leads to it: another letter case of its name in the program folder, another
// path to the folder, a symbolic or a hard link. Writing over either would lose the points
// that are not saved yet.
bool IsTempFileOrItsLock(const QString& chosen);

// True, after the message that says why, when `chosen` is the temp file or its lock: every
// dialog that names a file to write (save, export, print to a file) refuses it so.
bool RefusedAsTarget(QWidget* parent, const QString& chosen);

// The save dialog of the platform seam; while the user chooses the temp file or its lock, that
// is refused with a message and the dialog opens again. An empty text when the user cancelled.
QString ChooseSaveFile(QWidget* parent, const QString& directory, const QString& fileName,
                       const QString& filter, const QString& title);

}  // namespace vyk::uikit
