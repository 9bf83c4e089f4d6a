#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace vyk::shell {

// The one help window of the program: the help pages shipped with it, each an HTML file of
// help/<language>/ in the data folder, linked to one another.
class HelpWindow : public QWidget {
  public:
    // helpFolder: the folder holding one folder of pages per language.
    HelpWindow(QWidget* owner, QString helpFolder);

    // Shows the page ("index", "window10", ...) in the language ("de", "en"), or in English when
    // that language has no such page, and brings the window to the front. A window that opens
    // lies wholly on its screen, made smaller where the screen is too small for it.
    void ShowPage(const QString& page, const QString& language);
    // The page shown, in the new language; the window's title.
    void ApplyLanguage(const QString& language);

    QTextBrowser* Browser;

  private:
    void ShowTitle();
    // Puts the window within its owner's screen with a margin, at most at its designed size.
    void MoveIntoSight();

    QString helpFolder_;
    QString page_;
    bool placed_ = false;
};

// Where the help pages lie: "help" beside the executable after a build, or in the data folder of
// an installed program.
QString HelpFolder();
// The file of a page in a language, English when the language lacks it; empty when neither is there.
QString HelpPageFile(const QString& helpFolder, const QString& page, const QString& language);

}  // namespace vyk::shell
