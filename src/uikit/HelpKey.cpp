/*
 * Binds the help shortcut to a window, which owns it; the program is looked up at each press.
 */
#include "uikit/HelpKey.h"

#include <QShortcut>
#include <QWidget>

#include "uikit/ProgramServices.h"

namespace vyk::uikit {

void InstallHelpKey(QWidget* window) {
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(key, &QShortcut::activated, window, [window] {
        if (TheProgram)
            TheProgram->ShowHelpFor(window);
    });
}

}  // namespace vyk::uikit
