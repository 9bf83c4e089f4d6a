/*
 * Reads the walk window's settings from one section of the ini file, replacing word values out of
 * range by their defaults, and writes back the trail choice alone, under the key it is read from.
 */
#include "walk2dcore/Walk2dSettings.h"

#include <string_view>

#include "core/IniFile.h"

namespace vyk::walk2dcore {

namespace {

constexpr std::string_view kSection = "F21";
constexpr std::string_view kAvoidTrailKey = "AvoidTrail";

uint16_t ReadWord(const core::IniFile& ini, std::string_view key, uint16_t defaultValue, int32_t lowest) {
    // Read as 32 bits and tested before narrowing: 65537 would otherwise become 1 instead of the
    // default.
    const int32_t value = ini.ReadInteger(kSection, key, defaultValue);
    return value >= lowest && value <= 65535 ? static_cast<uint16_t>(value) : defaultValue;
}

}  // namespace

Walk2dSettings ReadWalk2dSettings(const core::IniFile& ini) {
    const Walk2dSettings defaults;
    Walk2dSettings s;
    // The zoom and the wheel divide by these two, so 0 counts as unusable.
    s.Magnification = ReadWord(ini, "Magnification", defaults.Magnification, 1);
    s.AntSize = ReadWord(ini, "AntSize", defaults.AntSize, 0);
    s.WheelDeltaDef = ReadWord(ini, "WheelDeltaDef", defaults.WheelDeltaDef, 1);
    // Keeps its sign: a negative delay reaches the caller as it stands.
    s.Delay = ini.ReadInteger(kSection, "Delay", defaults.Delay);
    s.AvoidTrail = ini.ReadBool(kSection, kAvoidTrailKey, defaults.AvoidTrail);
    return s;
}

void WriteWalk2dAvoidTrail(core::IniFile& ini, bool avoid) {
    ini.WriteBool(kSection, kAvoidTrailKey, avoid);
}

}  // namespace vyk::walk2dcore
