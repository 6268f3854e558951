/*
 * Supplies the ordinal words and builds the table of colouring sentences from short word lists,
 * choosing article and ordinal by the gender of the object.
 */
#include "exercises/ordinals/ordinalwords.h"

namespace contalino {

namespace {
// The empty first entry lets an ordinal from 1 to 9 serve as the index without subtracting one.
const char* const kMasculine[10] = {"", "PRIMO", "SECONDO", "TERZO", "QUARTO", "QUINTO", "SESTO", "SETTIMO", "OTTAVO", "NONO"};
const char* const kFeminine[10] = {"", "PRIMA", "SECONDA", "TERZA", "QUARTA", "QUINTA", "SESTA", "SETTIMA", "OTTAVA", "NONA"};

struct ObjectKind {
    const char* name;
    bool feminine;
    bool trailingBlank;  // after ordinals 2..9
};
const ObjectKind kKinds[10] = {{"", false, false},
                               {"PESCE", false, false},
                               {"STELLA MARINA", true, false},
                               {"FARFALLA", true, true},
                               {"TENDA", true, true},
                               {"PINO", false, false},
                               {"CAMPANA", true, true},
                               {"FIORE", false, false},
                               {"BANANA", true, true},
                               {"FRAGOLA", true, true}};
}  // namespace

// A number outside 1..9 gives an empty string instead of reading past the table.
QString ordinalWord(int n) { return n >= 1 && n <= 9 ? QString::fromLatin1(kMasculine[n]) : QString(); }

SentenceTable LeggiFrasi() {
    SentenceTable table;
    for (int k = 1; k <= 9; ++k)
        for (int n = 1; n <= 9; ++n) {
            const ObjectKind& o = kKinds[k];
            // The eighth is tested before the gender because both articles elide before its vowel:
            // k = 2, n = 8 gives "COLORA L'OTTAVA STELLA MARINA".
            const QString article = n == 8 ? QStringLiteral("L'") : o.feminine ? QStringLiteral("LA ") : QStringLiteral("IL ");
            QString s = QStringLiteral("COLORA ") + article + QString::fromLatin1(o.feminine ? kFeminine[n] : kMasculine[n]) + QLatin1Char(' ') +
                        QString::fromLatin1(o.name);
            // So "COLORA LA PRIMA TENDA" ends without a blank and "COLORA LA SECONDA TENDA " with
            // one.
            if (o.trailingBlank && n >= 2) s += QLatin1Char(' ');
            table[std::size_t(k)][std::size_t(n)] = s;
        }
    return table;
}

}  // namespace contalino
