#include "batch/BatchCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/TempDir.h"

namespace vyk::batch {
namespace {

// This program links the batch with Qt Core only: a run without a window must not need the
// libraries of a display.
TEST(BatchCommandTest, AnEndpointsRunWritesItsTableWithQtCoreOnly) {
    const test::TempDir dir;
    const std::string output = (dir / "ends.txt").string();
    std::vector<std::string> arguments{"vyk", "--batch", "endpoints", "--steps",  "4",   "--walks",
                                       "50",  "--seed",  "7",         "--output", output};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    int argc = static_cast<int>(argv.size());
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunCommandLine(argc, argv.data()), 0);
    testing::internal::GetCapturedStdout();

    // Three heading lines, then R and R² of every walk: 4 steps of ±1 end on an even R.
    std::ifstream in(output);
    std::string line;
    for (int heading = 0; heading < 3; ++heading)
        ASSERT_TRUE(std::getline(in, line));
    int walks = 0;
    for (; std::getline(in, line); ++walks) {
        std::istringstream fields(line);
        int r = 0;
        int squared = 0;
        ASSERT_TRUE(fields >> r >> squared) << line;
        EXPECT_TRUE(r % 2 == 0 && r >= -4 && r <= 4) << line;
        EXPECT_EQ(squared, r * r) << line;
    }
    EXPECT_EQ(walks, 50);
}

}  // namespace
}  // namespace vyk::batch
