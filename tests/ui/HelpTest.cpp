#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <algorithm>

#include "chart/ChartInteraction.h"
#include "chart/ChartPane.h"
#include "shell/HelpWindow.h"
#include "support/ProgramFixture.h"
#include "uikit/ExperimentWindow.h"

namespace vyk::test {
namespace {

// The pages that F1 shows, in the order of the windows: the main window, then 1.0 ... 2.2.
const QStringList kWindowPages{"index",    "window10", "window11", "window12",
                               "window13", "window21", "window22"};
// Every page: those of the windows and the one of the batch mode.
const QStringList kPages = kWindowPages + QStringList{"batch"};

class HelpTest : public ProgramFixture {
  protected:
    void SetUp() override {
        AddShippedEnglishFile();
        StartQuietly();
    }
    // The main window and each experiment window with the page F1 shows for it.
    std::vector<std::pair<QWidget*, QString>> WindowsAndPages() const {
        std::vector<std::pair<QWidget*, QString>> windows{{main.get(), kWindowPages[0]}};
        for (size_t i = 0; i < main->ExperimentWindows().size(); ++i)
            windows.emplace_back(main->ExperimentWindows()[i], kWindowPages[static_cast<qsizetype>(i) + 1]);
        return windows;
    }
    // Presses F1 in the window and returns the file the help window shows.
    QString PressF1(QWidget* window) const {
        window->show();
        // The offscreen platform activates windows late; the key goes to the window in front.
        QApplication::setActiveWindow(window);
        EXPECT_EQ(QApplication::activeWindow(), window);
        QTest::keyClick(window, Qt::Key_F1);
        shell::HelpWindow* help = main->Help();
        if (!help || !help->isVisible())
            return {};
        return help->Browser->source().toLocalFile();
    }
};

TEST_F(HelpTest, F1ShowsThePageOfEachWindowInTheActiveLanguage) {
    for (const auto& [language, folderName, title] :
         {std::tuple{"Deutsch", "de", "Hilfe"}, {"English", "en", "Help"}}) {
        SCOPED_TRACE(language);
        ChooseLanguage(language);
        for (const auto& [window, page] : WindowsAndPages()) {
            SCOPED_TRACE(page.toStdString());
            const QString file = PressF1(window);
            EXPECT_TRUE(file.endsWith(QString("/help/%1/%2.html").arg(folderName, page)))
                << page.toStdString() << ": " << file.toStdString();
            EXPECT_TRUE(main->Help()->windowTitle().startsWith(title))
                << main->Help()->windowTitle().toStdString();
            EXPECT_GT(main->Help()->Browser->toPlainText().size(), 1000) << page.toStdString();
        }
    }
}

// A chart's pane and a maximised chart are windows of their own: F1 there shows the page of
// the window the chart belongs to.
TEST_F(HelpTest, F1InAChartShowsThePageOfItsWindow) {
    for (const size_t i : {0, 1, 2, 3, 5}) {
        uikit::ExperimentWindow* window = main->ExperimentWindows()[i];
        const QString page = kWindowPages[static_cast<qsizetype>(i) + 1];
        window->ShowAndRaise();
        auto* interaction = window->findChild<chart::ChartInteraction*>();
        ASSERT_NE(interaction, nullptr) << page.toStdString();
        std::vector<std::pair<const char*, QWidget*>> chartWindows;
        // Windows 1.0 to 1.3 draw in a pane of their own; 2.2 draws in itself.
        if (auto* pane =
                dynamic_cast<chart::ChartPane*>(static_cast<QWidget*>(interaction->parent())->window())) {
            pane->SetOpen(true);
            chartWindows.emplace_back("pane", pane);
        }
        interaction->Maximize();
        chartWindows.emplace_back("maximised", interaction->MaximizedView());
        for (const auto& [kind, chartWindow] : chartWindows) {
            SCOPED_TRACE(kind);
            if (main->Help())
                main->Help()->close();
            EXPECT_TRUE(PressF1(chartWindow).endsWith("/de/" + page + ".html"))
                << page.toStdString() << ", " << kind;
        }
        interaction->MaximizedView()->close();
        window->close();
    }
}

TEST_F(HelpTest, EscapeAndCtrlWCloseTheHelpWindow) {
    for (const auto& [name, key, modifiers] : {std::tuple{"Esc", Qt::Key_Escape, Qt::KeyboardModifiers()},
                                               {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(PressF1(main.get()).isEmpty());
        shell::HelpWindow* help = main->Help();
        QApplication::setActiveWindow(help);
        QTest::keyClick(help->Browser, key, modifiers);
        EXPECT_FALSE(help->isVisible()) << name;
    }
}

TEST_F(HelpTest, AChangeOfLanguageShowsThePageAnewAndLinksLeadToTheOtherPages) {
    PressF1(main->ExperimentWindows()[1]);
    QTextBrowser* browser = main->Help()->Browser;
    browser->setSource(browser->source().resolved(QUrl("window12.html")));  // as a click on its link does
    EXPECT_TRUE(browser->source().toLocalFile().endsWith("/de/window12.html"))
        << browser->source().toString().toStdString();
    ChooseLanguage("English");
    EXPECT_TRUE(browser->source().toLocalFile().endsWith("/en/window12.html"))
        << browser->source().toString().toStdString();
    // Every page links to every other page.
    for (const QString& page : kPages) {
        browser->setSource(browser->source().resolved(QUrl(page + ".html")));
        const QString html = browser->document()->toHtml();
        for (const QString& other : kPages)
            if (other != page) {
                EXPECT_TRUE(html.contains(other + ".html"))
                    << page.toStdString() << " lacks " << other.toStdString();
            }
    }
}

TEST_F(HelpTest, EveryPageIsThereInBothLanguagesAndEveryLinkLeadsToAPage) {
    const QDir folder(shell::HelpFolder());
    // The file of a link; a place within the page after "#" is left aside.
    static const QRegularExpression link(R"(href="([^"#]+))");
    for (const QString language : {"de", "en"}) {
        for (const QString& page : kPages) {
            QFile file(folder.filePath(language + '/' + page + ".html"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QString html = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
                const QString target = match.captured(1);
                if (target.contains(':'))  // a page on the web
                    continue;
                EXPECT_TRUE(QFileInfo(folder.filePath(language + '/' + target)).isFile())
                    << language.toStdString() << '/' << page.toStdString() << " links to "
                    << target.toStdString();
            }
        }
    }
}

// A link to a place in a page ("window22.html#models", "#models") leads to a place that the page
// marks, and both languages mark the same places, so that a link written once serves both.
TEST_F(HelpTest, EveryLinkToAPlaceFindsItAndBothLanguagesMarkTheSamePlaces) {
    const QDir folder(shell::HelpFolder());
    static const QRegularExpression mark(R"re(<a name="([^"]+)")re");
    static const QRegularExpression placeLink(R"re(href="([^":]*)#([^"]+)")re");
    const auto read = [&](const QString& language, const QString& page) {
        QFile file(folder.filePath(language + '/' + page + ".html"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        return QString::fromUtf8(file.readAll());
    };
    const auto marks = [](const QString& html) {
        QStringList names;
        for (const QRegularExpressionMatch& match : mark.globalMatch(html))
            names << match.captured(1);
        return names;
    };
    for (const QString& page : kPages)
        EXPECT_EQ(marks(read("de", page)).join(' ').toStdString(),
                  marks(read("en", page)).join(' ').toStdString())
            << page.toStdString();
    for (const QString language : {"de", "en"})
        for (const QString& page : kPages)
            for (const QRegularExpressionMatch& match : placeLink.globalMatch(read(language, page))) {
                const QString target = match.captured(1).isEmpty() ? page + ".html" : match.captured(1);
                EXPECT_TRUE(marks(read(language, target.chopped(5))).contains(match.captured(2)))
                    << language.toStdString() << '/' << page.toStdString() << " links to "
                    << match.captured(0).toStdString();
            }
}

// Every page has the bar of all pages at its top and its bottom, the page itself in bold, in the
// one look of the help pages.
TEST_F(HelpTest, EveryPageHasTheNavigationBarAtTopAndBottomInTheLookOfTheHelp) {
    PressF1(main.get());
    QTextBrowser* browser = main->Help()->Browser;
    for (const auto& [language, bar] :
         {std::pair{"de", u8"Übersicht · 1.0 · 1.1 · 1.2 · 1.3 · 2.1 · 2.2 · Stapelbetrieb"},
          {"en", u8"Overview · 1.0 · 1.1 · 1.2 · 1.3 · 2.1 · 2.2 · Batch mode"}}) {
        const QStringList names = QString::fromUtf8(reinterpret_cast<const char*>(bar)).split(u8" · ");
        for (qsizetype i = 0; i < kPages.size(); ++i) {
            const std::string where = std::string(language) + '/' + kPages[i].toStdString();
            browser->setSource(
                QUrl::fromLocalFile(shell::HelpFolder() + '/' + language + '/' + kPages[i] + ".html"));
            for (const QTextBlock& block :
                 {browser->document()->firstBlock(), browser->document()->lastBlock()}) {
                EXPECT_EQ(block.text().trimmed().toStdString(), names.join(u8" · ").toStdString()) << where;
                EXPECT_EQ(block.blockFormat().background().color(), QColor("#eeeeee")) << where;
                QStringList links;
                QString bold;
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    const QTextCharFormat format = fragment.fragment().charFormat();
                    if (format.isAnchor())
                        links << format.anchorHref();
                    else if (format.fontWeight() == QFont::Bold)
                        bold += fragment.fragment().text();
                }
                EXPECT_EQ(bold.toStdString(), names[i].toStdString()) << where;
                QStringList others = kPages;
                others.removeAt(i);
                EXPECT_EQ(links, others.replaceInStrings(QRegularExpression("$"), ".html")) << where;
            }
        }
    }
}

// Also run at the projector scales (see the test list), where the designed size is taller than
// the screen.
TEST_F(HelpTest, TheWindowFitsTheScreen) {
    PressF1(main->ExperimentWindows()[5]);
    shell::HelpWindow* help = main->Help();
    const QRect available = help->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(help->frameGeometry()));
    // The designed size where the screen has room for it, else most of the room there is.
    EXPECT_GE(help->width(), std::min(640, available.width() * 3 / 4)) << help->width();
    EXPECT_GE(help->height(), std::min(600, available.height() * 3 / 4)) << help->height();
    // Closed after the user moved it out of sight, it opens on the screen again.
    help->close();
    help->move(available.bottomRight() - QPoint(10, 10));
    PressF1(main.get());
    EXPECT_TRUE(available.contains(help->frameGeometry()));
}

TEST_F(HelpTest, ALanguageWithoutPagesShowsTheEnglishOnes) {
    const QString folder = shell::HelpFolder();
    EXPECT_EQ(shell::HelpPageFile(folder, "window22", "fr"), folder + "/en/window22.html");
    EXPECT_EQ(shell::HelpPageFile(folder, "window22", "de"), folder + "/de/window22.html");
    EXPECT_EQ(shell::HelpPageFile(folder, "nothing", "de"), QString());
}

}  // namespace
}  // namespace vyk::test
