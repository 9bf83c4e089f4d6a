#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/TempDir.h"
#include "layers/Layers.h"

namespace vyk::layers {
namespace {

namespace fs = std::filesystem;

TEST(LayerTest, EveryIncludeOfTheProgramStaysInItsLayer) {
    for (const std::string& fault : IncludeFaults(VYK_SOURCE_DIR, ProgramLayers(), VYK_QT_HEADERS))
        ADD_FAILURE() << fault;
}

TEST(LayerTest, EveryFolderFeedsItsOneLibrary) {
    for (const std::string& fault : LibraryFaults(VYK_SOURCE_DIR, ProgramLayers()))
        ADD_FAILURE() << fault;
}

// A small tree with the faults the check exists for.
class LayerCheckTest : public ::testing::Test {
  protected:
    void Write(const fs::path& file, const std::string& text) {
        fs::create_directories((dir.Path() / file).parent_path());
        std::ofstream(dir.Path() / file, std::ios::app) << text;
    }
    test::TempDir dir;
};

// One include put into a copy of the tree's layout, and what the check says of it ("" where the
// include is allowed).
struct IncludeCase {
    const char* name;
    const char* file;
    const char* line;
    const char* fault;
};

const IncludeCase kIncludeCases[] = {
    {"widgets in the batch", "batch/BatchCommand.cpp", "#include <QWidget>",
     "batch/BatchCommand.cpp:1: includes QWidget of QtWidgets"},
    {"widgets by module path in the session", "scalingsession/ScalingSession.cpp",
     "#include <QtWidgets/QMessageBox>",
     "scalingsession/ScalingSession.cpp:1: includes QtWidgets/QMessageBox of QtWidgets"},
    {"lower-case Qt header in the core", "core/Files.cpp", "#include <qstring.h>",
     "core/Files.cpp:1: includes qstring.h of QtCore"},
    {"Qt class header in the core", "core/Numbers.cpp", "#include <QString>",
     "core/Numbers.cpp:1: includes QString of QtCore"},
    {"blanks after '#' reaching up", "walk1dcore/PathRun.cpp", "#  include \"shell/TF_Main.h\"",
     "walk1dcore/PathRun.cpp:1: includes shell/"},
    {"indented include reaching up", "uikit/Controls.cpp", "  #include \"shell/TF_Main.h\"",
     "uikit/Controls.cpp:1: includes shell/"},
    {"program folder in angle brackets", "walk2dcore/WalkView.cpp", "#include <uikit/Controls.h>",
     "walk2dcore/WalkView.cpp:1: includes uikit/"},
    {"file in a subfolder", "core/sub/Extra.cpp", "#include <QtCore>",
     "core/sub/Extra.cpp:1: includes QtCore of QtCore"},
    {"inline file", "fit/FitLine.inl", "#include <QVector>", "fit/FitLine.inl:1: includes QVector of QtCore"},
    {"climbing path", "lang/LanguageFiles.ipp", "#include \"../scaling/TF_22.h\"",
     "lang/LanguageFiles.ipp:1: includes scaling/"},
    {"climbing out of the tree", "scalingcore/Walk.hpp", "#include \"../../tests/Fixture.h\"",
     "scalingcore/Walk.hpp:1: includes ../../tests/Fixture.h from outside the program's folders"},
    {"Gui in the session", "scalingsession/Extra.cc", "#include<QtGui/QImage>",
     "scalingsession/Extra.cc:1: includes QtGui/QImage of QtGui"},
    {"Core in the batch", "batch/ProgressLine.cpp", "#include <QString>", ""},
    {"widgets and printing in uikit", "uikit/Platform.cpp", "#include <QtPrintSupport/QPrintDialog>", ""},
    {"the chart library's header", "chart/ChartPane.cpp", "#include <qcustomplot.h>", ""},
    {"a lower folder in angle brackets", "chart/ChartLook.cpp", "#include <uikit/Controls.h>", ""},
    {"a header beside the file", "fit/ExponentFit.cpp", "#include \"ExponentFit.h\"", ""},
    {"the standard library", "core/Numbers.h", "#include <vector>", ""},
};

TEST_F(LayerCheckTest, FindsEverySpellingOfAnIncludeInEveryFile) {
    std::vector<std::string> expected;
    for (const IncludeCase& c : kIncludeCases) {
        Write(c.file, std::string(c.line) + "\n");
        if (*c.fault)
            expected.emplace_back(c.fault);
    }
    // A quoted header found beside the file stays in its folder; the beside file holds nothing.
    Write("fit/ExponentFit.h", "\n");
    const std::vector<std::string> faults = IncludeFaults(dir.Path(), ProgramLayers(), VYK_QT_HEADERS);
    for (const IncludeCase& c : kIncludeCases) {
        SCOPED_TRACE(c.name);
        const bool reported = std::find(faults.begin(), faults.end(), c.fault) != faults.end();
        EXPECT_EQ(reported, *c.fault != '\0') << c.line;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(faults, expected) << "each fault once, files in the order of their paths";
}

TEST_F(LayerCheckTest, FindsAFolderOfNoLayerAndALibraryFedTwice) {
    Write("extras/Thing.cpp", "\n");
    Write("walk1d/CMakeLists.txt",
          "vyk_widget_library(vyk_walk1d SOURCES TF_10.cpp)\ntarget_sources(vyk_core PRIVATE A.cpp)\n");
    Write("walk2d/CMakeLists.txt", "vyk_widget_library(vyk_walk2d SOURCES TF_21.cpp LINKS vyk_uikit)\n");
    EXPECT_EQ(IncludeFaults(dir.Path(), ProgramLayers(), VYK_QT_HEADERS),
              (std::vector<std::string>{"extras: a folder of no layer"}));
    EXPECT_EQ(LibraryFaults(dir.Path(), ProgramLayers()),
              (std::vector<std::string>{"walk1d: feeds 2 libraries, not only vyk_walk1d"}));
}

}  // namespace
}  // namespace vyk::layers
