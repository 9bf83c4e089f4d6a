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

const vyk::FileTexts kTexts{"Dimension:", "Schritte", "rms-Verschiebung"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vyk;
    const std::string_view content = fuzz::AsText(data, size);
    static DataSet set;  // 2 MB: not on the stack
    const FitRange range{0, 1000000};

    // The read-back of the window takes the file as it stands, or refuses it whole.
    set.ClearData();
    try {
        const int32_t count = ReadDataLines(AfterHeadings(content), 3, 0, "fuzz.dat", set, range);
        FUZZ_CHECK(count >= 0 && count <= DataSet::kMaxPoints);
    } catch (const IoError&) {
        FUZZ_CHECK(set.Steps[1] == kEmptyValue);
    }

    const CheckedDataFile checked = CheckDataFile(content, {kTexts});
    const ClipboardCopy copy = ClipboardText(content, {kTexts}, {"lamda", "nue"}, 0, 0.5, ".");
    FUZZ_CHECK(copy.status == checked.status);
    if (checked.status != DataFileStatus::Ok)
        return 0;

    const std::string loaded = NormalisedDataFile(checked, kTexts);
    const CheckedDataFile again = CheckDataFile(loaded, {kTexts});
    FUZZ_CHECK(again.status == DataFileStatus::Ok);
    FUZZ_CHECK(again.points.size() == checked.points.size());
    FUZZ_CHECK(NormalisedDataFile(again, kTexts) == loaded);

    set.ClearData();
    const int32_t count = ReadDataLines(AfterHeadings(loaded), 3, 0, "fuzz.dat", set, range);
    FUZZ_CHECK(count == static_cast<int32_t>(std::min<size_t>(checked.points.size(), DataSet::kMaxPoints)));
    for (int32_t i = 1; i <= count; ++i)
        FUZZ_CHECK(set.Steps[i] == checked.points[static_cast<size_t>(i - 1)].steps);
    return 0;
}
