#pragma once

#include <QString>
#include <string>

namespace vyk {

// The decimal separator of the user's regional settings.
std::string UserDecimalSeparator();
// F(p, d) with the user's decimal separator, for fractional values shown or copied.
QString FormatFixedForUser(double value, int precision, int decimals);

}  // namespace vyk
