/*
 * The common base of the experiment windows: it brings a window into sight, looks up its texts and
 * turns Qt's close, show and resize events into the virtual Form methods. Those calls run inside
 * GuardHandler, so that an error does not travel on into Qt's event delivery.
 */
#include "uikit/ExperimentWindow.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>

#include "core/GermanTexts.h"
#include "uikit/ExtraTexts.h"
#include "uikit/HandlerGuard.h"
#include "uikit/ProgramServices.h"
#include "uikit/WindowPlacement.h"

namespace vyk::uikit {

// Only the pointer to the section name is kept, so the string must outlive the window.
ExperimentWindow::ExperimentWindow(QWidget* owner, const char* langSection, QSize designClientSize)
    : QWidget(owner, Qt::Window), layout_(this, designClientSize), langSection_(langSection) {}

void ExperimentWindow::ShowAndRaise() {
    // Only a hidden window is moved; a showing one stays where the user put it.
    if (!isVisible())
        MoveIntoSight();
    show();
    raise();
    activateWindow();
}

void ExperimentWindow::MoveIntoSight() {
    auto* owner = qobject_cast<QMainWindow*>(parentWidget());
    const QScreen* screen = owner ? owner->screen() : this->screen();
    if (!screen)
        return;
    // Before its first showing a window has no frame yet; the owner's is the same kind.
    QSize frame = frameGeometry().size() - size();
    if (frame.isNull() && owner)
        frame = owner->frameGeometry().size() - owner->size();
    QRect menuBar;
    if (owner && owner->isVisible())
        menuBar = QRect(owner->menuBar()->mapToGlobal(QPoint(0, 0)), owner->menuBar()->size());
    // Placement works on outer sizes: a 600 by 400 client with a 16 by 39 frame counts as 616 by
    // 439, and the frame comes off again before resizing. The menu bar stays an empty rectangle
    // unless the owner is visible.
    const QRect placed = PlaceInSight(QRect(pos(), size() + frame), minimumSize() + frame,
                                      screen->availableGeometry(), menuBar);
    if (placed.size() != size() + frame)
        resize(placed.size() - frame);
    move(placed.topLeft());
}

QString ExperimentWindow::LangText(const char* key) const {
    // A window drawn by the batch mode has no main window.
    if (!TheProgram)
        return TextWithoutMainWindow(langSection_, key);
    return TheProgram->ReadLangString(langSection_, key, core::GermanDefault(langSection_, key));
}

void ExperimentWindow::closeEvent(QCloseEvent* event) {
    // Hide is the starting value, so a FormClose that fails before choosing still lets the window
    // close.
    CloseAction action = CloseAction::Hide;
    GuardHandler(this, [&] { FormClose(action); });
    if (action == CloseAction::None)
        event->ignore();
    else
        event->accept();
}

void ExperimentWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        GuardHandler(this, [&] { FormShow(); });
}

void ExperimentWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    GuardHandler(this, [&] { FormResize(); });
}

}  // namespace vyk::uikit
