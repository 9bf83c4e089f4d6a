#include "scalingcore/ClipboardText.h"

#include "fit/ExponentFit.h"

namespace vyk {

ClipboardCopy ClipboardText(std::string_view tempFileContent, const KnownHeadings& known,
                            const CopyTexts& copyTexts, double fitIntercept, double fitSlope,
                            std::string_view decimalSeparator) {
    const CheckedDataFile file = CheckDataFile(tempFileContent, known);
    ClipboardCopy copy{file.status, file.fault, file.dimension, {}};
    if (file.status != DataFileStatus::Ok)
        return copy;
    copy.text = copyTexts.copyTxt0 + "\t" + PrefactorText(fitIntercept, decimalSeparator) + "\n" +
                copyTexts.copyTxt1 + "\t" + ExponentText(fitSlope, decimalSeparator) + "\n";
    for (const std::string_view line : FileLines(tempFileContent)) {
        copy.text += line;
        copy.text += '\n';
    }
    return copy;
}

}  // namespace vyk
