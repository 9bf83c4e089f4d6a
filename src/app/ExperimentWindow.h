#pragma once

#include <QString>
#include <QWidget>

namespace vyk {

enum class CloseAction { Hide, None };

// An experiment window: created hidden by the main window, which it belongs to; closing it only
// hides it, so its fields survive until the program ends. Its texts come from its own section of
// the language file.
class ExperimentWindow : public QWidget {
  public:
    ExperimentWindow(QWidget* owner, const char* langSection);

    // Puts every text of the window's language section in place; also while a run is active.
    virtual void ApplyLanguage() = 0;
    // What closing the window does; a window may refuse by setting the action to None. The main
    // window calls it directly at shut-down and ignores the action.
    virtual void FormClose(CloseAction& action) = 0;

    // Shows the window, or only brings it to the front when it is already showing.
    void ShowAndRaise();

  protected:
    // The text of a key of the window's section, with its built-in German default.
    QString LangText(const char* key) const;

    void closeEvent(QCloseEvent* event) override;

  private:
    const char* langSection_;
};

}  // namespace vyk
