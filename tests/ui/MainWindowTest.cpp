/*
 * Starts the main window in a temporary folder and checks how it picks, copies and shows language
 * files, which messages it gives, and how its layout and closing behave. Files written before the
 * start decide what the window finds; files changed after it show how a later choice copes.
 * ChooseLanguage goes through the copy in language.lng, which then supplies the texts. Message
 * boxes land in the scripted platform's lists, and after StartQuietly the tests count them from
 * zero.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "support/ProgramFixture.h"
#include "uikit/ExperimentWindow.h"

namespace vyk::test {
namespace {

const QString kGermanMessage = "Sprache: Deutsch, kein Sprachfile gefunden\n-> erzeuge deutsches Sprachfile";

// Keeps the order of the actions, so comparing the result checks the order of the menu as well as
// its texts.
QStringList Captions(const QList<QAction*>& items) {
    QStringList captions;
    for (const QAction* item : items)
        captions << item->text();
    return captions;
}

using MainWindowTest = ProgramFixture;

TEST_F(MainWindowTest, FirstStartInAnEmptyFolderWritesTheGermanFile) {
    Start();
    EXPECT_EQ(platform->informations, QStringList{kGermanMessage});
    EXPECT_TRUE(platform->errors.isEmpty());
    // The active file and the numbered German file must match byte for byte; the first is what
    // lookups read, the second is what the language menu offers.
    const QByteArray active = folder.Read("language.lng");
    EXPECT_EQ(folder.Read("0_De-de.lng"), active);
    EXPECT_TRUE(
        active.contains("FormCaption=Computersimulation: Irrfl\xFC"
                        "ge\r\n"));
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    EXPECT_EQ(Captions(main->menuBar()->actions()),
              (QStringList{"1.0", "1.1", "1.2", "1.3", "2.1", "2.2", "Info", "DE/en"}));
    EXPECT_EQ(Captions(main->LanguageMenu()->actions()), QStringList{"Deutsch"});
    EXPECT_FALSE(main->LanguageMenu()->icon().isNull());
    // An assertion that ends the test, because the next lines dereference the pointer.
    ASSERT_NE(main->ExperimentWindows().at(0), nullptr);
    EXPECT_EQ(main->ExperimentWindows().at(0)->windowTitle(), "1.0: 1D-Irrflug");
    EXPECT_FALSE(main->ExperimentWindows().at(0)->isVisible());
    EXPECT_FALSE(QFile::exists(folder.File("VYK.ini")));  // comes into being when a key is written
}

TEST_F(MainWindowTest, AboutBoxJoinsTheTextsAndTheVersion) {
    Start();
    main->miAboutClick();
    ASSERT_EQ(platform->informations.size(), 2);
    EXPECT_TRUE(platform->informations[1].startsWith("VYK: simulation of random walks\rVersion:2.1.1.1\r\r"));
}

TEST_F(MainWindowTest, UnknownStartLanguageFallsBackToGerman) {
    // ID 1 has no file in this folder, so two messages come in this order: the missing ID first,
    // then the creation of the German file.
    folder.Write("VYK.ini", "[f_main]\r\nlanguage=1\r\n");
    Start();
    EXPECT_EQ(platform->informations,
              (QStringList{"No language file with ID 1 found.\nDefault Languge (Deutsch) will be loaded.",
                           kGermanMessage}));
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
}

TEST_F(MainWindowTest, MalformedSettingsGiveTheDefaultLanguage) {
    // The length is given because the data holds a zero byte, at which a plain string would end: 2
    // + 9 + 12 + 10 + 15 + 2 = 50 bytes. The first section header lacks its bracket, so its
    // Language=1 must not count, and "zwei" is no number.
    folder.Write("VYK.ini",
                 QByteArray("\xff\xfe[F_Main\r\nLanguage=1\r\n[F_Main]\r\nLanguage=zwei\r\n\0\x01", 50));
    StartQuietly();
    EXPECT_TRUE(platform->informations.isEmpty());
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
}

TEST_F(MainWindowTest, SettingsThatCannotBeReadAreReportedOnceAndGiveTheDefaults) {
    // A folder under the name of the settings file exists but cannot be read as a file, which
    // holds for root too, unlike taking away permissions.
    QDir(folder.Path()).mkdir("VYK.ini");
    Start();
    EXPECT_EQ(platform->informations, QStringList{kGermanMessage});
    ASSERT_EQ(platform->errors.size(), 1);
    EXPECT_TRUE(platform->errors[0].contains("VYK.ini")) << platform->errors[0].toStdString();
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    EXPECT_TRUE(QFileInfo(folder.Path() + "/VYK.ini").isDir());
}

TEST_F(MainWindowTest, StartLanguageFromTheSettingsWithLowerCaseNames) {
    folder.Write("VYK.ini", "[F_Main]\r\nLanguage=2\r\n");
    folder.Write("0_De-de.lng", "[F_Main]\r\nLanguage=Deutsch\r\n");
    // Two files share ID 2. 2_b.lng is written first, so taking the first one created would give
    // the wrong title; 2_A.lng must win by its name.
    folder.Write("2_b.lng", "[f_main]\r\nlanguage=Second\r\nformcaption=from b\r\n");
    folder.Write("2_A.lng",
                 "[f_main]\r\nlanguage=First\r\nformcaption=from A\r\n[f10]\r\nformcaption=A 1.0\r\n");
    Start();
    EXPECT_TRUE(platform->informations.isEmpty());
    EXPECT_EQ(main->windowTitle(), "from A");
    EXPECT_EQ(main->ExperimentWindows().at(0)->windowTitle(), "A 1.0");
    // The order follows the file names 0_De-de, 2_A and 2_b, and both files with ID 2 stay on
    // offer.
    EXPECT_EQ(Captions(main->LanguageMenu()->actions()), (QStringList{"Deutsch", "First", "Second"}));
}

TEST_F(MainWindowTest, ChoosingALanguageReplacesTheActiveFileAndEveryText) {
    AddEnglishFile();
    StartQuietly();
    EXPECT_EQ(Captions(main->LanguageMenu()->actions()), (QStringList{"Deutsch", "English"}));
    ChooseLanguage("English");
    // The choice is stored as an unchanged copy of the chosen file.
    EXPECT_EQ(folder.Read("language.lng"), folder.Read("1_En-gb.lng"));
    EXPECT_EQ(main->windowTitle(), "Computer simulation: random walks");
    EXPECT_EQ(main->menuBar()->actions().at(6)->text(), "About");
    // Hidden windows change too; keys missing from the file keep the German texts.
    EXPECT_EQ(main->ExperimentWindows().at(0)->windowTitle(), "1.0: 1D random walk");
    EXPECT_EQ(main->menuBar()->actions().at(0)->text(), "1.0");
    // Going back must restore the German texts, also those that the English file had replaced.
    ChooseLanguage("Deutsch");
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    EXPECT_TRUE(platform->informations.isEmpty());
}

TEST_F(MainWindowTest, WindowIsWideEnoughForEveryMenuCaption) {
    // The literal is split after \xe7 because a hex escape swallows the hex digits that follow,
    // and the "a" of "ais" is one. Before an "r", \xe9 needs no split.
    folder.Write("2_Fr-fr.lng",
                 "[F_Main]\r\nLanguage=Fran\xe7"
                 "ais\r\nmi10=Exp\xe9rience 1.0\r\nmi11=Exp\xe9rience 1.1\r\n"
                 "mi12=Exp\xe9rience 1.2\r\nmi13=Exp\xe9rience 1.3\r\nmi21=Exp\xe9rience 2.1\r\n"
                 "mi22=Exp\xe9rience 2.2\r\nmiAbout=\xc0 propos\r\nmiLanguage=Langue / language\r\n");
    StartQuietly();
    main->show();
    const auto everyMenuShows = [this] {
        QMenuBar* bar = main->menuBar();
        // Qt's own name for the button that a menu bar shows when its items do not fit. A null
        // result counts as no overflow.
        const auto* overflow = bar->findChild<QWidget*>("qt_menubar_ext_button");
        if (overflow && overflow->isVisible())
            return false;
        for (QAction* item : bar->actions()) {
            const QRect place = bar->actionGeometry(item);
            // right() is the last pixel inside the rectangle: in a bar 300 wide an item may end at
            // 299, while 300 is already cut off. An item that was not laid out has an empty place.
            if (place.isEmpty() || place.right() >= bar->width())
                return false;
        }
        return true;
    };
    EXPECT_TRUE(everyMenuShows());
    ChooseLanguage("Fran\u00e7ais");
    EXPECT_EQ(main->menuBar()->actions().at(0)->text(), "Exp\u00e9rience 1.0");
    EXPECT_TRUE(everyMenuShows());
    // Makes sure that the resize to 300 below really asks for less than the present width.
    EXPECT_GT(main->width(), 300);
    // Narrower than the menu is not allowed.
    main->resize(300, main->height());
    EXPECT_TRUE(everyMenuShows());
}

TEST_F(MainWindowTest, TitlesAreTheTextsAlone) {
    StartQuietly();
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    QStringList titles;
    for (const uikit::ExperimentWindow* window : main->ExperimentWindows())
        if (window)
            titles << window->windowTitle();
    EXPECT_EQ(titles, (QStringList{"1.0: 1D-Irrflug", "1.1: Gaussverteilungen",
                                   "1.2: Mittlerer Fehler des Mittelwerts", "1.3: Variable Schrittweite",
                                   "2.1: 2D-Irrflug (Illustration)",
                                   "2.2: Einstein-Smoluchowski-Beziehung und Skalengesetz"}));
}

TEST_F(MainWindowTest, LanguageFileWithAByteOrderMarkIsListedAndChosen) {
    AddEnglishFile();
    // UTF-8 behind a byte order mark, where the other French file holds single-byte characters.
    // Both must yield a proper ç.
    const QByteArray french =
        "\xEF\xBB\xBF[F_Main]\r\nLanguage=Fran\xC3\xA7"
        "ais\r\nFormCaption=Simulation : marches al\xC3\xA9"
        "atoires\r\n";
    folder.Write("2_Fr-fr.lng", french);
    StartQuietly();
    EXPECT_EQ(Captions(main->LanguageMenu()->actions()), (QStringList{"Deutsch", "English", "Français"}));
    ChooseLanguage("Français");
    // The copy keeps the byte order mark, without which its encoding could no longer be told the
    // same way.
    EXPECT_EQ(folder.Read("language.lng"), french);
    EXPECT_EQ(main->windowTitle(), "Simulation : marches aléatoires");
    EXPECT_TRUE(platform->errors.isEmpty());
}

TEST_F(MainWindowTest, ChoiceWhoseCopyCannotBeWrittenIsReportedAndKeepsTheLanguage) {
    AddEnglishFile();
    StartQuietly();
    // The active file becomes a link into a folder that does not exist: it reads as missing,
    // and a copy over it cannot be written.
    QFile::remove(folder.File("language.lng"));
    QFile::link(folder.File("gone/language.lng"), folder.File("language.lng"));
    ChooseLanguage("English");
    ASSERT_EQ(platform->errors.size(), 1);
    // The message names the target of the link, not the link itself.
    EXPECT_TRUE(platform->errors[0].contains("gone/language.lng")) << platform->errors[0].toStdString();
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    // The failed copy must not have replaced the link with a file.
    EXPECT_TRUE(QFileInfo(folder.File("language.lng")).isSymLink());
}

TEST_F(MainWindowTest, ActiveLanguageFileThatCannotBeReadIsReportedOnceAndGermanServes) {
    AddEnglishFile();
    StartQuietly();
    QFile::remove(folder.File("language.lng"));
    QDir(folder.Path()).mkdir("language.lng");
    ChooseLanguage("English");
    // The copy cannot replace the folder, and the lookups cannot read it: one message each.
    ASSERT_EQ(platform->errors.size(), 2);
    // First comes the failed copy, then the failed read, which is reported once although many
    // texts are looked up.
    EXPECT_TRUE(platform->errors[0].contains("language.lng"));
    EXPECT_TRUE(platform->errors[1].startsWith("Die Datei")) << platform->errors[1].toStdString();
    EXPECT_TRUE(platform->errors[1].endsWith("kann nicht gelesen werden: Das ist ein Ordner"));
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    EXPECT_TRUE(QFileInfo(folder.File("language.lng")).isDir());
}

TEST_F(MainWindowTest, LanguageFileThatDisappearedFallsBackToGerman) {
    AddEnglishFile();
    StartQuietly();
    // Removed after the menu was built, so the English item can still be chosen but leads to no
    // file.
    QFile::remove(folder.File("1_En-gb.lng"));
    ChooseLanguage("English");
    EXPECT_EQ(platform->informations.size(), 1);
    EXPECT_TRUE(platform->informations[0].startsWith("No language file with ID 1 found."));
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
}

TEST_F(MainWindowTest, FolderWithoutWriteAccessStartsWithGermanTexts) {
    main = std::make_unique<shell::TF_Main>("/proc/");  // not writable, not even for root
    EXPECT_EQ(platform->informations, QStringList{kGermanMessage});
    // One message, although a first start in a writable folder leaves two language files.
    ASSERT_EQ(platform->errors.size(), 1);
    EXPECT_TRUE(platform->errors[0].contains("/proc/"));
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    EXPECT_EQ(main->ExperimentWindows().at(0)->windowTitle(), "1.0: 1D-Irrflug");
}

TEST_F(MainWindowTest, PictureStaysCentredWithHalvesToEven) {
    StartQuietly();
    main->show();
    auto* picture = main->centralWidget()->findChild<QLabel*>();
    // The window's size minus this is what the menu bar takes up. Adding it to the wanted client
    // size gives the outer size to ask for.
    const QSize client = main->centralWidget()->size();
    // Differences of 25 and 17 pixels: 12.5 and 8.5 round to 12 and 8.
    main->resize(main->size() + QSize(278 + 25, 164 + 17) - client);
    // Checked first, since a window held at its minimum width would make the positions below
    // meaningless.
    ASSERT_EQ(main->centralWidget()->size(), QSize(278 + 25, 164 + 17));
    // Rounding halves up would give 13 and 9 here; rounding them down would give 13 and 9 after
    // the next resize. It takes both checks to pin down halves to even.
    EXPECT_EQ(picture->pos(), QPoint(12, 8));
    main->resize(main->size() + QSize(2, 2));  // 13.5 and 9.5 round to 14 and 10
    EXPECT_EQ(picture->pos(), QPoint(14, 10));
}

TEST_F(MainWindowTest, MenuShowsTheExperimentWindow) {
    StartQuietly();
    main->menuBar()->actions().at(0)->trigger();
    EXPECT_TRUE(main->ExperimentWindows().at(0)->isVisible());
    main->menuBar()->actions().at(1)->trigger();  // a window not built yet shows nothing
}

TEST_F(MainWindowTest, ClosingDeletesTheTempFileOnlyWhenFlagged) {
    // The program starts anew for either value, and the file is written after the start, so that
    // closing is what decides its fate.
    for (bool flagged : {false, true}) {
        StartQuietly();
        folder.Write("~VYKtmp.dat", "data");
        main->DeleteTempFile = flagged;
        main->close();
        EXPECT_EQ(QFile::exists(folder.File("~VYKtmp.dat")), !flagged);
        // Closing also lets go of the language file: a lookup then returns this text and not the
        // default "x".
        EXPECT_EQ(main->ReadLangString("F10", "LabelSum", "x"), "### error - no ini file assigned ###");
    }
}

}  // namespace
}  // namespace vyk::test
