#include "scalingcore/FitLog.h"

#include "core/FileAppend.h"
#include "fit/ExponentFit.h"

namespace vyk {

std::string LogLineText(double fitSlope, double fitIntercept, std::string_view decimalSeparator) {
    return PrefactorText(fitIntercept, decimalSeparator) + "\t" + ExponentText(fitSlope, decimalSeparator) +
           "\r\n";
}

void WriteLogLine(const std::filesystem::path& path, double fitSlope, double fitIntercept,
                  std::string_view decimalSeparator) {
    AppendToFile(path, LogLineText(fitSlope, fitIntercept, decimalSeparator));
}

}  // namespace vyk
