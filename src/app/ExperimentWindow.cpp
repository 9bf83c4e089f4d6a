/*
 * Turns Qt's show, resize and close events into calls of the window's own Form handlers, each run
 * through GuardHandler. Texts are looked up through F_Main, with the German text of the same
 * section and key passed along as the default.
 */
#include "app/ExperimentWindow.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "app/HandlerGuard.h"
#include "app/TF_Main.h"
#include "lang/GermanTexts.h"

namespace vyk {

ExperimentWindow::ExperimentWindow(QWidget* owner, const char* langSection, QSize designClientSize)
    : QWidget(owner, Qt::Window), layout_(this, designClientSize), langSection_(langSection) {}

void ExperimentWindow::ShowAndRaise() {
    show();
    raise();
    activateWindow();
}

QString ExperimentWindow::LangText(const char* key) const {
    return F_Main->ReadLangString(langSection_, key, GermanDefault(langSection_, key));
}

QString ExperimentWindow::ExtrasText(const char* key) const {
    return F_Main->ReadLangString("Extras", key, GermanDefault("Extras", key));
}

void ExperimentWindow::closeEvent(QCloseEvent* event) {
    // A handler that leaves the action alone lets the window close; only None refuses.
    CloseAction action = CloseAction::Hide;
    GuardHandler(this, [&] { FormClose(action); });
    if (action == CloseAction::None)
        event->ignore();
    else
        event->accept();
}

void ExperimentWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as after minimising, and must not
    // run FormShow again.
    if (!event->spontaneous())
        GuardHandler(this, [&] { FormShow(); });
}

void ExperimentWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    GuardHandler(this, [&] { FormResize(); });
}

}  // namespace vyk
