#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyk::shell {

// The projector scale: the whole program drawn larger, readable from the back of a classroom.
// It is Qt's scale factor, set before the application object exists; the desktop's own scaling
// applies on top of it.
inline constexpr int kSmallestScale = 100;
inline constexpr int kLargestScale = 300;

// A scale in percent as the option and the setting give it: a whole number from 100 to 300.
std::optional<int> ParseScalePercent(std::string_view text);

struct ScaleChoice {
    int percent = kSmallestScale;
    // An invalid option, as one line for the user; the start must then end.
    std::string error;
};

// The scale of this start from the arguments after the program's name: "--scale PERCENT" or
// "--scale=PERCENT" wins over the setting "Scale" in section "F_Main" of the settings file; a
// missing file or key, an unreadable file or an invalid setting give 100.
ScaleChoice ChooseScale(const std::vector<std::string>& args, const std::filesystem::path& settingsFile);

// Qt's scale factor for a scale, on top of a factor that the environment set already (empty:
// none); empty when nothing changes.
std::string ScaleFactorFor(int percent, std::string_view factorBefore);

// Chooses the scale for this start from the command line and the settings file of the program
// folder, and sets it. Runs before the application object exists. An invalid option is written
// to stderr, and the exit status to end the program with is returned.
std::optional<int> SetProjectorScale(int argc, char** argv);

}  // namespace vyk::shell
