// The ordinal words PRIMO .. NONO and the sentences of "Numeri Ordinali - colora".
#pragma once

#include <QString>

#include <array>

namespace contalino {

// The masculine ordinal word of n = 1..9 ("PRIMO" .. "NONO").
QString ordinalWord(int n);

// The 81 sentences, by object kind k = 1..9 and ordinal n = 1..9 (index 0 unused):
// "COLORA " + article + ordinal word of the object's gender + " " + object, "L'" joined to the
// eighth, and one blank after the feminine objects that end so from the second ordinal on.
using SentenceTable = std::array<std::array<QString, 10>, 10>;
SentenceTable LeggiFrasi();

}  // namespace contalino
