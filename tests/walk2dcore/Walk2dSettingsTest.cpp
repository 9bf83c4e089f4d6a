/*
 * Writes each ini text to a temporary folder, reads it with ReadWalk2dSettings and compares the
 * fields. Missing or unusable values fall back to 4, 2, 120 and 5.
 */
#include "walk2dcore/Walk2dSettings.h"

#include <gtest/gtest.h>

#include "core/IniFile.h"
#include "core/TempDir.h"

namespace vyk::walk2dcore {
namespace {

struct SettingsCase {
    const char* file;
    uint16_t magnification;
    uint16_t antSize;
    uint16_t wheelDeltaDef;
    int32_t delay;
};

TEST(Walk2dSettingsTest, ReadsSectionF21WithDefaultsForUnusableValues) {
    // $10 is hexadecimal and gives 16. An AntSize of 0 and a negative Delay are kept, while a
    // Magnification or WheelDeltaDef of 0 is replaced. Section and key names match in either case.
    const SettingsCase cases[] = {
        {"", 4, 2, 120, 5},
        {"[F21]\nMagnification=35\nAntSize=0\nWheelDeltaDef=$10\nDelay=-7\n", 35, 0, 16, -7},
        {"[f21]\nmagnification=65535\nANTSIZE=65535\nWheelDeltaDef=1\nDelay=2147483647\n", 65535, 65535, 1,
         2147483647},
        {"[F21]\nMagnification=abc\nAntSize=2.5\nWheelDeltaDef=\nDelay=x\n", 4, 2, 120, 5},
        // A factor or wheel step of 0 would divide by zero; beyond 65535 the value would wrap.
        {"[F21]\nMagnification=0\nAntSize=-1\nWheelDeltaDef=0\n", 4, 2, 120, 5},
        {"[F21]\nMagnification=65536\nAntSize=65536\nWheelDeltaDef=70000\n", 4, 2, 120, 5},
        {"[F22]\nMagnification=9\n", 4, 2, 120, 5},
    };
    for (const SettingsCase& c : cases) {
        // A new folder per case keeps one case's file from reaching the next.
        test::TempDir dir;
        dir.Write("VYK.ini", c.file);
        const Walk2dSettings s = ReadWalk2dSettings(core::IniFile(dir / "VYK.ini"));
        EXPECT_EQ(s.Magnification, c.magnification) << c.file;
        EXPECT_EQ(s.AntSize, c.antSize) << c.file;
        EXPECT_EQ(s.WheelDeltaDef, c.wheelDeltaDef) << c.file;
        EXPECT_EQ(s.Delay, c.delay) << c.file;
    }
}

}  // namespace
}  // namespace vyk::walk2dcore
