/*
 * Turns a fitted line into one tab-separated log line and appends it to the file; the intercept's
 * text comes first, although the slope is the first argument.
 */
#include "scalingcore/FitLog.h"

#include "core/FileAppend.h"
#include "fit/ExponentFit.h"

namespace vyk::scalingcore {

std::string LogLineText(double fitSlope, double fitIntercept, std::string_view decimalSeparator) {
    return fit::PrefactorText(fitIntercept, decimalSeparator) + "\t" +
           fit::ExponentText(fitSlope, decimalSeparator) + "\r\n";
}

void WriteLogLine(const std::filesystem::path& path, double fitSlope, double fitIntercept,
                  std::string_view decimalSeparator) {
    core::AppendToFile(path, LogLineText(fitSlope, fitIntercept, decimalSeparator));
}

}  // namespace vyk::scalingcore
