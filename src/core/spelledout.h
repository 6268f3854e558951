// The number words of each language the program is translated into, as ICU's spell-out rules
// write them, in capitals as the exercises show them: the cardinals 0..20 ("SEVEN") and the
// ordinals 1..9 ("SEVENTH"). The asset maker asks ICU at build time and writes them into the
// program (generated/spelledout.inc), so a PC without ICU (Windows) has them too. Italian keeps the
// program's own tables (routines.h, ordinalwords.h), which a test checks against ICU.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace contalino {

struct NumberWords {
    QStringList cardinals;  // 0..20
    QStringList ordinals;   // 1..9 at [1..9]; [0] empty
};
inline constexpr int kLargestSpelledCardinal = 20;

// None for a language ICU has no rules for (or that the program was not built with).
std::optional<NumberWords> spelledOut(const QString& code);

}  // namespace contalino
