/*
 * Starts the program twice from a folder that counts as read-only and checks that its files go to
 * the user's folder while its own folder stays as it was. PrepareProgramFolder picks the folder
 * from three places, and the main window then works in the one it returns. A snapshot of the
 * program's folder, taken before the first start and compared after the last close, shows any
 * write there.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>

#include "core/ProgramFolder.h"
#include "shell/TF_Main.h"
#include "support/ScriptedPlatform.h"
#include "support/TempFolder.h"

namespace vyk::test {
namespace {

namespace fs = std::filesystem;

const QString kGermanMessage = "Sprache: Deutsch, kein Sprachfile gefunden\n-> erzeuge deutsches Sprachfile";

// Every file under a folder with its content.
std::map<QString, QByteArray> Content(const QString& folder) {
    std::map<QString, QByteArray> content;
    // Hidden entries are included, so a stray dot file would show up in the comparison too.
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        // A folder cannot be opened for reading, so it gets a fixed mark; an added or removed
        // empty folder still changes the map.
        content[it.filePath()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "<folder>";
    }
    return content;
}

fs::path ToPath(const QString& dir) {
    return fs::path(QDir(dir).absolutePath().toStdString());
}

// A copy of the program in a folder it cannot write to, as an installed program or a copy on a
// read-only share finds itself. Root can write to any folder, so the probe leaves that one out.
class ProgramFolderStartTest : public testing::Test {
  protected:
    void SetUp() override {
        executable.Write("vyk", "program");
        QFile english(VYK_ENGLISH_FILE);
        ASSERT_TRUE(english.open(QIODevice::ReadOnly));
        executable.Write("1_En-gb.lng", english.readAll());
    }
    void Start() {
        // The probe refuses the program's folder by comparing paths, so the test needs no change
        // of permissions. Other folders are really tested for writing.
        const core::ProgramFolder prepared = PrepareProgramFolder(places, [this](const fs::path& folder) {
            return folder != places.executableDir && core::CanWriteInFolder(folder);
        });
        EXPECT_TRUE(prepared.failures.empty());
        main = std::make_unique<shell::TF_Main>(QString::fromStdString(prepared.dir.string()));
    }
    QStringList LanguageItems() const {
        QStringList captions;
        for (const QAction* item : main->LanguageMenu()->actions())
            captions << item->text();
        return captions;
    }

    ScopedScriptedPlatform platform;
    TempFolder executable;
    TempFolder home;
    // Built from the two temporary folders, so it must be declared after them. The main window
    // comes last and is therefore destroyed before the folders and the platform.
    const core::ProgramPlaces places{ToPath(executable.Path()), ToPath(executable.Path()) / "../share/vyk",
                                     ToPath(home.Path()) / ".local/share/VYK"};
    // Ends in a slash because it is compared as text with ProgramDir and file names are appended
    // to it directly.
    const QString userDir = home.Path() + ".local/share/VYK/";
    std::unique_ptr<shell::TF_Main> main;
};

TEST_F(ProgramFolderStartTest, ReadOnlyProgramFolderKeepsEveryFileInTheUsersFolder) {
    const auto before = Content(executable.Path());
    Start();
    EXPECT_EQ(main->ProgramDir, userDir);
    EXPECT_EQ(main->TempFileName, userDir + "~VYKtmp.dat");
    EXPECT_EQ(main->IniFile->Path(), ToPath(userDir + "VYK.ini"));
    EXPECT_EQ(platform->informations, QStringList{kGermanMessage});
    EXPECT_TRUE(platform->errors.isEmpty());
    for (const char* name : {"language.lng", "0_De-de.lng", "1_En-gb.lng"})
        EXPECT_TRUE(QFile::exists(userDir + name)) << name;
    EXPECT_EQ(LanguageItems(), (QStringList{"Deutsch", "English"}));
    // 1 is the number at the front of 1_En-gb.lng, so the next start must choose that file.
    main->IniFile->WriteInteger("F_Main", "Language", 1);

    // The second start finds the files and starts in English, without a message.
    main.reset();
    platform->informations.clear();
    Start();
    EXPECT_TRUE(platform->informations.isEmpty());
    EXPECT_EQ(main->ProgramDir, userDir);
    EXPECT_EQ(main->windowTitle(), "Computer simulation: random walks");
    EXPECT_EQ(LanguageItems(), (QStringList{"Deutsch", "English"}));
    // Lets closing take the path that deletes the temporary file, so the snapshot covers this step
    // as well.
    main->DeleteTempFile = true;
    main->close();
    EXPECT_EQ(Content(executable.Path()), before);
}

}  // namespace
}  // namespace vyk::test
