/*
 * Formats integers for display and reads numbers back from typed text, where input without a
 * usable number ends as 0 instead of an error.
 */
#include "core/numbertext.h"

#include "platform/numberscan.h"

#include <cmath>
#include <string>

namespace contalino {

QString signText(long long n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

QString plainText(long long n) { return QString::number(n); }

double leadingNumber(const QString& text) {
    std::string s;
    // A character outside ASCII becomes '?', so it still separates the digits around it instead of
    // vanishing like a blank.
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            s.push_back(c.unicode() < 128 ? char(c.unicode()) : '?');
    const ScannedNumber number = scanNumber(s);
    return number.found && std::isfinite(number.value) ? number.value : 0.0;
}

double keptDigits(const QString& text) {
    double v = 0;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) v = v * 10 + (c.unicode() - '0');
    return v;
}

}  // namespace contalino
