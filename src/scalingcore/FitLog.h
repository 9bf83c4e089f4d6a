#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vyk::scalingcore {

// Name of the fit log in the program folder.
inline constexpr const char* kLogFileName = "logfile.dat";

// The prefactor in F(12, 6), a tab, the exponent in F(8, 6), CR LF.
std::string LogLineText(double fitSlope, double fitIntercept, std::string_view decimalSeparator);

// Appends the log line (WriteLogLine), creating the file without heading when it is missing.
// Throws IoError naming the file; a failed write leaves the file as it was.
void WriteLogLine(const std::filesystem::path& path, double fitSlope, double fitIntercept,
                  std::string_view decimalSeparator);

}  // namespace vyk::scalingcore
