// The languages children of Italian classes often speak at home. A child still learning Italian
// hears "sette" and then the seven she counts at home: the numbers 0..100 of each language are
// voiced at build time (espeak-ng, which knows each language's own number rules) into
// VOCI/casa/<code>/N.wav. A teacher turns it on per child (the aids' "lingua-di-casa").
#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <optional>

namespace contalino {

struct HomeLanguage {
    const char* code;   // what the aids file and the teacher's tool hold (ISO 639-1)
    const char* voice;  // espeak-ng's voice for it
    const char* name;   // the language's Italian name, for the teacher
};

inline constexpr std::array<HomeLanguage, 14> kHomeLanguages{{
    {"ro", "ro", QT_TRANSLATE_NOOP("contalino", "romeno")},    {"sq", "sq", QT_TRANSLATE_NOOP("contalino", "albanese")}, {"ar", "ar", QT_TRANSLATE_NOOP("contalino", "arabo")},    {"zh", "cmn", QT_TRANSLATE_NOOP("contalino", "cinese")},
    {"uk", "uk", QT_TRANSLATE_NOOP("contalino", "ucraino")},   {"es", "es", QT_TRANSLATE_NOOP("contalino", "spagnolo")}, {"ur", "ur", QT_TRANSLATE_NOOP("contalino", "urdu")},     {"pa", "pa", QT_TRANSLATE_NOOP("contalino", "punjabi")},
    {"bn", "bn", QT_TRANSLATE_NOOP("contalino", "bengalese")}, {"hi", "hi", QT_TRANSLATE_NOOP("contalino", "hindi")},    {"ru", "ru", QT_TRANSLATE_NOOP("contalino", "russo")},    {"pl", "pl", QT_TRANSLATE_NOOP("contalino", "polacco")},
    {"en", "en", QT_TRANSLATE_NOOP("contalino", "inglese")},   {"fr", "fr", QT_TRANSLATE_NOOP("contalino", "francese")},
}};

// The numbers said in the home language: 0..this.
inline constexpr int kLargestHomeNumber = 100;

// The language of a code as a teacher types it ("ro", "RO", " ro "); none for an unknown code.
inline std::optional<HomeLanguage> homeLanguage(const QString& code) {
    const QString c = code.trimmed().toLower();
    for (const HomeLanguage& l : kHomeLanguages)
        if (c == QLatin1String(l.code)) return l;
    return std::nullopt;
}

// Where the number n in the language of `code` is voiced, under the program folder.
inline QString homeNumberAsset(const QString& code, int n) { return QStringLiteral("\\VOCI\\casa\\%1\\%2.wav").arg(code).arg(n); }

}  // namespace contalino
