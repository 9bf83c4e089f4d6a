/*
 * Words the refusal of a data file: a table maps the fault to a text key, and the text found for
 * it is set into a frame with the path and the line number.
 */
#include "scalingcore/LineFault.h"

#include <string_view>
#include <utility>

#include "core/MessageTexts.h"

namespace vyk::scalingcore {

namespace {

// A new LineFault needs its row here, as the compiler does not notice a missing one.
constexpr std::pair<LineFault, std::string_view> kFaultKeys[] = {
    {LineFault::FewerThanTwoFields, "ErrorFewerThanTwoFields"},
    {LineFault::FirstHeadingUnknown, "ErrorFirstHeadingUnknown"},
    {LineFault::DimensionNotWhole, "ErrorDimensionNotWhole"},
    {LineFault::DimensionOutOfRange, "ErrorDimensionOutOfRange"},
    {LineFault::UnknownModel, "ErrorUnknownModel"},
    {LineFault::SecondHeadingUnknown, "ErrorSecondHeadingUnknown"},
    {LineFault::StepsNotWhole, "ErrorStepsNotWhole"},
    {LineFault::RmsNotNumber, "ErrorRmsNotNumber"},
    {LineFault::RmsNegative, "ErrorRmsNegative"},
    {LineFault::EmptyLine, "ErrorEmptyLine"},
    {LineFault::LineTooLong, "ErrorLineTooLong"},
};

std::string_view KeyOf(LineFault fault) {
    for (const auto& [known, key] : kFaultKeys)
        if (known == fault)
            return key;
    // Reached by LineFault::None and by values without a row, so wording a fault gives a general
    // text instead of failing.
    return "ErrorUnknown";
}

}  // namespace

std::string DataFileFaultText(const std::filesystem::path& path, const DataFileFault& fault) {
    return core::MessageText(
        "ErrorAtLine", {path.string(), std::to_string(fault.line), core::MessageText(KeyOf(fault.fault))});
}

}  // namespace vyk::scalingcore
