// The fixed number form F(p, d): 8 bytes of a double, a byte for p, a byte for d and one for the
// decimal separator.
#include <cmath>
#include <cstring>

#include "FuzzSupport.h"
#include "core/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 11)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int precision = 1 + data[8] % 20;
    const int decimals = data[9] % 16;
    const std::string separator = data[10] % 2 ? "," : ".";
    const std::string text = vyk::core::FormatFixed(value, precision, decimals, separator);
    FUZZ_CHECK(!text.empty());
    if (!std::isfinite(value) || text.find_first_of("Ee") != std::string::npos)
        return 0;
    // The fixed form: exactly d decimals, the value to within the rounding of d decimals or of p
    // significant digits, and no minus sign before a zero.
    std::string plain = text;
    const size_t point = plain.find(separator);
    FUZZ_CHECK(decimals == 0 ? point == std::string::npos : plain.size() - point - 1 == size_t(decimals));
    if (point != std::string::npos)
        plain.replace(point, 1, ".");
    char* end = nullptr;
    const double shown = std::strtod(plain.c_str(), &end);
    FUZZ_CHECK(*end == '\0');
    const double magnitude = std::fabs(value) > 0 ? std::floor(std::log10(std::fabs(value))) : 0;
    const double step = std::max(std::pow(10.0, -decimals), std::pow(10.0, magnitude + 1 - precision));
    FUZZ_CHECK(std::fabs(shown - value) <= step * (1 + 1e-9) + std::fabs(value) * 1e-15);
    FUZZ_CHECK(!(shown == 0 && text.front() == '-'));
    return 0;
}
