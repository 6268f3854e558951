#include "core/numbertext.h"

#include <cmath>
#include <string>

namespace contalino {

QString signText(long long n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

QString plainText(long long n) { return QString::number(n); }

double leadingNumber(const QString& text) {
    std::string s;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            s.push_back(c.unicode() < 128 ? char(c.unicode()) : '?');
    std::size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) num.push_back(s[i++]), ++digits;
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) num.push_back(s[i++]), ++digits;
    }
    if (digits == 0) return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string exp = "e";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        std::size_t ed = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && ed < 4) exp.push_back(s[j++]), ++ed;
        if (ed > 0) num += exp;
    }
    const double v = std::strtod(num.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

double keptDigits(const QString& text) {
    double v = 0;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) v = v * 10 + (c.unicode() - '0');
    return v;
}

}  // namespace contalino
