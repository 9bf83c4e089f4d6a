// Data files of the scaling experiment: a file that loading accepts must make a temp file that
// reads back as the same points, passes the checks again unchanged, and copies; any other file is
// refused or read with an error, never half taken.
#include <algorithm>

#include "FuzzSupport.h"
#include "core/Errors.h"
#include "scalingcore/ClipboardText.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/DataSet.h"

namespace {

const vyk::scalingcore::FileTexts kTexts{"Dimension:", "Schritte", "rms-Verschiebung"};
const vyk::scalingcore::FileTexts kSpacedTexts{"Dimension :", "Nombre de pas", "deplacement rms"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vyk;
    const std::string_view content = fuzz::AsText(data, size);
    static scalingcore::DataSet set;  // 2 MB: not on the stack
    const scalingcore::FitRange range{0, 1000000};

    // The read-back of the window takes the file as it stands, or refuses it whole.
    set.ClearData();
    try {
        const int32_t count =
            scalingcore::ReadDataLines(scalingcore::AfterHeadings(content), 3, 0, "fuzz.dat", set, range);
        FUZZ_CHECK(count >= 0 && count <= scalingcore::DataSet::kMaxPoints);
    } catch (const core::IoError&) {
        FUZZ_CHECK(set.Steps[1] == scalingcore::kEmptyValue);
    }

    // The headings of a language that writes them with blanks are known too.
    const scalingcore::CheckedDataFile checked = scalingcore::CheckDataFile(content, {kTexts, kSpacedTexts});
    const scalingcore::ClipboardCopy copy =
        scalingcore::ClipboardText(content, {kTexts, kSpacedTexts}, {"lamda", "nue"}, 0, 0.5, ".");
    FUZZ_CHECK(copy.status == checked.status);
    FUZZ_CHECK(copy.fault.line == checked.fault.line && copy.fault.fault == checked.fault.fault);
    // A refused file names a line of its own, and only a refused file names one.
    FUZZ_CHECK((checked.status == scalingcore::DataFileStatus::Damaged) ==
               (checked.fault.fault != scalingcore::LineFault::None));
    FUZZ_CHECK(checked.fault.line >= 0 &&
               static_cast<size_t>(checked.fault.line) <= scalingcore::FileLines(content).size());
    if (checked.status != scalingcore::DataFileStatus::Ok)
        return 0;

    const std::string loaded = scalingcore::NormalisedDataFile(checked, kTexts);
    const scalingcore::CheckedDataFile again = scalingcore::CheckDataFile(loaded, {kTexts});
    FUZZ_CHECK(scalingcore::CheckDataFile(NormalisedDataFile(checked, kSpacedTexts), {kTexts, kSpacedTexts})
                   .status == scalingcore::DataFileStatus::Ok);
    FUZZ_CHECK(again.status == scalingcore::DataFileStatus::Ok);
    FUZZ_CHECK(again.points.size() == checked.points.size());
    FUZZ_CHECK(NormalisedDataFile(again, kTexts) == loaded);

    set.ClearData();
    const int32_t count =
        scalingcore::ReadDataLines(scalingcore::AfterHeadings(loaded), 3, 0, "fuzz.dat", set, range);
    FUZZ_CHECK(count == static_cast<int32_t>(
                            std::min<size_t>(checked.points.size(), scalingcore::DataSet::kMaxPoints)));
    for (int32_t i = 1; i <= count; ++i)
        FUZZ_CHECK(set.Steps[i] == checked.points[static_cast<size_t>(i - 1)].steps);
    return 0;
}
