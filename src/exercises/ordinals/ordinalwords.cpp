#include "exercises/ordinals/ordinalwords.h"

#include "core/language.h"
#include "core/spelledout.h"
#include "core/voicetext.h"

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
                               {SPOKEN_UTF8("PESCE"), false, false},
                               {SPOKEN_UTF8("STELLA MARINA"), true, false},
                               {SPOKEN_UTF8("FARFALLA"), true, true},
                               {SPOKEN_UTF8("TENDA"), true, true},
                               {SPOKEN_UTF8("PINO"), false, false},
                               {SPOKEN_UTF8("CAMPANA"), true, true},
                               {SPOKEN_UTF8("FIORE"), false, false},
                               {SPOKEN_UTF8("BANANA"), true, true},
                               {SPOKEN_UTF8("FRAGOLA"), true, true}};
}  // namespace

// The ordinals of a translation's language, from ICU; none for Italian (its own table).
std::optional<NumberWords> translatedWords() {
    if (language::current() == QLatin1String(kProgramLanguage)) return std::nullopt;
    const auto w = spelledOut(language::current());
    if (!w) return std::nullopt;
    for (int n = 1; n <= 9; ++n)
        if (w->ordinals[n].isEmpty()) return std::nullopt;
    return w;
}

QString ordinalWord(int n) {
    if (n < 1 || n > 9) return QString();
    if (const auto w = translatedWords()) return w->ordinals[n];
    return QString::fromLatin1(kMasculine[n]);
}

SentenceTable LeggiFrasi() {
    SentenceTable table;
    if (const auto w = translatedWords()) {
        // Another language: its own sentence ("COLOUR THE %1 %2"), the ordinal and the object's
        // name in it.
        for (int k = 1; k <= 9; ++k)
            for (int n = 1; n <= 9; ++n)
                table[std::size_t(k)][std::size_t(n)] = tr("COLORA IL %1 %2", "the ordinal word, the object's name").arg(w->ordinals[n], tr(kKinds[k].name));
        return table;
    }
    for (int k = 1; k <= 9; ++k)
        for (int n = 1; n <= 9; ++n) {
            const ObjectKind& o = kKinds[k];
            const QString article = n == 8 ? QStringLiteral("L'") : o.feminine ? QStringLiteral("LA ") : QStringLiteral("IL ");
            QString s = QStringLiteral("COLORA ") + article + QString::fromLatin1(o.feminine ? kFeminine[n] : kMasculine[n]) + QLatin1Char(' ') +
                        QString::fromLatin1(o.name);
            if (o.trailingBlank && n >= 2) s += QLatin1Char(' ');
            table[std::size_t(k)][std::size_t(n)] = s;
        }
    return table;
}

}  // namespace contalino
