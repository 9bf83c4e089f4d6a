/*
 * Puts the fitted line and the data file's lines together as tab-separated text. The content goes
 * through the full file check first, and text is built only when that passes; otherwise the caller
 * gets the check's status and fault. The standard errors come from a separate function that needs
 * the fit alone.
 */
#include "scalingcore/ClipboardText.h"

#include "core/Numbers.h"
#include "fit/ExponentFit.h"
#include "fit/FitUncertainty.h"

namespace vyk::scalingcore {

ClipboardCopy ClipboardText(std::string_view tempFileContent, const KnownHeadings& known,
                            const CopyTexts& copyTexts, double fitIntercept, double fitSlope,
                            std::string_view decimalSeparator) {
    const CheckedDataFile file = CheckDataFile(tempFileContent, known);
    ClipboardCopy copy{file.status, file.fault, file.dimension, {}};
    if (file.status != DataFileStatus::Ok)
        return copy;
    copy.text = copyTexts.copyTxt0 + "\t" + fit::PrefactorText(fitIntercept, decimalSeparator) + "\n" +
                copyTexts.copyTxt1 + "\t" + fit::ExponentText(fitSlope, decimalSeparator) + "\n";
    // Taken from the content itself, not from the checked points, so numbers keep their spelling
    // and further fields stay.
    for (const std::string_view line : FileLines(tempFileContent)) {
        copy.text += line;
        copy.text += '\n';
    }
    return copy;
}

std::string FitErrorLines(const CopyTexts& copyTexts, const fit::FitLine& fit, std::string_view fitFromLabel,
                          int32_t fitFrom, std::string_view decimalSeparator) {
    std::string prefactorError = "-", exponentError = "-";
    // Without errors both dashes stay, so the result has three lines either way.
    if (fit.errors) {
        const fit::FitUncertainty numbers = FitUncertaintyNumbers(fit, decimalSeparator);
        prefactorError = numbers.prefactor.error;
        exponentError = numbers.exponent.error;
    }
    return "\u00B1 " + copyTexts.copyTxt0 + "\t" + prefactorError + "\n" + "\u00B1 " + copyTexts.copyTxt1 +
           "\t" + exponentError + "\n" + std::string(fitFromLabel) + "\t" + core::IntToStr(fitFrom) + "\n";
}

}  // namespace vyk::scalingcore
