/*
 * Copies the number at the start of a text into a clean string, piece by piece, and has strtod
 * convert it; the returned length tells the caller where the rest begins.
 */
#include "platform/numberscan.h"

#include <cstdlib>
#include <string>

namespace contalino {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

ScannedNumber scanNumber(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    std::string clean;
    if (i < n && (s[i] == '+' || s[i] == '-')) clean.push_back(s[i++]);
    std::size_t digits = 0;
    while (i < n && isDigit(s[i])) clean.push_back(s[i++]), ++digits;
    if (i < n && s[i] == '.') {
        clean.push_back(s[i++]);
        while (i < n && isDigit(s[i])) clean.push_back(s[i++]), ++digits;
    }
    // A lone sign or period is no number: "-." gives found false and length 0.
    if (digits == 0) return {};
    // An exponent counts only with at least one digit after its letter (and sign).
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        // The scan runs ahead on j, so "2e+" stays 2 with length 1.
        std::size_t j = i + 1;
        // strtod knows no D exponent, so either letter becomes e.
        std::string exponent = "e";
        if (j < n && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        const std::size_t firstDigit = j;
        while (j < n && isDigit(s[j])) exponent.push_back(s[j++]);
        if (j > firstDigit) {
            clean += exponent;
            i = j;
        }
    }
    return {true, std::strtod(clean.c_str(), nullptr), i};
}

}  // namespace contalino
