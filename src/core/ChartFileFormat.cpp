/*
 * Finds a chart's file format from what follows the last dot of its name, lower-cased first, so
 * that Plot.PNG gives Png.
 */
#include "core/ChartFileFormat.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vyk::core {

std::optional<ChartFileFormat> ChartFormatOfName(std::string_view name) {
    // In runs.v2/plot the last dot is followed by a slash, so the name has no extension.
    const size_t dot = name.find_last_of('.');
    // The extension of the file itself, not of a folder on its path.
    if (dot == std::string_view::npos || name.find_first_of("/\\", dot) != std::string_view::npos)
        return std::nullopt;
    std::string extension(name.substr(dot + 1));
    // Taken as unsigned char, because std::tolower is undefined for negative values other than
    // EOF.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png")
        return ChartFileFormat::Png;
    if (extension == "svg")
        return ChartFileFormat::Svg;
    if (extension == "pdf")
        return ChartFileFormat::Pdf;
    return std::nullopt;
}

}  // namespace vyk::core
