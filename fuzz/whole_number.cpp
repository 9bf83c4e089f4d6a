// The whole-number rule of typed entries.
#include "FuzzSupport.h"
#include "core/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vyk;
    const std::string_view text = fuzz::AsText(data, size);
    const core::WholeNumber number = core::ParseWholeNumber(text);
    FUZZ_CHECK(number.valid == (number.failPosition == 0));
    FUZZ_CHECK(number.failPosition >= 0 && static_cast<size_t>(number.failPosition) <= size + 1);
    if (number.valid) {
        // The decimal form of any value reads back as that value.
        const core::WholeNumber again = core::ParseWholeNumber(core::IntToStr(number.value));
        FUZZ_CHECK(again.valid && again.value == number.value);
    }
    return 0;
}
