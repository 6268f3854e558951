// How numbers become text and typed text becomes numbers.
#pragma once

#include <QString>

namespace contalino {

// One blank before zero and positive numbers, a minus sign before negative ones: " 7", "-3".
QString signText(long long n);
// Digits only, with a minus sign when negative: "7".
QString plainText(long long n);

// The number a typed text starts with: blanks are ignored everywhere, reading stops at the first
// character that cannot continue a number (a period is the decimal point), no number reads 0.
double leadingNumber(const QString& text);

// The number the digits 0..9 of a text make when every other character is dropped; no digit reads 0.
double keptDigits(const QString& text);

}  // namespace contalino
