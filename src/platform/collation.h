// The order of children's names as a teacher's register has them: Italian letters whatever their
// case, accents after the plain letter only when all else is equal, "Bimbo2" before "Bimbo10".
#pragma once

#include <QString>

#include <functional>

namespace contalino {

// Below zero when a comes first, zero when the two are one name in the register's order.
using NameCompare = std::function<int(const QString& a, const QString& b)>;

// The system's collation where it has one (ICU on a PC); the order below in a web page, whose Qt
// has none.
NameCompare registerOrder();

// The same order without ICU: spaces and punctuation before digits, digits (a run of them by its
// value) before letters, letters by their base letter whatever the case; then a letter without an
// accent before the same letter with one.
int compareNamesWithoutIcu(const QString& a, const QString& b);

}  // namespace contalino
