/*
 * Runs the checks of the layer table first on the real source tree, where each returned fault
 * becomes a test failure, and then on trees built in a temporary folder with faults planted in
 * them. The second half shows that an empty answer in the first half means something: the planted
 * faults must come back word for word, and allowed code must bring none. Line numbers are part of
 * the expected strings, so the planted text has to land on a known line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/Files.h"
#include "core/TempDir.h"
#include "layers/Layers.h"

namespace vyk::layers {
namespace {

namespace fs = std::filesystem;

TEST(LayerTest, EveryIncludeOfTheProgramStaysInItsLayer) {
    // ADD_FAILURE does not leave the test, so one run lists all the faults instead of stopping at
    // the first.
    for (const std::string& fault : IncludeFaults(VYK_SOURCE_DIR, ProgramLayers(), VYK_QT_HEADERS))
        ADD_FAILURE() << fault;
}

TEST(LayerTest, EveryFolderFeedsItsOneLibrary) {
    for (const std::string& fault : LibraryFaults(VYK_SOURCE_DIR, ProgramLayers()))
        ADD_FAILURE() << fault;
}

TEST(LayerTest, EveryFileKeepsToItsFolderNamespace) {
    for (const std::string& fault : NamespaceFaults(VYK_SOURCE_DIR, ProgramLayers()))
        ADD_FAILURE() << fault;
}

// A small tree with the faults the check exists for.
class LayerCheckTest : public ::testing::Test {
  protected:
    // Appends instead of replacing, so a line can be added to a copied file without losing its
    // contents. A missing file is created along with its folders, and a second call for the same
    // file adds to the first.
    void Write(const fs::path& file, const std::string& text) {
        fs::create_directories((dir.Path() / file).parent_path());
        std::ofstream(dir.Path() / file, std::ios::app) << text;
    }
    // GoogleTest builds a new fixture object for each test, so no test sees files that another one
    // wrote.
    test::TempDir dir;
};

// One include added to a file of a copy of the program's tree, and what the check says of it
// ("" where the include is allowed).
struct IncludeCase {
    const char* name;
    const char* file;
    const char* line;
    // Compared in full with what follows "file:line: " in the report, so a changed wording in the
    // check has to be changed here as well.
    const char* fault;
};

// The rows with an empty fault are as needed as the others: they fail if the check grows too
// strict, for instance by refusing a header that lies beside its file.
const IncludeCase kIncludeCases[] = {
    {"widgets in the batch", "batch/BatchCommand.cpp", "#include <QWidget>", "includes QWidget of QtWidgets"},
    {"widgets by module path in the session", "scalingsession/ScalingSession.cpp",
     "#include <QtWidgets/QMessageBox>", "includes QtWidgets/QMessageBox of QtWidgets"},
    {"lower-case Qt header in the core", "core/Files.cpp", "#include <qstring.h>",
     "includes qstring.h of QtCore"},
    {"Qt class header in the core", "core/Numbers.cpp", "#include <QString>", "includes QString of QtCore"},
    {"blanks after '#' reaching up", "walk1dcore/PathRun.cpp", "#  include \"shell/TF_Main.h\"",
     "includes shell/"},
    {"indented include reaching up", "uikit/Controls.cpp", "  #include \"shell/TF_Main.h\"",
     "includes shell/"},
    {"program folder in angle brackets", "walk2dcore/WalkView.cpp", "#include <uikit/Controls.h>",
     "includes uikit/"},
    {"file in a subfolder", "core/sub/Extra.cpp", "#include <QtCore>", "includes QtCore of QtCore"},
    {"inline file", "fit/FitLine.inl", "#include <QVector>", "includes QVector of QtCore"},
    {"climbing path", "lang/LanguageFiles.ipp", "#include \"../scaling/TF_22.h\"", "includes scaling/"},
    {"climbing out of the tree", "scalingcore/Walk.hpp", "#include \"../../tests/Fixture.h\"",
     "includes ../../tests/Fixture.h from outside the program's folders"},
    {"Gui in the session", "scalingsession/Extra.cc", "#include<QtGui/QImage>",
     "includes QtGui/QImage of QtGui"},
    {"Core in the batch", "batch/ProgressLine.cpp", "#include <QString>", ""},
    {"widgets and printing in uikit", "uikit/Platform.cpp", "#include <QtPrintSupport/QPrintDialog>", ""},
    {"the chart library's header", "chart/ChartPane.cpp", "#include <qcustomplot.h>", ""},
    {"a lower folder in angle brackets", "chart/ChartLook.cpp", "#include <uikit/Controls.h>", ""},
    {"a header beside the file", "fit/ExponentFit.cpp", "#include \"ExponentFit.h\"", ""},
    {"the standard library", "core/Numbers.h", "#include <vector>", ""},
};

// The faults are put into a copy of the program's own tree, which holds none: the check finds
// them among the includes that are allowed, and nothing else.
TEST_F(LayerCheckTest, FindsEverySpellingOfAnIncludeInEveryFileOfACopyOfTheTree) {
    // Working on a copy keeps the appended lines out of the real sources.
    fs::copy(VYK_SOURCE_DIR, dir.Path(), fs::copy_options::recursive);
    std::vector<std::string> expected;
    std::vector<std::string> where;
    for (const IncludeCase& c : kIncludeCases) {
        // The include becomes the file's last line.
        std::string text = core::ReadFileBytes(dir.Path() / c.file).value_or("");
        if (!text.empty() && !text.ends_with('\n')) {
            Write(c.file, "\n");
            text += '\n';
        }
        const auto line = std::count(text.begin(), text.end(), '\n') + 1;
        Write(c.file, std::string(c.line) + "\n");
        where.push_back(std::string(c.file) + ":" + std::to_string(line) + ": ");
        // Tests the first character: an allowed row has none, so it is kept in `where` for the
        // lookup but not expected as a fault.
        if (*c.fault)
            expected.push_back(where.back() + c.fault);
    }
    std::vector<std::string> faults = IncludeFaults(dir.Path(), ProgramLayers(), VYK_QT_HEADERS);
    for (size_t i = 0; i < std::size(kIncludeCases); ++i) {
        const IncludeCase& c = kIncludeCases[i];
        SCOPED_TRACE(c.name);
        const auto reported = std::find_if(faults.begin(), faults.end(), [&](const std::string& fault) {
            return fault.starts_with(where[i]);
        });
        // A missing report counts as "", which lets one comparison serve allowed and forbidden
        // rows.
        EXPECT_EQ(reported == faults.end() ? "" : reported->substr(where[i].size()), c.fault) << c.line;
    }
    // The report follows folders and files, the expected list follows the table above; sorting
    // removes that difference. Comparing the full lists also catches double reports and faults at
    // lines where nothing was planted.
    std::sort(faults.begin(), faults.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(faults, expected) << "each fault once";
}

TEST_F(LayerCheckTest, FindsAFolderOfNoLayerAndALibraryFedTwice) {
    // Only the include check reports this folder; the library check skips folders without a layer,
    // so it is absent from the second expectation.
    Write("extras/Thing.cpp", "\n");
    // Two commands with different first names make two libraries. In the walk2d file below,
    // vyk_uikit stands after LINKS and is not counted.
    Write("walk1d/CMakeLists.txt",
          "vyk_widget_library(vyk_walk1d SOURCES TF_10.cpp)\ntarget_sources(vyk_core PRIVATE A.cpp)\n");
    Write("walk2d/CMakeLists.txt", "vyk_widget_library(vyk_walk2d SOURCES TF_21.cpp LINKS vyk_uikit)\n");
    EXPECT_EQ(IncludeFaults(dir.Path(), ProgramLayers(), VYK_QT_HEADERS),
              (std::vector<std::string>{"extras: a folder of no layer"}));
    EXPECT_EQ(LibraryFaults(dir.Path(), ProgramLayers()),
              (std::vector<std::string>{"walk1d: feeds 2 libraries, not only vyk_walk1d"}));
}

TEST_F(LayerCheckTest, FindsANamespaceThatIsNotTheFolders) {
    Write("core/Plain.cpp", "namespace vyk {\n}  // namespace vyk\n");
    // The table does not let core include uikit, so even a forward declaration of its class is a
    // fault.
    Write("core/Above.h", "namespace vyk::uikit {\nclass Controls;\n}\n");
    // Three openings that pass: chart is a folder walk1d may include, test is allowed everywhere,
    // and the last is the folder's own.
    Write("walk1d/Chart.h",
          "namespace vyk::chart {\nclass ChartPane;\n}\nnamespace vyk::test {\nclass Driver;\n}\n"
          "namespace vyk::walk1d {\n}  // namespace vyk::walk1d\n");
    // Only the part up to the next colon is judged, so a namespace nested in the folder's own
    // passes.
    Write("scalingcore/Kernel.cpp", "namespace vyk::scalingcore::walk_kernels {\n}\n");
    // No sorting is needed here: the files of a folder are visited by name, Above.h before
    // Plain.cpp.
    EXPECT_EQ(NamespaceFaults(dir.Path(), ProgramLayers()),
              (std::vector<std::string>{"core/Above.h:1: opens vyk::uikit, not vyk::core",
                                        "core/Plain.cpp:1: opens vyk, not vyk::core"}));
}

}  // namespace
}  // namespace vyk::layers
