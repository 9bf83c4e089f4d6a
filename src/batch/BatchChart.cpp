/*
 * Looks for --chart in the raw arguments, because RunCommandLine must choose the application
 * object before parsing.
 */
#include "batch/BatchChart.h"

#include <string_view>

namespace vyk::batch {

bool AsksForChart(int argc, char** argv) {
    constexpr std::string_view kOption = "--chart";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // The equals sign keeps longer names out: --chart=a.svg matches, --charts does not.
        if (argument == kOption || argument.starts_with("--chart="))
            return true;
    }
    return false;
}

}  // namespace vyk::batch
