// The number words as ICU's spell-out rules give them, asked at build time: the asset maker
// voices with them and writes them into the program (generated/spelledout.inc).
#include "core/spelledout.h"

#include "assets.h"

#include <QFile>

#include <cstdio>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace contalino {

namespace {
// ICU's words for n in a rule set (the default when none), without the soft hyphens it puts
// between their parts; empty when the language has no such rules.
QString icuWords(const QString& code, int n, const char* ruleSet) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(code.toLatin1().constData()), status);
    if (ruleSet) format.setDefaultRuleSet(icu::UnicodeString::fromUTF8(ruleSet), status);
    if (U_FAILURE(status)) return {};
    icu::UnicodeString text;
    format.format(int32_t(n), text);
    std::string utf8;
    text.toUTF8String(utf8);
    return QString::fromStdString(utf8).remove(QChar(0x00AD)).toUpper();
}
}  // namespace

std::optional<NumberWords> spelledOut(const QString& code) {
    if (code.isEmpty()) return std::nullopt;
    // The ordinals' rule set: the plain one, else the masculine (Italian, Spanish, French...).
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(code.toLatin1().constData()), status);
    if (U_FAILURE(status) || QString::fromLatin1(format.getLocale(ULOC_ACTUAL_LOCALE, status).getLanguage()) != code) return std::nullopt;
    const char* ordinalRules = nullptr;
    for (const char* candidate : {"%spellout-ordinal", "%spellout-ordinal-masculine"}) {
        for (int32_t i = 0; i < format.getNumberOfRuleSetNames(); ++i) {
            std::string name;
            format.getRuleSetName(i).toUTF8String(name);
            if (name == candidate) ordinalRules = candidate;
        }
        if (ordinalRules) break;
    }
    NumberWords w;
    for (int n = 0; n <= kLargestSpelledCardinal; ++n) w.cardinals << icuWords(code, n, nullptr);
    w.ordinals << QString();
    for (int n = 1; n <= 9; ++n) w.ordinals << (ordinalRules ? icuWords(code, n, ordinalRules) : QString());
    if (w.cardinals.contains(QString())) return std::nullopt;
    return w;
}

}  // namespace contalino

namespace assets {

void writeSpelledOut(const QStringList& codes, const QString& out) {
    auto quoted = [](const QString& s) {
        QByteArray b = s.toUtf8();
        b.replace('\\', "\\\\").replace('"', "\\\"");
        return "\"" + b + "\"";
    };
    QByteArray text = "// Made by contalino-assets from ICU's spell-out rules.\n";
    for (const QString& code : codes) {
        const auto w = contalino::spelledOut(code);
        if (!w) {
            std::printf("Number words %s: ICU has no spell-out rules for it; the word exercises stay Italian\n", qPrintable(code));
            continue;
        }
        text += "{\"" + code.toLatin1() + "\", {";
        for (const QString& c : w->cardinals) text += quoted(c) + ", ";
        text += "}, {nullptr, ";
        for (int n = 1; n <= 9; ++n) text += w->ordinals[n].isEmpty() ? QByteArray("nullptr, ") : quoted(w->ordinals[n]) + ", ";
        text += "}},\n";
    }
    QFile old(out);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == text) return;
    old.close();
    QFile f(out);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) fail(QStringLiteral("cannot write ") + out);
}

}  // namespace assets
