// The order of children's names: ICU's through QCollator on a PC, a small one of its own in a page.
#include "platform/collation.h"

#include "platform/cp1252.h"

#ifndef __EMSCRIPTEN__
#include <QCollator>
#include <QLocale>
#endif

#include <memory>
#include <vector>

namespace contalino {

namespace {
// One element of a name's order: a letter's base (its accents apart), a run of digits by its
// value, or a space or punctuation sign as itself.
struct Element {
    int rank = 0;        // 0 space or punctuation, 1 number, 2 letter
    QString key;         // the base letter folded, the digits without leading zeros, the sign
    QString accents;     // the marks over a letter
};

// A letter with no decomposition is taken by its plain Latin form ("Ł" as "L"), the letter itself
// standing for its accent, as ICU puts "Łucja" beside "Lucja".
QString decomposed(const QString& name) {
    QString out;
    const QString composed = name.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const qsizetype n = composed.at(i).isHighSurrogate() && i + 1 < composed.size() ? 2 : 1;
        const QString c = composed.mid(i, n);
        i += n - 1;
        const QString plain = c.normalized(QString::NormalizationForm_D);
        const QString latin = cp1252Transliteration(c).normalized(QString::NormalizationForm_D);
        if (latin.isEmpty() || latin == plain || !latin.at(0).isLetter() || !c.at(0).isLetter())
            out += plain;
        else
            out += latin + QChar(0x034F);  // the base letters, then a mark that stands for the letter's own form
    }
    return out;
}

std::vector<Element> elementsOf(const QString& name) {
    const QString d = decomposed(name);
    std::vector<Element> out;
    for (qsizetype i = 0; i < d.size();) {
        const QChar c = d.at(i);
        if (c.isDigit()) {
            QString digits;
            while (i < d.size() && d.at(i).isDigit()) digits += QChar(u'0' + d.at(i++).digitValue());
            qsizetype zeros = 0;
            while (zeros + 1 < digits.size() && digits.at(zeros) == u'0') ++zeros;
            out.push_back({1, digits.mid(zeros), {}});
        } else if (c.isMark()) {
            if (!out.empty()) out.back().accents += c;
            ++i;
        } else if (c.isLetter()) {
            out.push_back({2, QString(c).toCaseFolded(), {}});
            ++i;
        } else {
            out.push_back({0, QString(c.isSpace() ? QChar(u' ') : c), {}});
            ++i;
        }
    }
    return out;
}

int sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

int compareNamesWithoutIcu(const QString& a, const QString& b) {
    const std::vector<Element> x = elementsOf(a), y = elementsOf(b);
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        if (x[i].rank != y[i].rank) return x[i].rank < y[i].rank ? -1 : 1;
        if (x[i].rank == 1 && x[i].key.size() != y[i].key.size()) return x[i].key.size() < y[i].key.size() ? -1 : 1;
        if (const int c = x[i].key.compare(y[i].key)) return sign(c);
    }
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i)
        if (const int c = x[i].accents.compare(y[i].accents)) return sign(c);
    return 0;
}

NameCompare registerOrder() {
#ifdef __EMSCRIPTEN__
    return compareNamesWithoutIcu;
#else
    auto collator = std::make_shared<QCollator>(QLocale(QLocale::Italian, QLocale::Italy));
    collator->setNumericMode(true);
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    return [collator](const QString& a, const QString& b) { return collator->compare(a, b); };
#endif
}

}  // namespace contalino
