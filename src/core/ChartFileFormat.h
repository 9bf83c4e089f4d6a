#pragma once

#include <optional>
#include <string_view>

namespace vyk::core {

// The file formats a chart is exported in.
enum class ChartFileFormat { Png, Svg, Pdf };

// The format a file's name asks for by its extension, in any case (.png, .svg, .pdf); none for
// another extension or none at all.
std::optional<ChartFileFormat> ChartFormatOfName(std::string_view name);

}  // namespace vyk::core
