#include "platform/cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace contalino {

namespace {
// The code page's 0x80..0x9F, where it differs from Latin-1: for a Qt built without ICU (the
// static one of the Windows programs), whose codecs know no "windows-1252". The five bytes the
// code page leaves undefined stay the C1 controls Latin-1 gives them.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeByTable(const std::string& bytes) {
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        out[qsizetype(i)] = QChar(c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : char16_t(c));
    }
    return out;
}

// The byte of one character, or -1 when the code page has none.
int encodeByTable(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return 0x80 + i;
    return -1;
}
}  // namespace

QString fromCp1252(const std::string& bytes) {
    bool ascii = true;
    for (unsigned char c : bytes)
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    QStringDecoder dec("windows-1252");
    if (dec.isValid()) return dec.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return decodeByTable(bytes);
}

std::string toCp1252(const QString& text) {
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Default);
    if (enc.isValid()) {
        const QByteArray b = enc.encode(text);
        return std::string(b.constData(), std::size_t(b.size()));
    }
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        const int code = encodeByTable(c.unicode());
        out += code < 0 ? '?' : char(code);
    }
    return out;
}

namespace {
// Letters with no decomposition into a Latin letter and marks, as their Latin spelling.
struct Spelling {
    char16_t letter;
    const char* latin;
};
constexpr Spelling kSpellings[] = {
    // Latin letters of their own.
    {u'ł', "l"}, {u'Ł', "L"}, {u'đ', "d"}, {u'Đ', "D"}, {u'ħ', "h"}, {u'Ħ', "H"}, {u'ı', "i"}, {u'ŀ', "l"}, {u'Ŀ', "L"},
    {u'ŋ', "n"}, {u'Ŋ', "N"}, {u'ŧ', "t"}, {u'Ŧ', "T"}, {u'ĸ', "k"}, {u'ſ', "s"}, {u'ə', "e"}, {u'Ə', "E"}, {u'ɛ', "e"},
    {u'Ɛ', "E"}, {u'ɔ', "o"}, {u'Ɔ', "O"}, {u'ƴ', "y"}, {u'Ƴ', "Y"}, {u'ɓ', "b"}, {u'Ɓ', "B"}, {u'ɗ', "d"}, {u'Ɗ', "D"},
    {u'ʼ', "'"}, {u'ʻ', "'"}, {u'ʿ', "'"}, {u'ʾ', "'"}, {u'‐', "-"}, {u'‑', "-"},
    // Cyrillic.
    {u'а', "a"}, {u'б', "b"}, {u'в', "v"}, {u'г', "g"}, {u'ґ', "g"}, {u'д', "d"}, {u'е', "e"}, {u'є', "ye"}, {u'ж', "zh"},
    {u'з', "z"}, {u'и', "i"}, {u'і', "i"}, {u'ї', "yi"}, {u'й', "y"}, {u'к', "k"}, {u'л', "l"}, {u'м', "m"}, {u'н', "n"},
    {u'о', "o"}, {u'п', "p"}, {u'р', "r"}, {u'с', "s"}, {u'т', "t"}, {u'у', "u"}, {u'ф', "f"}, {u'х', "kh"}, {u'ц', "ts"},
    {u'ч', "ch"}, {u'ш', "sh"}, {u'щ', "shch"}, {u'ъ', ""}, {u'ы', "y"}, {u'ь', ""}, {u'э', "e"}, {u'ю', "yu"}, {u'я', "ya"},
    {u'ђ', "dj"}, {u'ј', "j"}, {u'љ', "lj"}, {u'њ', "nj"}, {u'ћ', "c"}, {u'џ', "dz"}, {u'ѓ', "gj"}, {u'ќ', "kj"}, {u'ѕ', "dz"},
    {u'ў', "u"},
    // Greek.
    {u'α', "a"}, {u'β', "v"}, {u'γ', "g"}, {u'δ', "d"}, {u'ε', "e"}, {u'ζ', "z"}, {u'η', "i"}, {u'θ', "th"}, {u'ι', "i"},
    {u'κ', "k"}, {u'λ', "l"}, {u'μ', "m"}, {u'ν', "n"}, {u'ξ', "x"}, {u'ο', "o"}, {u'π', "p"}, {u'ρ', "r"}, {u'σ', "s"},
    {u'ς', "s"}, {u'τ', "t"}, {u'υ', "y"}, {u'φ', "f"}, {u'χ', "ch"}, {u'ψ', "ps"}, {u'ω', "o"},
};

// The Latin spelling of one letter without marks; nothing for a letter no table knows.
std::optional<QString> spellingOf(QChar c) {
    const QChar lower = c.toLower();
    for (const Spelling& s : kSpellings) {
        if (s.letter == c.unicode()) return QString::fromUtf8(s.latin);
        if (s.letter == lower.unicode() && lower != c) {
            // A capital: its spelling begins with a capital ("Ж" -> "Zh").
            QString latin = QString::fromUtf8(s.latin);
            if (!latin.isEmpty()) latin[0] = latin[0].toUpper();
            return latin;
        }
    }
    return std::nullopt;
}

bool inCodePage(QChar c) { return c.unicode() < 0x80 || cp1252Of(c) != 0; }
}  // namespace

QString cp1252Transliteration(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.isSurrogate()) continue;  // beyond the first plane: no Latin letter of its own
        if (inCodePage(c)) {
            out += c;
            continue;
        }
        if (const auto spelled = spellingOf(c)) {
            out += *spelled;
            continue;
        }
        // A letter with marks ("ş", "ā", "ǧ"), or one Unicode writes as others ("ĳ", "ﬁ"): its
        // parts, the marks left out.
        for (const QChar part : QString(c).normalized(QString::NormalizationForm_KD)) {
            if (part.isMark()) continue;
            if (inCodePage(part))
                out += part;
            else if (const auto spelledPart = spellingOf(part))
                out += *spelledPart;
        }
    }
    return out;
}

int cp1252Of(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u;
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
    if (!enc.isValid()) return std::max(0, encodeByTable(u));
    const QByteArray b = enc.encode(QString(c));
    if (enc.hasError() || b.size() != 1) return 0;
    const int code = static_cast<unsigned char>(b[0]);
    // The encoder writes '?' for what the code page lacks.
    return code == '?' ? 0 : code;
}

QChar charOfCp1252(int code) {
    code &= 0xFF;
    if (code < 0x80) return QChar(char16_t(code));
    const char byte = char(code);
    const QString s = fromCp1252(std::string(1, byte));
    return s.size() == 1 ? s.at(0) : QChar(char16_t(code));
}

}  // namespace contalino
