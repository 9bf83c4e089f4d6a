/*
 * Picks the scale of this start and hands it to Qt through the environment variable
 * QT_SCALE_FACTOR. The command line is looked at first, then the settings file. Qt reads the
 * variable when the application object is created, so all this has to run before that, and the
 * executable's folder is found without Qt's help.
 */
#include "shell/ProjectorScale.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "core/Errors.h"
#include "core/IniFile.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "shell/ProgramDir.h"
#include "shell/VykApplication.h"

namespace vyk::shell {

namespace {

constexpr std::string_view kOption = "--scale";
constexpr int kExitBadOption = 2;

std::string BadScale(std::string_view given) {
    return "vyk: --scale takes a whole number from 100 to 300 (percent), not \"" + std::string(given) + "\"";
}

// The executable's folder; the application object that knows it does not exist yet.
std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code error;
    // On Linux this link names the running executable, whatever the working directory is. Where it
    // can't be read, the path comes from the program's first argument.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

}  // namespace

std::optional<int> ParseScalePercent(std::string_view text) {
    const core::WholeNumber number = core::ParseWholeNumber(text);
    if (!number.valid || number.value < kSmallestScale || number.value > kLargestScale)
        return std::nullopt;
    return number.value;
}

ScaleChoice ChooseScale(const std::vector<std::string>& args, const std::filesystem::path& settingsFile) {
    // The first scale option decides, valid or not; later ones are not looked at.
    for (size_t i = 0; i < args.size(); ++i) {
        std::optional<std::string_view> given;
        const std::string_view arg = args[i];
        if (arg == kOption) {
            if (i + 1 == args.size())
                return {kSmallestScale, "vyk: --scale needs a percentage from 100 to 300"};
            given = args[i + 1];
        } else if (arg.starts_with(std::string(kOption) + "=")) {
            // Skips the option and its equals sign: "--scale=150" leaves "150".
            given = arg.substr(kOption.size() + 1);
        }
        if (given) {
            const std::optional<int> percent = ParseScalePercent(*given);
            if (!percent)
                return {kSmallestScale, BadScale(*given)};
            return {*percent, {}};
        }
    }
    // Unlike a bad option, a bad setting does not end the start but falls back to 100.
    try {
        const std::string setting = core::IniFile(settingsFile).ReadString("F_Main", "Scale", "");
        return {ParseScalePercent(setting).value_or(kSmallestScale), {}};
    } catch (const core::IoError&) {
        // The start reports a settings file it cannot read; here it only gives the default.
        return {kSmallestScale, {}};
    }
}

std::string ScaleFactorFor(int percent, std::string_view factorBefore) {
    // Empty tells the caller to leave the variable alone, so a factor already in the environment
    // stays in force.
    if (percent == kSmallestScale)
        return {};
    double factor = percent / 100.0;
    // strtod gives 0 for empty or non-numeric text, which then counts as no factor. With 150
    // percent and "2" before, the result is 1.5 * 2, written as "3".
    const double before = std::strtod(std::string(factorBefore).c_str(), nullptr);
    if (before > 0)
        factor *= before;
    char text[32];
    std::snprintf(text, sizeof text, "%g", factor);
    return text;
}

std::optional<int> SetProjectorScale(int argc, char** argv) {
    // The user's folder is named after the program, as the application object will name it.
    QCoreApplication::setApplicationName(uikit::kProgramTitle);
    const std::filesystem::path folder =
        core::FindProgramFolder(ProgramPlacesOf(ExecutableDir(argc > 0 ? argv[0] : "")));
    // The min keeps the range valid when argc is 0 and there is no program name to skip.
    const ScaleChoice choice =
        ChooseScale(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), folder / "VYK.ini");
    if (!choice.error.empty()) {
        std::fprintf(stderr, "%s\n", choice.error.c_str());
        return kExitBadOption;
    }
    const std::string factor = ScaleFactorFor(choice.percent, qgetenv("QT_SCALE_FACTOR").toStdString());
    if (!factor.empty())
        qputenv("QT_SCALE_FACTOR", factor.c_str());
    return std::nullopt;
}

}  // namespace vyk::shell
