#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fit/FitLineWeighted.h"
#include "scalingcore/DataLines.h"

namespace vyk::scalingcore {

// Headings of the fit lines: "CopyTxt[0]" (prefactor) and "CopyTxt[1]" (exponent).
struct CopyTexts {
    std::string copyTxt0;
    std::string copyTxt1;
};

// The copy of the data set: when status is Ok, text holds the prefactor and exponent lines
// (heading, tab, the forms of the labels), then every line of the file unchanged, each ended by
// LF only. Status NoData ("Msg02") or Damaged ("Msg03") leaves text empty; fault and dimension
// as in CheckDataFile, which reads every file as loading does.
struct ClipboardCopy {
    DataFileStatus status = DataFileStatus::Damaged;
    DataFileFault fault;
    std::optional<int32_t> dimension;
    std::string text;
};
ClipboardCopy ClipboardText(std::string_view tempFileContent, const KnownHeadings& known,
                            const CopyTexts& copyTexts, double fitIntercept, double fitSlope,
                            std::string_view decimalSeparator);

// The lines a copy adds after the design's: "± " and the prefactor's heading, TAB, its standard
// error; the same for the exponent (the errors as the line under the fit rounds them, "-" while
// the fit has none); then fitFromLabel, TAB, the least N the fit takes. Each ended by LF.
std::string FitErrorLines(const CopyTexts& copyTexts, const fit::FitLine& fit, std::string_view fitFromLabel,
                          int32_t fitFrom, std::string_view decimalSeparator);

}  // namespace vyk::scalingcore
