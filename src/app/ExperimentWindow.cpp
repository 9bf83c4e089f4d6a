#include "app/ExperimentWindow.h"

#include <QCloseEvent>

#include "app/TF_Main.h"
#include "lang/GermanTexts.h"

namespace vyk {

ExperimentWindow::ExperimentWindow(QWidget* owner, const char* langSection)
    : QWidget(owner, Qt::Window), langSection_(langSection) {}

void ExperimentWindow::ShowAndRaise() {
    show();
    raise();
    activateWindow();
}

QString ExperimentWindow::LangText(const char* key) const {
    return F_Main->ReadLangString(langSection_, key, GermanDefault(langSection_, key));
}

void ExperimentWindow::closeEvent(QCloseEvent* event) {
    CloseAction action = CloseAction::Hide;
    FormClose(action);
    if (action == CloseAction::None)
        event->ignore();
    else
        event->accept();
}

}  // namespace vyk
