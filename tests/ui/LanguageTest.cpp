// One language throughout: Qt's own buttons, the file dialogs, the program's own messages, and
// the first start in the desktop's language.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "core/Errors.h"
#include "core/Files.h"
#include "scaling/TF_22.h"
#include "support/ModalDialogs.h"
#include "support/ProgramFixture.h"
#include "support/Window22Driver.h"
#include "uikit/Platform.h"

namespace vyk::test {
namespace {

// The two helpers read texts that no window of the program holds: the captions Qt gives its own
// buttons, and the message of an exception from core. Both show the language active at the moment
// of the call, so the tests call them again after each start or change of language.
class LanguageTest : public ProgramFixture {
  protected:
    // The captions of the Yes and No buttons of a real question box.
    static QStringList YesNoCaptions() {
        QStringList captions;
        // Set up before the question is asked, because AskYesNo does not return until the box is
        // answered. The captions are read before the click, which ends the box.
        AnswerNextDialog<QMessageBox>([&](QMessageBox& box) {
            captions << box.button(QMessageBox::Yes)->text() << box.button(QMessageBox::No)->text();
            box.button(QMessageBox::No)->click();
        });
        // A real QtPlatform is used here, not the fixture's scripted one, so that a real box with
        // Qt's buttons appears. The click on No must come back as false.
        EXPECT_FALSE(uikit::QtPlatform().AskYesNo(nullptr, "?"));
        return captions;
    }
    static std::string WriteError() {
        try {
            core::WriteFileAtomically("/nonexistent-folder/f.dat", "x");
        } catch (const core::IoError& error) {
            return error.what();
        }
        // Reached only when nothing was thrown; the word matches none of the expected messages, so
        // the calling test fails with a readable difference.
        return "written";
    }
};

TEST_F(LanguageTest, MessageBoxButtonsAndFileErrorsFollowTheActiveLanguage) {
    AddShippedEnglishFile();
    StartQuietly();
    EXPECT_EQ(YesNoCaptions(), (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(WriteError(),
              "Die Datei \"/nonexistent-folder/f.dat\" kann nicht geschrieben werden: "
              "Datei oder Ordner nicht vorhanden");
    ChooseLanguage("English");
    EXPECT_EQ(YesNoCaptions(), (QStringList{"&Yes", "&No"}));
    EXPECT_EQ(WriteError(), "Cannot write file \"/nonexistent-folder/f.dat\": No such file or directory");
    // Going back to German shows that the English button texts do not stick once they have been
    // loaded.
    ChooseLanguage("Deutsch");
    EXPECT_EQ(YesNoCaptions(), (QStringList{"&Ja", "&Nein"}));
}

TEST_F(LanguageTest, ALanguageWithoutQtTranslationKeepsQtsEnglishWithoutAMessage) {
    AddShippedEnglishFile();
    // A language file with nothing but its name, the one chosen below.
    folder.Write("2_Xx-xx.lng", "[F_Main]\r\nLanguage=Xish\r\n");
    StartQuietly();
    ChooseLanguage("Xish");
    // Qt's source texts are English, so these captions appear when no translation replaces them.
    EXPECT_EQ(YesNoCaptions(), (QStringList{"&Yes", "&No"}));
    EXPECT_TRUE(platform->errors.isEmpty());
    EXPECT_EQ(platform->informations, QStringList{});
}

TEST_F(LanguageTest, FileDialogsTakeTitleAndFilterFromTheLanguage) {
    AddShippedEnglishFile();
    StartQuietly();
    for (const auto& [language, title, filter] :
         {std::tuple{"Deutsch", "Daten laden", "Daten (*.dat)"}, {"English", "Load Data", "Data (*.dat)"}}) {
        SCOPED_TRACE(language);
        ChooseLanguage(language);
        scaling::F_22->ShowAndRaise();
        QTest::mouseClick(Window22().LoadButton(), Qt::LeftButton);  // the scripted dialog cancels
        // Stops the test here if no dialog was asked for, since back() on an empty list is
        // undefined. The list grows over both rounds, and back() takes the newest request.
        ASSERT_FALSE(platform->fileDialogs.empty());
        EXPECT_EQ(platform->fileDialogs.back().title, title);
        EXPECT_EQ(platform->fileDialogs.back().filter, filter);
    }
}

TEST_F(LanguageTest, FirstStartOnAnEnglishDesktopIsEnglishAndStaysSo) {
    AddShippedEnglishFile();
    // Set before Start, which picks the first language from it. The country differs from that of
    // the shipped en-gb file, yet English is still expected: the language decides.
    desktop = QLocale(QLocale::English, QLocale::UnitedStates);
    Start();
    EXPECT_EQ(
        platform->informations,
        QStringList{"VYK starts for the first time in this folder and uses the language of the desktop, "
                    "English. It keeps its settings and language files here; choose another language "
                    "in the EN/de menu."});
    EXPECT_EQ(main->windowTitle(), "Computer simulation: random walks");
    // The active language file has the same content as the English one, and the German file is
    // written as well.
    EXPECT_EQ(folder.Read("language.lng"), folder.Read("1_En-gb.lng"));
    EXPECT_TRUE(folder.Read("0_De-de.lng").contains("Language=Deutsch"));
    EXPECT_EQ(YesNoCaptions(), (QStringList{"&Yes", "&No"}));
    // Ends the program but keeps its folder, so the next Start is no longer a first one. The
    // greeting is cleared so that the check after it sees only new messages.
    main.reset();
    platform->informations.clear();
    Start();
    EXPECT_TRUE(platform->informations.isEmpty());
    EXPECT_EQ(main->windowTitle(), "Computer simulation: random walks");
    ChooseLanguage("Deutsch");
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    // The language chosen in the menu, not the desktop's, is the language of the next start.
    main.reset();
    Start();
    EXPECT_TRUE(platform->informations.isEmpty());
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    EXPECT_EQ(YesNoCaptions(), (QStringList{"&Ja", "&Nein"}));
}

TEST_F(LanguageTest, ALanguageChosenInTheMenuIsKeptOverARestart) {
    AddShippedEnglishFile();
    StartQuietly();
    // Without a choice in the menu no language is stored; the choice below adds the entry, whose
    // number matches the start of the file name: 1 for 1_En-gb.lng, 0 for 0_De-de.lng.
    EXPECT_FALSE(folder.Read("VYK.ini").contains("Language"));
    ChooseLanguage("English");
    EXPECT_TRUE(folder.Read("VYK.ini").contains("Language=1"));
    // The second round starts from what the first left in the folder, so a start that lost the
    // stored choice would show up there.
    for (int start = 0; start < 2; ++start) {
        main.reset();
        Start();
        EXPECT_TRUE(platform->informations.isEmpty());
        EXPECT_EQ(main->windowTitle(), "Computer simulation: random walks");
        EXPECT_EQ(main->ActiveLanguage(), "en");
        EXPECT_EQ(WriteError(), "Cannot write file \"/nonexistent-folder/f.dat\": No such file or directory");
    }
    ChooseLanguage("Deutsch");
    main.reset();
    Start();
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    EXPECT_EQ(main->ActiveLanguage(), "de");
    EXPECT_TRUE(folder.Read("VYK.ini").contains("Language=0"));
}

TEST_F(LanguageTest, FirstStartOnADesktopWithoutItsLanguageFileIsGermanAsDesigned) {
    AddShippedEnglishFile();
    // No French file is in the folder, and German is expected although the English file is there.
    desktop = QLocale(QLocale::French, QLocale::France);
    Start();
    EXPECT_EQ(platform->informations,
              QStringList{"Sprache: Deutsch, kein Sprachfile gefunden\n-> erzeuge deutsches Sprachfile"});
    EXPECT_EQ(main->windowTitle(), "Computersimulation: Irrflüge");
    // The fallback is not recorded as a choice of the user.
    EXPECT_FALSE(folder.Read("VYK.ini").contains("Language"));
    EXPECT_EQ(YesNoCaptions(), (QStringList{"&Ja", "&Nein"}));
}

}  // namespace
}  // namespace vyk::test
