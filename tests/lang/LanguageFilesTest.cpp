/*
 * Exercises the choice, writing and reading of language files in a temporary folder of the test's
 * own. A file named by an ID, such as 1_en.lng, is copied to language.lng when selected, and
 * lookups read that active copy; German is the fallback and is written when its file does not
 * exist. Lookups need Open, a selection or a written default file first. The existence of
 * language.lng marks a program that has started before, which decides whether the desktop's
 * language still counts. StartLanguageFile answers the same question of choice without writing.
 */
#include "lang/LanguageFiles.h"

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/GermanTexts.h"
#include "core/TempDir.h"
#include "core/TextEncoding.h"

namespace vyk::lang {
namespace {

// Announced when German is selected and its file has to be created. The tests compare the whole
// text, line break included.
const char* const kGermanMessage =
    "Sprache: Deutsch, kein Sprachfile gefunden\n-> erzeuge deutsches Sprachfile";

// Stores the messages in place of showing them, so that tests can check their number and wording.
struct RecordedMessages : LanguageFiles::Messages {
    std::vector<std::string> informations, errors;
    void Information(const std::string& text) override { informations.push_back(text); }
    void Error(const std::string& text) override { errors.push_back(text); }
};

class LanguageFilesTest : public testing::Test {
  protected:
    // The order of these members matters: languages is built from dir and messages, so both must
    // be declared before it. googletest makes a new fixture for each test, so no files carry over.
    test::TempDir dir;
    RecordedMessages messages;
    LanguageFiles languages{dir.Path(), messages};
};

TEST_F(LanguageFilesTest, FirstSelectionWritesTheGermanFileInWindows1252) {
    // SelectLanguage takes the ID by reference and changes it when it has to fall back, so a
    // variable is needed here.
    int32_t id = 0;
    languages.SelectLanguage(id);
    EXPECT_EQ(messages.informations, std::vector<std::string>{kGermanMessage});
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(id, 0);
    const std::string active = dir.Read("language.lng");
    EXPECT_EQ(dir.Read("0_De-de.lng"), active);
    // \xFC is the single Windows-1252 byte of ü. Standing alone it is not valid UTF-8, which the
    // check further down uses to prove the encoding.
    EXPECT_NE(active.find("FormCaption=Computersimulation: Irrfl\xFCge\r\n"), std::string::npos);
    EXPECT_NE(active.find("LabelRe2=R\xB2\r\n"), std::string::npos);
    EXPECT_FALSE(core::IsValidUtf8(active));
    // Searching backwards from position 0 can match at the very start alone, so this tests the
    // beginning of the file.
    EXPECT_EQ(active.rfind("[F_Main]\r\nLanguage=Deutsch\r\n", 0), 0u);
    // The lookup works without a call of Open, because the selection has already opened the active
    // file.
    EXPECT_EQ(languages.ReadLangString("F10", "LabelSum", "x"), "Summe (= R)");
}

// The file holds every key of every section with its value, escapes as they stand.
TEST_F(LanguageFilesTest, GermanFileHoldsEverySection) {
    languages.WriteDefaultLanguageFile();
    const core::IniFile file(dir / "0_De-de.lng");
    for (const core::LangSection& section : core::GermanSections())
        for (const core::LangText& text : section.texts) {
            std::string stored(text.FileValue());
            // Values read from the file come back without blanks at their end, so the expected
            // text loses them too.
            while (!stored.empty() && stored.back() == ' ')
                stored.pop_back();
            EXPECT_EQ(file.ReadString(section.name, text.key, "<missing>"), stored)
                << section.name << " " << text.key;
        }
    EXPECT_EQ(file.ReadString("F22", "CopyTxt[0]", ""), "lamda");
    // Read directly, the value still holds the backslash and letter of its escapes; decoding
    // belongs to ReadLangString.
    EXPECT_EQ(file.ReadString("F22", "Msg01", ""),
              "Keine Daten vorhanden. Erzeugen Sie zuerst\\n\\rmit \"Start\" neue Daten.");
    // Read back through the lookup, the escapes become line breaks.
    EXPECT_EQ(languages.ReadLangString("F_Main", "Msg01", ""), "VYK: simulation of random walks\rVersion:");
    EXPECT_EQ(languages.ReadLangString("F_Main", "Msg02", "").substr(0, 2), "\r\r");
}

// The design's sections keep their bytes, whatever later features add to theirs, which follows last.
TEST_F(LanguageFilesTest, GermanFileKeepsTheDesignsBytesAndPutsLaterTextsAfterThem) {
    languages.WriteDefaultLanguageFile();
    const std::string file = dir.Read("0_De-de.lng");
    const std::string design = core::ReadFileBytes(VYK_GERMAN_DESIGN_FILE).value_or("<missing>");
    // Must stop the test if the file is shorter, because substr throws when it starts beyond the
    // end.
    ASSERT_GE(file.size(), design.size());
    EXPECT_EQ(file.substr(0, design.size()), design);
    EXPECT_EQ(file.substr(design.size(), 10), "[Extras]\r\n");
    // The search starts at the [Extras] heading itself, which has no line break before it within
    // that range, so a hit would mean a further section behind it.
    EXPECT_EQ(file.find("\r\n[", design.size()), std::string::npos);
}

TEST_F(LanguageFilesTest, AnOwnTranslationWithoutTheTextsOfLaterFeaturesFallsBackToGerman) {
    // The own file has two keys and no [Extras] section. A missing key yields the default the
    // caller passes, so the German text comes from GermanDefault and not from a second file.
    dir.Write("2_Own.lng", "[F_Main]\r\nLanguage=Own\r\n[F10]\r\nLabelSum=Sum\r\n");
    int32_t id = 2;
    languages.SelectLanguage(id);
    ASSERT_EQ(id, 2);
    languages.Open();
    EXPECT_EQ(languages.ReadLangString("F10", "LabelSum", "x"), "Sum");
    EXPECT_EQ(languages.ReadLangString("Extras", "ChartButton", core::GermanDefault("Extras", "ChartButton")),
              "Diagramm");
    // Escapes of the German default are decoded as those of a file.
    EXPECT_EQ(languages.ReadLangString("Extras", "ChartBand", core::GermanDefault("Extras", "ChartBand")),
              "\xC2\xB1\xE2\x88\x9An");
}

// Writing updates an existing file key by key: LabelSum is replaced, while the unknown key Extra
// survives.
TEST_F(LanguageFilesTest, WritingKeepsKeysItDoesNotWrite) {
    dir.Write("language.lng", "[F10]\r\nExtra=kept\r\nLabelSum=old\r\n");
    languages.WriteDefaultLanguageFile();
    const core::IniFile file(dir / "language.lng");
    EXPECT_EQ(file.ReadString("F10", "Extra", ""), "kept");
    EXPECT_EQ(file.ReadString("F10", "LabelSum", ""), "Summe (= R)");
}

// Neither ID has a file, so both rounds end at ID 0. In the first round the German file is missing
// as well and gets written; in the second it exists, which leaves the one message about the ID.
TEST_F(LanguageFilesTest, MissingIdFallsBackToGerman) {
    for (int32_t wanted : {1, -1}) {
        messages.informations.clear();
        int32_t id = wanted;
        languages.SelectLanguage(id);
        EXPECT_EQ(id, 0);
        // Guards the access to element 0 below.
        ASSERT_GE(messages.informations.size(), 1u);
        EXPECT_EQ(messages.informations[0], "No language file with ID " + std::to_string(wanted) +
                                                " found.\nDefault Languge (Deutsch) will be loaded.");
    }
    // German was written at the first fall-back only.
    EXPECT_EQ(messages.informations.size(), 1u);
}

// Two files share ID 1, and 1_A.lng sorts before 1_b.lng. The folder 1_0.lng would sort before
// both and be taken if folders counted. Section and key match whatever their case, as [f10] and
// labelsum show.
TEST_F(LanguageFilesTest, SelectionCopiesTheFirstFileInUpperCaseOrderAndReadsSeeIt) {
    // Opened before any language file exists: the later selections must reach the lookups without
    // opening again.
    languages.Open();
    dir.Write("0_De-de.lng", "[F10]\nLabelSum=Summe\n");
    dir.Write("1_b.lng", "[F10]\nLabelSum=from b\n");
    dir.Write("1_A.lng", "[f10]\nlabelsum=from A\n");
    std::filesystem::create_directory(dir / "1_0.lng");  // folders do not count
    int32_t id = 0;
    languages.SelectLanguage(id);
    EXPECT_EQ(languages.ReadLangString("F10", "LabelSum", "x"), "Summe");
    id = 1;
    languages.SelectLanguage(id);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(languages.ReadLangString("F10", "LabelSum", "x"), "from A");
    EXPECT_TRUE(messages.informations.empty());
}

// Without an open file the lookup returns a fixed error text and ignores the default. After Open
// the default is returned even though the folder holds no file, with its trailing blank removed.
TEST_F(LanguageFilesTest, LookupWithoutAnOpenFileSaysSo) {
    EXPECT_EQ(languages.ReadLangString("F10", "LabelSum", "x"), "### error - no ini file assigned ###");
    languages.Open();
    EXPECT_EQ(languages.ReadLangString("F10", "LabelSum", "x "), "x");
}

TEST_F(LanguageFilesTest, ScanListsLanguagesButNotTheActiveCopy) {
    dir.Write("0_De-de.lng", "[F_Main]\nLanguage=Deutsch\n");
    dir.Write("1_en.lng", "[F_Main]\nLanguage=English\n");
    // The literal is split because the a of "ais" is a hexadecimal digit and would be read as part
    // of the \xE7 escape.
    dir.Write("2_fr.lng",
              "[F_Main]\nLanguage=Fran\xE7"
              "ais\n");
    dir.Write("language.lng", "[F_Main]\nLanguage=Active\n");
    dir.Write("x_bad.lng", "[F_Main]\nLanguage=Bad\n");
    // The names leave out German, while LangFileNames lists its file first, so the two lists are
    // shifted by one. Menu items follow the file list: item 2 is 2_fr.lng, whose name is at index
    // 1 here. The ç arrives converted to UTF-8.
    EXPECT_EQ(languages.ScanLanguageFiles(), (std::vector<std::string>{"English", "Français", "Bad"}));
    EXPECT_EQ(languages.LangFileNames(),
              (std::vector<std::string>{"0_De-de.lng", "1_en.lng", "2_fr.lng", "x_bad.lng"}));
    EXPECT_EQ(languages.IdOfMenuItem(0), 0);
    EXPECT_EQ(languages.IdOfMenuItem(2), 2);
    EXPECT_EQ(languages.IdOfMenuItem(3), std::nullopt);  // no whole number before "_"
    EXPECT_EQ(languages.IdOfMenuItem(4), std::nullopt);  // no file for the item
}

TEST(LanguageFilesNamesTest, LanguageOfAFileComesFromItsName) {
    // The language is the two or three letters after the underscore, in lower case: 3_Ast-es.lng
    // gives ast. A longer word, a digit among the letters or a name without an underscore gives
    // none.
    const std::pair<const char*, const char*> cases[] = {
        {"0_De-de.lng", "de"},  {"1_En-gb.lng", "en"}, {"2_fr.lng", "fr"},   {"3_Ast-es.lng", "ast"},
        {"4_Francais.lng", ""}, {"5_e1.lng", ""},      {"language.lng", ""}, {"6_.lng", ""},
    };
    for (const auto& [name, language] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LanguageFiles::LanguageOfFileName(name), language) << name;
    }
}

// The first start on a desktop of another language than German.
class DesktopLanguageTest : public LanguageFilesTest {
  protected:
    // Leaves out language.lng and the German file on purpose, as their absence is what makes this
    // a first start.
    void SetUp() override {
        dir.Write("1_En-gb.lng", kEnglish);
        dir.Write("2_Fr-fr.lng",
                  "[F_Main]\nLanguage=Fran\xE7"
                  "ais\n");
    }
    // The doubled backslash puts the escape \n into the file as two characters; the message shown
    // has a real line break.
    static constexpr const char* kEnglish =
        "[F_Main]\nLanguage=English\n[Extras]\nDialogFirstStart=Language: English\\n-> German file too\n";
    int32_t id = 0;
};

TEST_F(DesktopLanguageTest, ShippedLanguageOfTheDesktopIsTakenWithItsOwnMessage) {
    // The selection sets the ID, copies the file byte for byte to language.lng and writes the
    // German file beside it.
    ASSERT_TRUE(languages.SelectDesktopLanguage("en", id));
    EXPECT_EQ(id, 1);
    EXPECT_EQ(messages.informations, std::vector<std::string>{"Language: English\n-> German file too"});
    EXPECT_EQ(dir.Read("language.lng"), kEnglish);
    EXPECT_NE(dir.Read("0_De-de.lng").find("Language=Deutsch"), std::string::npos);
    EXPECT_EQ(languages.ActiveLanguage(), "en");
    // A file without its own message shows the built-in one.
    test::TempDir other;
    other.Write("2_Fr-fr.lng",
                "[F_Main]\nLanguage=Fran\xE7"
                "ais\n");
    // A folder of its own is needed, because dir now has a language.lng and no longer counts as a
    // first start.
    RecordedMessages french;
    LanguageFiles frenchFiles(other.Path(), french);
    ASSERT_TRUE(frenchFiles.SelectDesktopLanguage("fr", id));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(french.informations.size(), 1u);
    EXPECT_EQ(frenchFiles.ActiveLanguage(), "fr");
}

TEST_F(DesktopLanguageTest, OtherwiseNothingIsDoneAndGermanFollowsAsDesigned) {
    // No file for Italian, no German file in the folder, and two values that name no language:
    // each returns false and leaves language.lng uncreated, so the normal selection can follow.
    for (const char* language : {"it", "de", "", "C"}) {
        EXPECT_FALSE(languages.SelectDesktopLanguage(language, id)) << language;
        EXPECT_EQ(dir.Read("language.lng"), "<missing>");
    }
    // A program that has started before keeps its language.
    dir.Write("language.lng", "[F_Main]\nLanguage=Deutsch\n");
    // English is available and was accepted on a first start above; the existing language.lng
    // alone makes the difference.
    EXPECT_FALSE(languages.SelectDesktopLanguage("en", id));
    EXPECT_TRUE(messages.informations.empty());
    EXPECT_EQ(languages.ActiveLanguage(), "de");
}

// A selection normally creates two files, 0_De-de.lng and language.lng, yet the failure is
// reported once. Lookups go on with the caller's default, so the program stays usable.
TEST(LanguageFilesUnwritableTest, FolderWithoutWriteAccessGivesOneErrorNamingIt) {
    RecordedMessages messages;
    LanguageFiles languages("/proc/", messages);  // not writable, not even for root
    int32_t id = 0;
    languages.SelectLanguage(id);
    EXPECT_EQ(messages.informations, std::vector<std::string>{kGermanMessage});
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("/proc/"), std::string::npos);
    EXPECT_EQ(languages.ReadLangString("F10", "LabelSum", "Summe (= R)"), "Summe (= R)");
}

// The language that the batch mode takes: the one the next start of the windows selects, found
// without a file written or a message shown.
TEST(StartLanguageFileTest, FollowsTheSettingsThenAFirstStartsDesktopThenGerman) {
    test::TempDir dir;
    // Reduces the result to a file name; no file at all means the built-in German texts.
    const auto start = [&](std::string_view desktop) {
        const std::optional<std::filesystem::path> file = StartLanguageFile(dir.Path(), desktop);
        return file ? file->filename().string() : std::string("<built-in>");
    };
    const auto listing = [&] { return core::ListFolder(dir.Path(), "*", false); };
    EXPECT_EQ(start("en"), "<built-in>");
    dir.Write("1_En-gb.lng", "[F_Main]\nLanguage=English\n");
    dir.Write("2_Fr-fr.lng", "[F_Main]\nLanguage=Francais\n");
    // Taken before the remaining files are added, to prove at the end that StartLanguageFile
    // created none.
    const std::vector<std::string> before = listing();
    // A first start: the desktop's language when there is a file for it, otherwise German.
    EXPECT_EQ(start("en"), "1_En-gb.lng");
    EXPECT_EQ(start("fr"), "2_Fr-fr.lng");
    EXPECT_EQ(start("it"), "<built-in>");
    dir.Write("0_De-de.lng", "[F_Main]\nLanguage=Deutsch\n");
    EXPECT_EQ(start("it"), "0_De-de.lng");
    EXPECT_EQ(start("de"), "0_De-de.lng");
    // After the first start the desktop no longer counts.
    dir.Write("language.lng", "[F_Main]\nLanguage=Deutsch\n");
    // The English file is still there, but language.lng now exists, so German is used in spite of
    // the desktop.
    EXPECT_EQ(start("en"), "0_De-de.lng");
    // The settings file's ID wins over the desktop, at any start; an ID without a file is German.
    for (const char* desktop : {"en", "de", "fr"}) {
        dir.Write("VYK.ini", "[F_Main]\r\nLanguage=2\r\n");
        EXPECT_EQ(start(desktop), "2_Fr-fr.lng") << desktop;
        dir.Write("VYK.ini", "[F_Main]\r\nLanguage=0\r\n");
        EXPECT_EQ(start(desktop), "0_De-de.lng") << desktop;
        // An ID without a file leads to German and not back to the desktop's language, although en
        // and fr have files here.
        dir.Write("VYK.ini", "[F_Main]\r\nLanguage=7\r\n");
        EXPECT_EQ(start(desktop), "0_De-de.lng") << desktop;
        dir.Write("VYK.ini", "[f_main]\r\nlanguage=x\r\n");
        EXPECT_EQ(start(desktop), "0_De-de.lng") << desktop;
    }
    std::vector<std::string> after = listing();
    // Removes the three files this test wrote itself; whatever else is new would come from
    // StartLanguageFile.
    std::erase(after, "0_De-de.lng");
    std::erase(after, "language.lng");
    std::erase(after, "VYK.ini");
    EXPECT_EQ(after, before);
}

TEST(StartLanguageFileTest, ASettingsIdAtTheFirstStartWinsOverTheDesktop) {
    test::TempDir dir;
    dir.Write("1_En-gb.lng", "[F_Main]\nLanguage=English\n");
    dir.Write("VYK.ini", "[F_Main]\r\nLanguage=0\r\n");
    // ID 0 asks for German, which has no file here, so the result is empty, meaning the built-in
    // texts, and not the English file the desktop would suggest.
    EXPECT_EQ(StartLanguageFile(dir.Path(), "en"), std::nullopt);
    dir.Write("VYK.ini", "[F_Main]\r\nLanguage=1\r\n");
    EXPECT_EQ(StartLanguageFile(dir.Path(), "de"), dir.Path() / "1_En-gb.lng");
    EXPECT_EQ(dir.Read("language.lng"), "<missing>");
}

}  // namespace
}  // namespace vyk::lang
