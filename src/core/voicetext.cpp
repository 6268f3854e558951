#include "core/voicetext.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace contalino::voice {

namespace {

const char* const kUnits[20] = {"zero",     "uno",      "due",     "tre",          "quattro",  "cinque",  "sei",
                                "sette",    "otto",     "nove",    "dieci",        "undici",   "dodici",  "tredici",
                                "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
const char* const kTens[10] = {"", "", "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
const char* const kOrdinals[10] = {"", "primo", "secondo", "terzo", "quarto", "quinto", "sesto", "settimo", "ottavo", "nono"};

// Takes 0..99, unchecked. 28 drops the vowel of "venti" to give "ventotto"; 23 gives "ventitré"
// with an accent, while 3 alone stays "tre".
QString below100(int n) {
    if (n < 20) return QString::fromLatin1(kUnits[n]);
    QString tens = QString::fromLatin1(kTens[n / 10]);
    const int unit = n % 10;
    if (unit == 0) return tens;
    if (unit == 1 || unit == 8) tens.chop(1);  // ventuno, ventotto
    return tens + (unit == 3 ? QStringLiteral("tré") : QString::fromLatin1(kUnits[unit]));
}

// Where a line of text splits into sentences.
const QRegularExpression& sentenceBreak() {
    // The lookbehind leaves the punctuation with its sentence and consumes just the blanks:
    // "Bravo! Continua." splits into "Bravo!" and "Continua.".
    static const QRegularExpression re(QStringLiteral("(?<=[.!?])\\s+"));
    return re;
}

const QRegularExpression& placeholder() {
    // %1, %2 ... filled in with arg; %n, a counted text's count.
    static const QRegularExpression re(QStringLiteral("%(?:\\d+|n)"));
    return re;
}

bool hasLetter(const QString& s) {
    for (QChar c : s)
        if (c.isLetter()) return true;
    return false;
}

QString clipOf(const QString& piece) { return QStringLiteral("testi/%1.wav").arg(keyOf(piece)); }

// A run of line ends counts as one break, so "\r\n" and blank lines yield no empty entries.
QStringList linesOf(const QString& text) {
    QStringList lines;
    for (const QString& l : text.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts))
        if (!l.trimmed().isEmpty()) lines << l.trimmed();
    return lines;
}

// A marked line as a pattern: its fixed parts as they are (blanks loose), each `%N` any text.
struct LineTemplate {
    QRegularExpression pattern;
    QStringList parts;  // fixed, place, fixed, place, ... (places empty)
};

std::vector<LineTemplate> templatesOf(const QStringList& marked) {
    std::vector<LineTemplate> out;
    for (const QString& m : marked)
        for (const QString& line : linesOf(m)) {
            // A line without places needs no pattern: planSpeech finds it by its own clip.
            if (!line.contains(placeholder())) continue;
            LineTemplate t;
            QString pattern = QStringLiteral("^");
            qsizetype at = 0;
            auto it = placeholder().globalMatch(line);
            while (it.hasNext()) {
                const auto match = it.next();
                const QString fixed = line.mid(at, match.capturedStart() - at);
                t.parts << fixed << QString();
                // simplified() drops the blanks next to a place, so they fall into the capture,
                // which planSpeech trims. "Hai %1 punti" becomes "^Hai(.+?)punti$". Fixed text is
                // escaped so that its punctuation is matched literally.
                pattern += QRegularExpression::escape(fixed.simplified()).replace(QStringLiteral("\\ "), QStringLiteral("\\s+")) + QStringLiteral("(.+?)");
                at = match.capturedEnd();
            }
            t.parts << line.mid(at);
            // The closing anchor makes a lazy capture at the end of the line take all the
            // remaining text instead of one character.
            pattern += QRegularExpression::escape(line.mid(at).simplified()).replace(QStringLiteral("\\ "), QStringLiteral("\\s+")) + QStringLiteral("$");
            t.pattern = QRegularExpression(pattern);
            out.push_back(std::move(t));
        }
    return out;
}

// A fixed piece as the maker voiced it: without the punctuation it starts with.
QString trimmedPiece(QString piece) {
    // The text after a place often starts with punctuation: ", hai" becomes "hai". Punctuation at
    // the end stays, so "Bravo" and "Bravo!" have different clips.
    piece = piece.trimmed();
    while (!piece.isEmpty() && !piece.at(0).isLetterOrNumber()) piece.remove(0, 1);
    return piece.trimmed();
}

// The clips that say a number: one up to a hundred, else its hundreds and the rest (the maker
// voices 0..100 and 200, 300, ... 900).
QStringList numberClips(int n) {
    // 345 gives the clips 300 and 45; 300 gives one clip, since no rest is left to say.
    if (n <= 100) return {QStringLiteral("numeri/%1.wav").arg(n)};
    QStringList clips{QStringLiteral("numeri/%1.wav").arg(n / 100 * 100)};
    if (n % 100) clips << QStringLiteral("numeri/%1.wav").arg(n % 100);
    return clips;
}

}  // namespace

QByteArray festivalScript(const std::vector<std::pair<QString, QString>>& textAndWav, const QString& preamble, const QString& voice) {
    auto quoted = [](QString s) {
        s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        return QLatin1Char('"') + s + QLatin1Char('"');
    };
    QString script = QStringLiteral("(%1)\n%2\n(Parameter.set 'Duration_Stretch 1.12)\n").arg(voice, preamble);
    for (const auto& [text, wav] : textAndWav)
        script += QStringLiteral("(set! utt (Utterance Text %1))\n(utt.synth utt)\n(utt.save.wave utt %2 'riff)\n").arg(quoted(text), quoted(wav));
    return script.toLatin1();
}

QString numberWords(int n) {
    if (n < 0 || n > kLargestVoicedNumber) return QString::number(n);
    if (n < 100) return below100(n);
    const int hundreds = n / 100, rest = n % 100;
    QString head = hundreds == 1 ? QStringLiteral("cento") : QString::fromLatin1(kUnits[hundreds]) + QStringLiteral("cento");
    if (rest == 0) return head;
    if (rest == 8 || rest / 10 == 8) head.chop(1);  // centotto, centottanta
    if (rest == 3) return head + QStringLiteral("tré");  // centotré: a compound's last "tre" is stressed
    return head + below100(rest);
}

QString forVoice(const QString& shown) {
    // Italian has the reading rules below; another language keeps its digits and signs, which its
    // voice reads by its own rules.
    const bool italian = language::current() == QLatin1String(kProgramLanguage);
    QString t = shown;
    // A text in capitals ("COLORA LA TERZA FARFALLA") is read as words, not spelt.
    if (t == t.toUpper()) t = t.toLower();
    t.replace(QRegularExpression(QStringLiteral("^\\s*&\\d\\s+")), QString());  // a catalogue caption's key digit
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QLatin1Char(' ') + tr("e", "the word a voice reads for the sign &") + QLatin1Char(' '));
    t.replace(QRegularExpression(QStringLiteral("\\s+-\\s+|(?<=\\p{L})-(?=\\p{L})")), QStringLiteral(", "));
    t.replace(QRegularExpression(QStringLiteral("'([^'\\s]+)'")), QStringLiteral("\\1"));  // 'conferma'
    t.remove(QRegularExpression(QStringLiteral("[«»\"…]")));
    if (!italian) return t.simplified();
    t.replace(QRegularExpression(QStringLiteral("\\bpag\\.\\s*")), QStringLiteral("pagina "));
    // The abbreviations of the catalogue's captions, read whole.
    static const std::pair<const char*, const char*> kWhole[] = {{"decresc.", "decrescente"}, {"cresc.", "crescente"}, {"disc.", "discendente"},
                                                                 {"asc.", "ascendente"}, {"num.", "numeri"}};
    for (const auto& [shortened, whole] : kWhole)
        t.replace(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(QString::fromLatin1(shortened))), QString::fromLatin1(whole));
    t.replace(QStringLiteral("%"), QStringLiteral(" per cento"));
    QRegularExpression ordinal(QStringLiteral("\\b([1-9])°"));
    for (auto m = ordinal.match(t); m.hasMatch(); m = ordinal.match(t))
        t.replace(m.capturedStart(), m.capturedLength(), QString::fromLatin1(kOrdinals[m.captured(1).toInt()]));
    QRegularExpression digits(QStringLiteral("\\d+"));
    for (auto m = digits.match(t); m.hasMatch(); m = digits.match(t)) {
        bool ok = false;
        const int n = m.captured().toInt(&ok);
        t.replace(m.capturedStart(), m.capturedLength(), ok && n <= kLargestVoicedNumber ? numberWords(n) : QStringLiteral("tanti"));
    }
    return t.simplified();
}

QString keyOf(const QString& piece) {
    // Hashing the spoken form lets texts that sound alike share a clip: "3 mele", "tre mele" and
    // "TRE MELE" have the same key. The first 16 hex digits serve as the file name.
    const QByteArray said = forVoice(trimmedPiece(piece)).toLower().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(said, QCryptographicHash::Sha1).toHex().left(16));
}

QStringList piecesOf(const QString& marked) {
    QStringList pieces;
    for (const QString& line : linesOf(marked))
        for (const QString& part : line.split(placeholder())) {
            const QString piece = trimmedPiece(part);
            // Pieces of pure punctuation or digits get no clip; planSpeech skips them by the same
            // test, so they are not reported as missing.
            if (hasLetter(piece)) pieces << piece;
        }
    return pieces;
}

Spoken planSpeech(const QString& text, const QStringList& marked, const std::function<bool(const QString&)>& hasClip,
                  const std::function<std::optional<QString>(const QString&)>& nameVoice) {
    static thread_local QStringList cachedFor;
    static thread_local std::vector<LineTemplate> templates;
    if (cachedFor != marked) {
        templates = templatesOf(marked);
        cachedFor = marked;
    }
    Spoken out;
    auto fixed = [&](const QString& piece) {
        const QString p = trimmedPiece(piece);
        if (!hasLetter(p)) return;
        const QString clip = clipOf(p);
        if (hasClip(clip)) out.clips << clip;
        else out.missing << p;
    };
    auto said = [&](const QString& sentence) {
        if (const QString clip = clipOf(sentence); hasClip(clip)) {
            out.clips << clip;
            return true;
        }
        for (const LineTemplate& t : templates) {
            const auto m = t.pattern.match(sentence.simplified());
            if (!m.hasMatch()) continue;
            for (qsizetype i = 0, place = 1; i < t.parts.size(); ++i) {
                if (i % 2 == 0) {
                    fixed(t.parts[i]);
                    continue;
                }
                const QString value = m.captured(int(place++)).trimmed();
                bool number = false;
                const int n = value.toInt(&number);
                if (number && n >= 0 && n <= kLargestVoicedNumber) out.clips << numberClips(n);
                else if (const auto name = nameVoice(value)) out.clips << *name;
            }
            return true;
        }
        return false;
    };
    for (const QString& line : linesOf(text)) {
        // A line for the teacher who comes to help is not said to the child.
        if (line.startsWith(tr("Per l'insegnante"))) continue;
        if (said(line)) continue;
        if (const auto name = nameVoice(line)) {
            out.clips << *name;
            continue;
        }
        for (const QString& sentence : line.split(sentenceBreak(), Qt::SkipEmptyParts))
            if (!said(sentence.trimmed()) && hasLetter(sentence)) out.missing << sentence.trimmed();
    }
    return out;
}

}  // namespace contalino::voice
