#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vyk::scalingcore {

// What is wrong with the line of a data file that refused it.
enum class LineFault {
    None,
    FewerThanTwoFields,
    FirstHeadingUnknown,   // not the first heading of a known language
    DimensionNotWhole,     // a known first heading whose value is not a whole number
    DimensionOutOfRange,   // a whole-number dimension other than 1 to 4
    UnknownModel,          // a field after the dimension that is not a walk model's name, or two
    SecondHeadingUnknown,  // not the second heading of the first heading's language
    StepsNotWhole,
    RmsNotNumber,
    RmsNegative,
    EmptyLine,  // among the data points; empty lines at the end of the file are allowed
    LineTooLong,
};

// The first line that refused a file, counted from 1; line 0 and None when nothing did.
struct DataFileFault {
    int64_t line = 0;
    LineFault fault = LineFault::None;
};

// "File <path>, line <n>: <what is wrong>" in the active language.
std::string DataFileFaultText(const std::filesystem::path& path, const DataFileFault& fault);

}  // namespace vyk::scalingcore
