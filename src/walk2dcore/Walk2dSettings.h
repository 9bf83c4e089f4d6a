#pragma once

#include <cstdint>

namespace vyk::core {
class IniFile;
}

namespace vyk::walk2dcore {

// The view settings of the lattice walk window, section "F21" of the settings file.
struct Walk2dSettings {
    uint16_t Magnification = 4;    // pixels per lattice unit at start
    uint16_t AntSize = 2;          // size factor of the start ring and the walker's disc
    uint16_t WheelDeltaDef = 120;  // wheel delta per zoom step
    int32_t Delay = 5;             // initial frame delay in hundredths of a second
    bool AvoidTrail = false;       // whether the walker avoids its trail (key "AvoidTrail")
};

// Reads the settings once. A missing key, a value that is not a whole number and a value the
// window cannot use (a factor or wheel step of 0, anything outside 0 to 65535) give the default.
Walk2dSettings ReadWalk2dSettings(const core::IniFile& ini);
// Keeps the choice of the walker that avoids its trail for the next start.
void WriteWalk2dAvoidTrail(core::IniFile& ini, bool avoid);

}  // namespace vyk::walk2dcore
