/*
 * Provokes real file errors and checks their wording, first with the built-in German texts, then
 * with the English file, then in German again. The active language is state shared by the whole
 * program, so EnglishMessages switches it in its constructor and must go out of scope before
 * German is expected.
 */
#include "core/MessageTexts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "core/Errors.h"
#include "core/FileAppend.h"
#include "core/IniFile.h"
#include "core/LangEscapes.h"
#include "core/TempDir.h"

namespace vyk::core {
namespace {

// The texts of the shipped English file for the test's lifetime; the German built-ins afterwards.
class EnglishMessages {
  public:
    EnglishMessages() {
        UseMessageTexts([this](std::string_view key, std::string_view germanDefault) {
            return DecodeLangEscapes(english_.ReadString("Extras", key, germanDefault));
        });
    }
    ~EnglishMessages() {
        // The lookup installed by the constructor reads english_ through this, so it has to be
        // replaced before the object is gone. The new one captures nothing and can stay in use.
        UseMessageTexts([](std::string_view, std::string_view germanDefault) {
            return DecodeLangEscapes(germanDefault);
        });
    }

  private:
    const IniFile english_{VYK_ENGLISH_FILE};
};

// Returns the message of the failed write; a write that succeeds gives "written", which then fails
// the caller's comparison.
std::string WriteError(const std::filesystem::path& path) {
    try {
        WriteFileAtomically(path, "x");
    } catch (const IoError& error) {
        return error.what();
    }
    return "written";
}

TEST(MessageTextsTest, FileErrorsSpeakTheActiveLanguage) {
    test::TempDir dir;
    // The folder "missing" is not created, so the write fails for want of its parent.
    const std::string path = (dir / "missing" / "f.txt").string();
    EXPECT_EQ(WriteError(path),
              "Die Datei \"" + path + "\" kann nicht geschrieben werden: Datei oder Ordner nicht vorhanden");
    {
        EnglishMessages english;
        EXPECT_EQ(WriteError(path), "Cannot write file \"" + path + "\": No such file or directory");
        try {
            // On Linux this device refuses every write with ENOSPC, which gives a full disk
            // without filling one.
            AppendToFile("/dev/full", "x\r\n");
            ADD_FAILURE();
        } catch (const IoError& error) {
            EXPECT_STREQ(error.what(), "Cannot write file \"/dev/full\": No space left on device");
        }
    }
    EXPECT_EQ(WriteError(path),
              "Die Datei \"" + path + "\" kann nicht geschrieben werden: Datei oder Ordner nicht vorhanden");
}

TEST(MessageTextsTest, ArgumentsTakeTheirPlacesAndUnknownErrorsKeepTheSystemsWords) {
    EXPECT_EQ(MessageText("ErrorCannotCopyLanguageFile", {"a.lng", "/x"}),
              "Die Sprachdatei \"a.lng\" kann nicht nach \"/x\" kopiert werden.");
    // A placeholder without its argument stays as it is.
    EXPECT_EQ(MessageText("ErrorFileNotFound"), "Die Datei wurde nicht gefunden: %1");
    EXPECT_EQ(SystemErrorText(EACCES), "Keine Berechtigung");
    EXPECT_EQ(SystemErrorText(EMFILE), std::strerror(EMFILE));
}

}  // namespace
}  // namespace vyk::core
