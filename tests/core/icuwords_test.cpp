// The Italian number words the program voices and checks, against ICU's Italian spell-out
// rules (the ones a translation to another language would take its words from).
#if __has_include(<unicode/rbnf.h>)  // Linux; the Windows tier has no ICU of its own
#include "core/spelledout.h"
#include "core/voicetext.h"
#include "exercises/ordinals/ordinalwords.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <gtest/gtest.h>

namespace contalino {
namespace {

// ICU's words for n in a rule set, without the soft hyphens it puts between their parts.
QString spelledOut(int n, const char* ruleSet, const char* language = "it") {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(language), status);
    if (ruleSet) format.setDefaultRuleSet(icu::UnicodeString::fromUTF8(ruleSet), status);
    if (U_FAILURE(status)) return QStringLiteral("(ICU: %1)").arg(QString::fromLatin1(u_errorName(status)));
    icu::UnicodeString text;
    format.format(int32_t(n), text);
    std::string utf8;
    text.toUTF8String(utf8);
    return QString::fromStdString(utf8).remove(QChar(0x00AD));
}

TEST(ItalianWords, TheVoicedNumbersAreThoseOfIcu) {
    for (int n = 0; n <= voice::kLargestVoicedNumber; ++n) EXPECT_EQ(voice::numberWords(n), spelledOut(n, nullptr)) << n;
}

TEST(ItalianWords, TheOrdinalWordsAreThoseOfIcu) {
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(ordinalWord(n), spelledOut(n, "%spellout-ordinal-masculine").toUpper()) << n;
}

// The English words the program checks, as the build took them from ICU into the program.
TEST(EnglishWords, TheProgramsWordsAreThoseOfIcu) {
    const auto words = contalino::spelledOut(QStringLiteral("en"));
    ASSERT_TRUE(words);
    for (int n = 0; n <= kLargestSpelledCardinal; ++n) EXPECT_EQ(words->cardinals[n], spelledOut(n, nullptr, "en").toUpper()) << n;
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(words->ordinals[n], spelledOut(n, "%spellout-ordinal", "en").toUpper()) << n;
    EXPECT_FALSE(contalino::spelledOut(QStringLiteral("xx"))) << "a language ICU has no rules for";
}

}  // namespace
}  // namespace contalino
#endif
