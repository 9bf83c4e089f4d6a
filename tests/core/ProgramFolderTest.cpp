#include "core/ProgramFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/TempDir.h"

namespace vyk::core {
namespace {

namespace fs = std::filesystem;

// Everything a folder holds, names and contents, to see that nothing was written there.
std::map<std::string, std::string> Content(const fs::path& folder) {
    std::map<std::string, std::string> content;
    for (const auto& entry : fs::directory_iterator(folder))
        content[entry.path().filename().string()] = ReadFileBytes(entry.path()).value_or("<folder>");
    return content;
}

class ProgramFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root / "bin");
        root.Write("bin/vyk", "program");
        root.Write("bin/1_En-gb.lng", "[F_Main]\r\nLanguage=English\r\n");
    }
    void Install() {
        fs::create_directories(root / "share/vyk");
        root.Write("share/vyk/1_En-gb.lng", "installed English");
        root.Write("share/vyk/2_Fr-fr.lng", "installed French");
    }
    // The folders the probe answers for; root can write anywhere, so the tests decide.
    FolderProbe Writable(std::initializer_list<fs::path> folders) const {
        return [list = std::vector<fs::path>(folders)](const fs::path& folder) {
            return std::find(list.begin(), list.end(), folder) != list.end();
        };
    }

    test::TempDir root;
    const ProgramPlaces places{root / "bin", root / "bin/../share/vyk", root / "home/.local/share/VYK"};
};

TEST_F(ProgramFolderTest, CopyInAWritableFolderKeepsItsFilesBesideTheExecutable) {
    EXPECT_EQ(PrepareProgramFolder(places, Writable({places.executableDir, places.userDir})).dir,
              places.executableDir);
    EXPECT_FALSE(fs::exists(root / "home"));
}

TEST_F(ProgramFolderTest, ReadOnlyExecutableFolderGivesTheUsersFolderWithTheLanguageFiles) {
    root.Write("bin/language.lng", "active copy");
    const auto before = Content(places.executableDir);
    EXPECT_EQ(PrepareProgramFolder(places, Writable({places.userDir})).dir, places.userDir);
    // Created with its parents, and given the shipped language file, not the active copy.
    EXPECT_EQ(Content(places.userDir),
              (std::map<std::string, std::string>{{"1_En-gb.lng", "[F_Main]\r\nLanguage=English\r\n"}}));
    EXPECT_EQ(Content(places.executableDir), before);
}

TEST_F(ProgramFolderTest, LanguageFileOfTheUserStaysAsItIs) {
    fs::create_directories(places.userDir);
    root.Write("home/.local/share/VYK/1_En-gb.lng", "edited by the user");
    EXPECT_EQ(PrepareProgramFolder(places, Writable({places.userDir})).dir, places.userDir);
    EXPECT_EQ(root.Read("home/.local/share/VYK/1_En-gb.lng"), "edited by the user");
}

TEST_F(ProgramFolderTest, LanguageFileThatCannotBeCopiedIsNamed) {
    fs::create_symlink(root / "nowhere", root / "bin/0_Broken.lng");
    const ProgramFolder folder = PrepareProgramFolder(places, Writable({places.userDir}));
    EXPECT_EQ(folder.dir, places.userDir);
    ASSERT_EQ(folder.failures.size(), 1u);
    EXPECT_NE(folder.failures[0].find("0_Broken.lng"), std::string::npos);
    EXPECT_EQ(Content(places.userDir).size(), 1u);  // the English file came all the same
}

TEST_F(ProgramFolderTest, InstalledProgramUsesTheUsersFolderAlthoughItCouldWriteBesideItself) {
    Install();
    EXPECT_EQ(PrepareProgramFolder(places, Writable({places.executableDir, places.userDir})).dir,
              places.userDir);
    EXPECT_EQ(root.Read("home/.local/share/VYK/1_En-gb.lng"), "installed English");
    EXPECT_EQ(root.Read("home/.local/share/VYK/2_Fr-fr.lng"), "installed French");
}

// The folder found before a start is the one that the start before it prepared, for every kind
// of place; and finding it creates nothing.
TEST_F(ProgramFolderTest, FoundFolderIsTheOneTheStartPrepares) {
    struct Case {
        bool installed;
        bool executableWritable;
        bool userWritable;
    };
    for (const Case& c : std::initializer_list<Case>{{false, true, true},
                                                     {false, false, true},
                                                     {false, false, false},
                                                     {true, true, true},
                                                     {true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.installed << c.executableWritable << c.userWritable);
        if (c.installed)
            Install();
        std::vector<fs::path> writable;
        if (c.executableWritable)
            writable.push_back(places.executableDir);
        if (c.userWritable)
            writable.push_back(places.userDir);
        const FolderProbe probe = [&](const fs::path& folder) {
            return fs::exists(folder) &&
                   std::find(writable.begin(), writable.end(), folder) != writable.end();
        };
        const auto before = Content(places.executableDir);
        FindProgramFolder(places, probe);
        EXPECT_EQ(Content(places.executableDir), before);
        EXPECT_FALSE(fs::exists(root / "home"));
        // At the next start the folder that this one prepares is found.
        const fs::path prepared = PrepareProgramFolder(places, probe).dir;
        EXPECT_EQ(FindProgramFolder(places, probe), prepared);
        fs::remove_all(root / "home");
        fs::remove_all(root / "share");
    }
}

// Nothing can be written: the first start then reports the folder it tried.
TEST_F(ProgramFolderTest, NoWritableFolderGivesTheFirstCandidate) {
    EXPECT_EQ(PrepareProgramFolder(places, Writable({})).dir, places.executableDir);
    Install();
    EXPECT_EQ(PrepareProgramFolder(places, Writable({})).dir, places.userDir);
    // Without a home folder there is no user's folder to try.
    ProgramPlaces noUserDir = places;
    noUserDir.userDir.clear();
    EXPECT_EQ(PrepareProgramFolder(noUserDir, CanWriteInFolder).dir, places.executableDir);
}

TEST_F(ProgramFolderTest, TheProbeTriesAWriteAndLeavesNothing) {
    EXPECT_TRUE(CanWriteInFolder(places.executableDir));
    EXPECT_EQ(Content(places.executableDir).size(), 2u);
    EXPECT_FALSE(CanWriteInFolder(root / "missing"));
    EXPECT_FALSE(CanWriteInFolder("/proc"));  // not even root can create a file there
    ::chmod(places.executableDir.c_str(), 0555);
    if (::geteuid() != 0) {
        EXPECT_FALSE(CanWriteInFolder(places.executableDir));
    }
    ::chmod(places.executableDir.c_str(), 0755);
}

// The real probe with a read-only folder, as far as the user running the tests is bound by it.
TEST_F(ProgramFolderTest, ReadOnlyFolderWithTheRealProbe) {
    ::chmod(places.executableDir.c_str(), 0555);
    const fs::path chosen = PrepareProgramFolder(places).dir;
    ::chmod(places.executableDir.c_str(), 0755);
    EXPECT_EQ(chosen, ::geteuid() == 0 ? places.executableDir : places.userDir);
}

}  // namespace
}  // namespace vyk::core
