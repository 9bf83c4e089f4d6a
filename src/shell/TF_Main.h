#pragma once

#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "lang/LanguageFiles.h"
#include "shell/QtTranslations.h"
#include "uikit/ProgramServices.h"

class QAction;
class QMenu;

namespace vyk::uikit {
class ExperimentWindow;
}

namespace vyk::shell {

class HelpWindow;

// The hub of the program: it provides the windows' services (program folder, settings file,
// language files, random generator, temp file) and creates the experiment windows, which it
// offers in its menu.
class TF_Main : public QMainWindow, public uikit::ProgramServices, private lang::LanguageFiles::Messages {
  public:
    // programDir: the folder of every file of the program, with a trailing separator. The
    // desktop's language decides the language of the first start.
    explicit TF_Main(const QString& programDir, const QLocale& desktopLocale = QLocale::system());
    ~TF_Main() override;

    QString ReadLangString(const char* section, const char* key,
                           std::string_view defaultValue) const override;
    void WriteLangString(const char* section, const char* key, const QString& value);
    void SelectLanguage(int32_t& id) { languages_.SelectLanguage(id); }
    void ApplyMainLanguage();
    void ApplyAllLanguages();

    const std::vector<std::string>& LangFileNames() const override { return languages_.LangFileNames(); }

    // The experiment windows in creation order: 1.0, 1.1, 1.2, 1.3, 2.1, 2.2.
    const std::vector<uikit::ExperimentWindow*>& ExperimentWindows() const { return experimentWindows_; }
    QMenu* LanguageMenu() const { return miLanguage; }
    QString AboutText() const;
    // The language code of the active language file ("de", "en").
    QString ActiveLanguage() const { return QString::fromStdString(languages_.ActiveLanguage()); }

    // Shows a help page ("index", "window10", ...) in the active language; F1 in every window
    // shows that window's page.
    void ShowHelp(const QString& page);
    void ShowHelpFor(const QWidget* window) override;
    HelpWindow* Help() const { return help_; }

    void miChangeLanguageClick(QAction* sender);
    void miAboutClick();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate(const QLocale& desktopLocale);
    // The start-up language: the ID of the settings file, or at the first start the desktop's.
    void SelectStartLanguage(const QLocale& desktopLocale);
    // Writes the ID of the active language as the start-up language of the settings file; a
    // settings file that cannot be written is reported, and the language stays active.
    void KeepLanguage(int32_t id);
    void SetHelpPage(QWidget* window, const QString& page);
    void FormResize();
    // The program's end: asks the showing windows first (window 2.2 may offer to save); when one
    // of them keeps working, nothing ends and false comes back. Otherwise every run stops, the
    // windows are hidden, and the rest is released once the last run has ended.
    bool FormClose();
    bool QueryCloseWindows();
    void ReleaseAtEnd() noexcept;
    void CreateMenu();
    // Keeps the window at least as wide as its menu bar needs for the captions of the active
    // language, so that no menu hides behind the bar's overflow button.
    void FitMenuBar();
    void ScanLanguageFiles();
    void AddLanguageMenuItem(const QString& name);
    void Information(const std::string& text) override;
    void Error(const std::string& text) override;

    QString aboutMsg01_;
    QString aboutMsg02_;
    lang::LanguageFiles languages_;
    QtTranslations qtTranslations_;
    HelpWindow* help_ = nullptr;
    // The windows that have a help page of their own, with it.
    std::vector<std::pair<const QWidget*, QString>> helpPages_;
    std::vector<uikit::ExperimentWindow*> experimentWindows_;
    bool closing_ = false;
    bool closed_ = false;
    bool released_ = false;
    bool deleteTempAtEnd_ = false;

    QWidget* client_;
    QLabel* Image1;
    std::vector<QAction*> experimentItems_;  // mi10 ... mi22
    QAction* miAbout;
    QMenu* miLanguage;
};

// The program's single main window.
extern TF_Main* F_Main;

}  // namespace vyk::shell
