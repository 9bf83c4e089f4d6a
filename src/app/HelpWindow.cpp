/*
 * Shows help pages from a folder with one subfolder per language. A page name and a language are
 * resolved to a file, which the browser loads; its sourceChanged signal then updates the
 * remembered page and the title. That remembered page is what a later change of language loads
 * again.
 */
#include "app/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/ExtraTexts.h"

namespace vyk {

namespace {

constexpr QSize kHelpSize{640, 600};
const QString kFallbackLanguage = QStringLiteral("en");

}  // namespace

QString HelpFolder() {
    const QDir executableDir(QCoreApplication::applicationDirPath());
    // VYK_INSTALLED_DATA_DIR: the installed data folder relative to the installed executable.
    for (const QString& folder : {executableDir.filePath("help"),
                                  executableDir.filePath(QStringLiteral(VYK_INSTALLED_DATA_DIR "/help"))})
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    // With neither folder present this path is still returned; no page is found in it, and the
    // window says so.
    return executableDir.filePath("help");
}

QString HelpPageFile(const QString& helpFolder, const QString& page, const QString& language) {
    for (const QString& candidate : {language, kFallbackLanguage}) {
        // An empty language would otherwise match a page lying directly in the help folder.
        const QString file = helpFolder + '/' + candidate + '/' + page + ".html";
        if (!candidate.isEmpty() && QFileInfo(file).isFile())
            return file;
    }
    return {};
}

HelpWindow::HelpWindow(QWidget* owner, QString helpFolder)
    : QWidget(owner, Qt::Window), helpFolder_(std::move(helpFolder)) {
    Browser = new QTextBrowser(this);
    // Links to the web open in the desktop's browser; the pages link to one another by name.
    Browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(kHelpSize);
    // A page reached by a link is the one a change of language shows anew.
    connect(Browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        // The path leaves out the anchor, so "en/walk.html#top" gives "walk"; an address without a
        // file name keeps the old page.
        if (const QString page = QFileInfo(url.path()).completeBaseName(); !page.isEmpty())
            page_ = page;
        ShowTitle();
    });
}

void HelpWindow::ShowTitle() {
    const QString pageTitle = Browser->documentTitle();
    setWindowTitle(pageTitle.isEmpty() ? ExtraText("HelpTitle") : ExtraText("HelpTitle") + ": " + pageTitle);
}

void HelpWindow::ShowPage(const QString& page, const QString& language) {
    // Set first, because ApplyLanguage reads it.
    page_ = page;
    ApplyLanguage(language);
    show();
    raise();
    activateWindow();
}

void HelpWindow::ApplyLanguage(const QString& language) {
    // Done before the early return, so the title changes language even while no page has been
    // chosen.
    ShowTitle();
    if (page_.isEmpty())
        return;
    const QString file = HelpPageFile(helpFolder_, page_, language);
    if (file.isEmpty()) {
        Browser->setPlainText(ExtraText("HelpNotFound").replace("%1", page_ + ".html"));
        // Plain text does not change the source, so no signal refreshes the title here.
        return ShowTitle();
    }
    Browser->setSource(QUrl::fromLocalFile(file));
}

}  // namespace vyk
