// The one number scanner of the program: a decimal number at the start of a text (sign,
// digits, a period as the decimal point, an exponent with E or D). Typed answers read the
// number a text starts with; the disk's number fields must be a number and nothing else.
#pragma once

#include <cstddef>
#include <string_view>

namespace contalino {

struct ScannedNumber {
    bool found = false;      // at least one digit
    double value = 0;        // may be infinite for an exponent out of range
    std::size_t length = 0;  // characters that belong to the number
};

ScannedNumber scanNumber(std::string_view text);

}  // namespace contalino
