#pragma once

#include <optional>
#include <string>
#include <string_view>

// Floating-point numbers to text and back, exact and independent of the locale. The standard
// library's to_chars and from_chars do this where they exist for floating point; the C library
// of the browser build lacks them, and there the same texts come from printf and strtod.
namespace vyk::core {

// The shortest text that reads back as `value`, as to_chars writes it without a format.
std::string ShortestText(double value);
// The same digits in scientific form: "1.5e+20", "5e-324".
std::string ShortestScientific(double value);
std::string ShortestScientific(long double value);
// `value` correctly rounded to 1 + `decimals` digits in scientific form: "1.50e+20".
std::string ScientificText(long double value, int decimals);
// The number that the whole of `text` writes in the general form from_chars reads ("-1.5", "2e8",
// ".5"); nothing for any other text, words such as "inf" included, or a value beyond double's range.
std::optional<double> ParseFloat(std::string_view text);

// The printf and strtod forms of the above, used where the library lacks them; here so that the
// tests can hold them to the library's forms.
namespace portable {
bool IsNumberText(std::string_view text);
std::string ShortestText(double value);
std::string ShortestScientific(double value);
std::string ShortestScientific(long double value);
std::string ScientificText(long double value, int decimals);
std::optional<double> ParseFloat(std::string_view text);
}  // namespace portable

}  // namespace vyk::core
