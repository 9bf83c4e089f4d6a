/*
 * Takes the decimal separator from the system locale, as text for core::FormatFixed and as a
 * QLocale for Qt.
 */
#include "uikit/UserNumbers.h"

#include "core/Numbers.h"

namespace vyk::uikit {

std::string UserDecimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

QLocale UserNumberLocale() {
    QLocale locale = QLocale::system();
    // Otherwise 12345 could be drawn as 12,345.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString FormatFixedForUser(double value, int precision, int decimals) {
    return QString::fromStdString(core::FormatFixed(value, precision, decimals, UserDecimalSeparator()));
}

}  // namespace vyk::uikit
