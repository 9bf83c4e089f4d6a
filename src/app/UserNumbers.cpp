/*
 * Formats fractional numbers with the decimal separator of the system locale, whatever default
 * locale Qt has been given.
 */
#include "app/UserNumbers.h"

#include <QLocale>

#include "core/Numbers.h"

namespace vyk {

std::string UserDecimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

QString FormatFixedForUser(double value, int precision, int decimals) {
    return QString::fromStdString(FormatFixed(value, precision, decimals, UserDecimalSeparator()));
}

}  // namespace vyk
