#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace vyk::uikit {

// The decimal separator of the user's regional settings.
std::string UserDecimalSeparator();
// The user's regional settings for numbers drawn by Qt (a chart's tick labels): their decimal
// separator, no thousands separator.
QLocale UserNumberLocale();
// F(p, d) with the user's decimal separator, for fractional values shown or copied.
QString FormatFixedForUser(double value, int precision, int decimals);

}  // namespace vyk::uikit
