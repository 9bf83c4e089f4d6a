#include <gtest/gtest.h>

#include <fstream>

#include "core/TempDir.h"
#include "layers/Layers.h"

namespace vyk::layers {
namespace {

namespace fs = std::filesystem;

TEST(LayerTest, EveryIncludeOfTheProgramStaysInItsLayer) {
    for (const std::string& fault : IncludeFaults(VYK_SOURCE_DIR, ProgramLayers()))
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
        std::ofstream(dir.Path() / file) << text;
    }
    test::TempDir dir;
};

TEST_F(LayerCheckTest, FindsIncludesThatRunBackUpAndQtInTheCore) {
    Write("core/Files.cpp", "#include \"core/Files.h\"\n#include <vector>\n");
    Write("core/Numbers.cpp", "#include <QString>\n");
    Write("uikit/Controls.cpp",
          "#include <QWidget>\n#include \"core/Files.h\"\n\n  #include \"shell/TF_Main.h\"\n");
    Write("chart/ChartPane.cpp", "#include \"uikit/Controls.h\"\n");
    EXPECT_EQ(IncludeFaults(dir.Path(), ProgramLayers()),
              (std::vector<std::string>{"core/Numbers.cpp:1: includes Qt's QString",
                                        "uikit/Controls.cpp:4: includes shell/"}))
        << "folders and files in the order of their names";
}

TEST_F(LayerCheckTest, FindsAFolderOfNoLayerAndALibraryFedTwice) {
    Write("extras/Thing.cpp", "\n");
    Write("walk1d/CMakeLists.txt",
          "vyk_widget_library(vyk_walk1d SOURCES TF_10.cpp)\ntarget_sources(vyk_core PRIVATE A.cpp)\n");
    Write("walk2d/CMakeLists.txt", "vyk_widget_library(vyk_walk2d SOURCES TF_21.cpp LINKS vyk_uikit)\n");
    EXPECT_EQ(IncludeFaults(dir.Path(), ProgramLayers()),
              (std::vector<std::string>{"extras: a folder of no layer"}));
    EXPECT_EQ(LibraryFaults(dir.Path(), ProgramLayers()),
              (std::vector<std::string>{"walk1d: feeds 2 libraries, not only vyk_walk1d"}));
}

}  // namespace
}  // namespace vyk::layers
