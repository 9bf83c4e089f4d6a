#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include "uikit/FormLayout.h"

namespace vyk::uikit {

enum class CloseAction { Hide, None };

// An experiment window: created hidden by the main window, which it belongs to; closing it only
// hides it, so its fields survive until the program ends. Its texts come from its own section of
// the language file; its controls keep their places on the form (designed for a client area of
// designClientSize) and follow the edges they are anchored to.
class ExperimentWindow : public QWidget {
  public:
    ExperimentWindow(QWidget* owner, const char* langSection, QSize designClientSize);

    // Puts every text of the window's language section in place; also while a run is active.
    virtual void ApplyLanguage() = 0;
    // What closing the window does; a window may refuse by setting the action to None.
    virtual void FormClose(CloseAction& action) = 0;
    // At the end of the program, first: asks what must be asked before the window goes (unsaved
    // data); false when the user chose to keep working, which keeps the whole program open.
    virtual bool QueryClose() { return true; }
    // At the end of the program, once every window agreed: an active run stops and ends at its
    // next check. Nothing is asked any more.
    virtual void StopRun() = 0;
    // Places the controls for the window's size; runs at every change of size. A window that
    // places some controls itself does that after the anchored layout.
    virtual void FormResize() { layout_.Apply(); }

    // Shows the window, or only brings it to the front when it is already showing. A window
    // opens where it was last (at first its designed place), moved as far as needed to be seen
    // whole and to leave the main window's menu bar in reach.
    void ShowAndRaise();

  protected:
    // The text of a key of the window's section, with its built-in German default.
    QString LangText(const char* key) const;
    // The program showed the window (not a restore from the task bar).
    virtual void FormShow() {}

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    FormLayout layout_;

  private:
    void MoveIntoSight();

    const char* langSection_;
};

}  // namespace vyk::uikit
