#include "batch/BatchChart.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "chart/ChartFileFormat.h"
#include "core/Errors.h"

namespace vyk {

bool AsksForChart(int argc, char** argv) {
    constexpr std::string_view kOption = "--chart";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == kOption || argument.starts_with("--chart="))
            return true;
    }
    return false;
}

std::optional<std::string> ChartNameRefusal(const std::string& name) {
    if (ChartFormatOfName(name))
        return std::nullopt;
    return "--chart writes PNG, SVG or PDF by the file's extension (.png, .svg, .pdf), not \"" + name + "\"";
}

void CheckChartWritable(const std::filesystem::path& path, bool replace) {
    std::error_code error;
    if (std::filesystem::exists(path, error) && !replace)
        throw IoError(path.string() + " exists; --force replaces it");
    // A file of our own beside it, made and removed at once, shows that the folder takes one.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string probe = (folder / (path.filename().string() + ".XXXXXX")).string();
    const int handle = mkstemp(probe.data());
    if (handle < 0)
        throw IoError(path.string() + " cannot be written: " + std::strerror(errno));
    close(handle);
    unlink(probe.c_str());
}

}  // namespace vyk
