#include "shell/ProjectorScale.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace vyk::test {
namespace {

TEST(ProjectorScaleTest, OptionWinsOverTheSettingAndBadValuesAreReported) {
    struct Case {
        std::vector<std::string> args;
        const char* setting;  // the "F_Main" section's text, nullptr: no settings file
        int percent;
        bool error;
    };
    const Case cases[] = {
        {{}, nullptr, 100, false},
        {{}, "[F_Main]\r\nLanguage=1\r\n", 100, false},
        {{}, "[F_Main]\r\nScale=150\r\n", 150, false},
        {{"--scale", "200"}, "[F_Main]\r\nScale=150\r\n", 200, false},
        {{"--scale=300"}, nullptr, 300, false},
        {{"--batch", "x", "--scale", "100"}, "[F_Main]\r\nScale=250\r\n", 100, false},
        // A setting out of range or not a number is ignored, as every setting is.
        {{}, "[F_Main]\r\nScale=99\r\n", 100, false},
        {{}, "[F_Main]\r\nScale=big\r\n", 100, false},
        {{}, "[F21]\r\nScale=200\r\n", 100, false},
        // An option out of range or not a number ends the start.
        {{"--scale", "301"}, nullptr, 0, true},
        {{"--scale=99"}, "[F_Main]\r\nScale=200\r\n", 0, true},
        {{"--scale", "1.5"}, nullptr, 0, true},
        {{"--scale", "200%"}, nullptr, 0, true},
        {{"--scale"}, nullptr, 0, true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        if (c.setting)
            folder.Write("VYK.ini", c.setting);
        std::string shown;
        for (const std::string& arg : c.args)
            shown += arg + " ";
        SCOPED_TRACE(shown + (c.setting ? c.setting : "(no settings file)"));
        const shell::ScaleChoice choice = shell::ChooseScale(c.args, folder.File("VYK.ini").toStdString());
        EXPECT_EQ(!choice.error.empty(), c.error) << choice.error;
        if (!c.error) {
            EXPECT_EQ(choice.percent, c.percent);
        }
        // One line that names the option.
        if (c.error) {
            EXPECT_NE(choice.error.find("--scale"), std::string::npos);
            EXPECT_EQ(choice.error.find('\n'), std::string::npos);
        }
    }
}

// The desktop's own scale factor stays, and ours multiplies it.
TEST(ProjectorScaleTest, FactorGoesOnTopOfTheEnvironmentsFactor) {
    EXPECT_EQ(shell::ScaleFactorFor(100, ""), "");
    EXPECT_EQ(shell::ScaleFactorFor(100, "1.5"), "");
    EXPECT_EQ(shell::ScaleFactorFor(200, ""), "2");
    EXPECT_EQ(shell::ScaleFactorFor(150, ""), "1.5");
    EXPECT_EQ(shell::ScaleFactorFor(200, "1.25"), "2.5");
    EXPECT_EQ(shell::ScaleFactorFor(300, "garbage"), "3");
}

}  // namespace
}  // namespace vyk::test
