#include "shell/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/HelpPages.h"
#include "uikit/ExtraTexts.h"
#include "uikit/WindowPlacement.h"

namespace vyk::shell {

namespace {

constexpr QSize kHelpSize{640, 600};
// Free room around the help window on every side of the screen, so that it reads as a window of
// its own and the screen's edges stay in reach.
constexpr int kScreenMargin = 16;
const QString kFallbackLanguage = QStringLiteral("en");

// Every page it loads gets the navigation bars and the one stylesheet of the help pages.
class HelpBrowser : public QTextBrowser {
  public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
        QFile style(QStringLiteral(":/assets/help/help.css"));
        if (style.open(QIODevice::ReadOnly))
            document()->setDefaultStyleSheet(QString::fromUtf8(style.readAll()));
    }

    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || !name.isLocalFile() || !resource.isValid())
            return resource;
        // A page's language is the name of its folder.
        const QFileInfo file(name.toLocalFile());
        return WithNavigationBars(QString::fromUtf8(resource.toByteArray()), file.completeBaseName(),
                                  file.dir().dirName());
    }
};

}  // namespace

QString HelpFolder() {
    const QDir executableDir(QCoreApplication::applicationDirPath());
    // VYK_INSTALLED_DATA_DIR: the installed data folder relative to the installed executable.
    for (const QString& folder : {executableDir.filePath("help"),
                                  executableDir.filePath(QStringLiteral(VYK_INSTALLED_DATA_DIR "/help"))})
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    return executableDir.filePath("help");
}

QString HelpPageFile(const QString& helpFolder, const QString& page, const QString& language) {
    for (const QString& candidate : {language, kFallbackLanguage}) {
        QString file = helpFolder + '/' + candidate + '/' + page + ".html";
        if (!candidate.isEmpty() && QFileInfo(file).isFile())
            return file;
    }
    return {};
}

HelpWindow::HelpWindow(QWidget* owner, QString helpFolder)
    : QWidget(owner, Qt::Window), helpFolder_(std::move(helpFolder)) {
    Browser = new HelpBrowser(this);
    // Links to the web open in the desktop's browser; the pages link to one another by name.
    Browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(kHelpSize);
    // Closed from the keyboard as a dialog or a browser's tab is.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    // A page reached by a link is the one a change of language shows anew.
    connect(Browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        if (const QString page = QFileInfo(url.path()).completeBaseName(); !page.isEmpty())
            page_ = page;
        ShowTitle();
    });
}

void HelpWindow::ShowTitle() {
    const QString pageTitle = Browser->documentTitle();
    setWindowTitle(pageTitle.isEmpty() ? uikit::ExtraText("HelpTitle")
                                       : uikit::ExtraText("HelpTitle") + ": " + pageTitle);
}

void HelpWindow::MoveIntoSight() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry().marginsRemoved(
        QMargins(kScreenMargin, kScreenMargin, kScreenMargin, kScreenMargin));
    // Before its first showing the window has no frame yet; its owner's is the same kind.
    QSize frame = frameGeometry().size() - size();
    if (frame.isNull() && owner)
        frame = owner->frameGeometry().size() - owner->size();
    QRect designed(pos(), size() + frame);
    // The first time in the middle of the screen; later where the user left it.
    if (!placed_)
        designed.moveCenter(area.center());
    const QRect placed = uikit::PlaceInSight(designed, minimumSize() + frame, area);
    resize(placed.size() - frame);
    move(placed.topLeft());
    placed_ = true;
}

void HelpWindow::ShowPage(const QString& page, const QString& language) {
    page_ = page;
    ApplyLanguage(language);
    if (!isVisible())
        MoveIntoSight();
    show();
    raise();
    activateWindow();
}

void HelpWindow::ApplyLanguage(const QString& language) {
    ShowTitle();
    if (page_.isEmpty())
        return;
    const QString file = HelpPageFile(helpFolder_, page_, language);
    if (file.isEmpty()) {
        Browser->setPlainText(uikit::ExtraText("HelpNotFound").replace("%1", page_ + ".html"));
        return ShowTitle();
    }
    Browser->setSource(QUrl::fromLocalFile(file));
}

}  // namespace vyk::shell
