/*
 * Checks the routines the screens share: amounts written in words, key and number conversion,
 * draws of colours and sounds, the message boxes, and the exercise catalogue. The text routines
 * are called directly, the word writer with a fresh AppState that holds its table. Routines that
 * draw, play or ask run on a test::TestApp: scripted random values and box answers go in before
 * the call, and the sounds, boxes and quit flag it recorded are read afterwards. No state passes
 * from one test to the next.
 */
#include "core/catalogue.h"
#include "core/feedback.h"
#include "core/routines.h"
#include "core/numbertext.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace contalino {
namespace {

// The amount is a double because the cases go beyond 32 bits (999999999999) and include fractions
// and a negative number. The words are compared exactly: capitals, no blanks, no accents.
struct WordsCase {
    double amount;
    const char* words;
};

class NumberWords : public ::testing::TestWithParam<WordsCase> {};

// The fraction is dropped, not rounded: 1.75 gives UNO and 0.5 gives ZERO. A negative amount such
// as -7 gives ZERO too, with no sign word.
TEST_P(NumberWords, WritesTheAmountAsOnACheque) {
    AppState s;
    EXPECT_EQ(NumeroInLettere(s, GetParam().amount).toStdString(), GetParam().words);
}

// The rows sit where the joining of words changes. Tens lose their last vowel before UNO and OTTO
// (21 VENTUNO, 28 VENTOTTO) but keep it before TRE, while CENTO keeps its vowel even before OTTO
// (108 CENTOOTTO). One thousand is MILLE, more are MILA, and a group of zeros adds nothing:
// 3000000005 is TREMILIARDI followed directly by CINQUE.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamplesAndEdges, NumberWords,
    ::testing::Values(WordsCase{0, "ZERO"}, WordsCase{1, "UNO"}, WordsCase{8, "OTTO"}, WordsCase{16, "SEDICI"},
                      WordsCase{20, "VENTI"}, WordsCase{21, "VENTUNO"}, WordsCase{28, "VENTOTTO"}, WordsCase{33, "TRENTATRE"},
                      WordsCase{23, "VENTITRE"}, WordsCase{100, "CENTO"}, WordsCase{101, "CENTOUNO"}, WordsCase{108, "CENTOOTTO"},
                      WordsCase{118, "CENTODICIOTTO"}, WordsCase{180, "CENTOOTTANTA"}, WordsCase{200, "DUECENTO"},
                      WordsCase{999, "NOVECENTONOVANTANOVE"}, WordsCase{1000, "MILLE"}, WordsCase{1001, "MILLEUNO"},
                      WordsCase{2001, "DUEMILAUNO"}, WordsCase{21000, "VENTUNOMILA"}, WordsCase{100000, "CENTOMILA"},
                      WordsCase{1000000, "UNMILIONE"}, WordsCase{1001000, "UNMILIONEMILLE"}, WordsCase{2000000, "DUEMILIONI"},
                      WordsCase{1000000000, "UNMILIARDO"}, WordsCase{3000000005, "TREMILIARDICINQUE"},
                      WordsCase{999999999999, "NOVECENTONOVANTANOVEMILIARDINOVECENTONOVANTANOVEMILIONINOVECENTONOVANTANOVEMILANOVECENTONOVANTANOVE"},
                      WordsCase{0.5, "ZERO"}, WordsCase{-7, "ZERO"}, WordsCase{1.75, "UNO"}));

// The table is shifted by one: slot 1 holds the empty word and slot 2 holds UNO, so code that
// indexes it by the number itself would be one word off. VENTI is at 21 and NOVANTA at 28; slots
// 0, 29 and 30 stay empty.
TEST(NumberWordsTable, IsRefilledOnEveryCallWithSlotsOneToTwentyEight) {
    AppState s;
    // Spoiling a slot first shows that the call writes the table again, rather than filling it
    // once and trusting it later.
    s.numberWords[2] = QStringLiteral("guasto");
    NumeroInLettere(s, 5);
    EXPECT_EQ(s.numberWords[1], QString());
    EXPECT_EQ(s.numberWords[2], QStringLiteral("UNO"));
    EXPECT_EQ(s.numberWords[21], QStringLiteral("VENTI"));
    EXPECT_EQ(s.numberWords[28], QStringLiteral("NOVANTA"));
    EXPECT_TRUE(s.numberWords[0].isEmpty() && s.numberWords[29].isEmpty() && s.numberWords[30].isEmpty());
}

// Codes 97 to 122 go down by 32, so 97 becomes 65. The neighbours 96 and 123 pin both ends of the
// range, and the accented letters 224, 232 and 249 stay as they are.
TEST(TastoMaiuscolo, TurnsOnlySmallLettersIntoCapitals) {
    const std::pair<int, int> cases[] = {{97, 65}, {122, 90}, {109, 77}, {96, 96}, {123, 123}, {65, 65},
                                         {224, 224}, {232, 232}, {249, 249}, {13, 13}};
    for (auto [in, out] : cases) {
        // A named variable is needed because the routine changes its argument as well as returning
        // the result; both are checked below.
        std::int16_t key = std::int16_t(in);
        EXPECT_EQ(TastoMaiuscolo(key), out) << in;
        EXPECT_EQ(key, out) << "the code is changed in place too";
    }
}

// signText keeps a column for the sign, a blank for zero and above, so 7 and -3 are equally wide.
// plainText has no such column, and the two cannot be swapped where captions are compared.
TEST(NumberText, SignPositionAndPlainForms) {
    EXPECT_EQ(signText(7), QStringLiteral(" 7"));
    EXPECT_EQ(signText(0), QStringLiteral(" 0"));
    EXPECT_EQ(signText(-3), QStringLiteral("-3"));
    EXPECT_EQ(plainText(7), QStringLiteral("7"));
}

// Blanks are skipped even between digits, so "1 2" reads 12. Reading stops at the first character
// that cannot continue the number ("4-3" gives 4), an exponent counts ("2e1" gives 20), and text
// without a leading number gives 0 instead of an error.
TEST(NumberText, LeadingNumberReadsTypedTextLeniently) {
    const std::pair<const char*, double> cases[] = {{"3", 3},     {" 3", 3},   {"3a", 3},  {"1.0", 1},  {"12", 12}, {"1 2", 12},
                                                    {"abc", 0},   {"", 0},     {".5", 0.5}, {"-4", -4}, {"7.", 7},  {"2e1", 20},
                                                    {"4-3", 4},   {"  9  ", 9}, {"à", 0}};
    for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(text)), value) << text;
}

// The weights come from repeated slots in the colour table, so the counts are exact ratios and not
// estimates.
TEST(ColoreCasuale, NeverDrawsSlotZeroAndFavoursRepeatedColours) {
    test::TestApp t;
    std::map<Colour, int> seen;
    const int draws = 18 * 1000;
    for (int i = 0; i < draws; ++i) {
        // Each value is the middle of one of 18 equal parts, for example 0.5 / 18 for the first,
        // so rounding cannot push it into a neighbour. Over 18000 draws each part comes up 1000
        // times.
        t.random.script.push_back((i % 18 + 0.5) / 18.0);
        seen[ColoreCasuale(*t.app)]++;
    }
    // count() is used here because the [] operator of a map would insert the colour it looks for.
    EXPECT_EQ(seen.count(0x000000), 0u);
    EXPECT_EQ(seen[0xFFC0FF], 3 * seen[0xFFFF00]);
    EXPECT_EQ(seen[0x8080FF], 2 * seen[0xFFFF00]);
    // Also with the real generator: over many draws every slot comes up, slot 0 never.
    StdRandom r;
    // The fixed seed makes the 5000 draws the same on every run, so the check for all 13 colours
    // cannot fail by chance.
    r.seed(42);
    std::set<Colour> colours;
    for (int i = 0; i < 5000; ++i) colours.insert(kBackgroundColours[std::size_t(drawInt(r, 18, 1))]);
    EXPECT_EQ(colours.size(), 13u);  // 18 slots, 13 different colours
    EXPECT_EQ(colours.count(0x000000), 0u);
}

TEST(Sounds, CorrectSoundsAreTheFourCheersEquallyOftenAndWrongIsTheBuzz) {
    test::TestApp t;
    for (int i = 0; i < 400; ++i) {
        // The middle of each quarter is scripted in turn, so 400 calls give exactly 100 of each
        // cheer.
        t.random.script.push_back((i % 4 + 0.5) / 4.0);
        SuonoEsatto(*t.app);
    }
    std::map<QString, int> counts;
    for (const QString& p : t.sound.played) counts[p]++;
    // With the total fixed at four files, the loop below also rules out a fifth sound. The buzz is
    // played after this count so that it does not enter it.
    ASSERT_EQ(counts.size(), 4u);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(counts[test::programFolder() + QStringLiteral("/suoni/si%1.wav").arg(k)], 100);
    SuonoErrato(*t.app);
    EXPECT_EQ(t.sound.played.back(), test::programFolder() + QStringLiteral("/suoni/no.wav"));
}

// The answer is set before each call because the box is answered while the call runs. The same app
// serves both halves, so the quit flag must still be false after No for the Yes half to mean
// anything.
TEST(ChiediUscita, OnlyYesEndsTheProgram) {
    test::TestApp t;
    t.dialogs.answers = {BoxAnswer::No};
    ChiediUscita(*t.app);
    EXPECT_FALSE(t.quitCalled);
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_EQ(t.dialogs.boxes[0].text, QStringLiteral("Vuoi uscire dal programma?"));
    EXPECT_EQ(t.dialogs.boxes[0].icon, BoxIcon::Question);
    EXPECT_EQ(t.dialogs.boxes[0].buttons, BoxButtons::YesNo);
    t.dialogs.answers = {BoxAnswer::Yes};
    ChiediUscita(*t.app);
    EXPECT_TRUE(t.quitCalled);
}

TEST(MostraInformazioni, ShowsFourCreditLinesWithTheSeparator) {
    test::TestApp t;
    MostraInformazioni(*t.app);
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    const QStringList lines = t.dialogs.boxes[0].text.split(QStringLiteral("\r\n"));
    // The tests of single lines index into the list, so a wrong number of lines has to stop the
    // test here.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("  ")));
    EXPECT_EQ(lines[1], QStringLiteral(" ----------------------- "));
    // A build given no project address shows the version and the licence, never a made-up address.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("mail: ")) || lines[3] == QStringLiteral("Licenza: GNU GPL 3 o successiva")) << lines[3].toStdString();
    EXPECT_FALSE(t.dialogs.boxes[0].text.contains(QStringLiteral("example")));
    EXPECT_EQ(t.dialogs.boxes[0].icon, BoxIcon::Information);
}

// The position in the list must equal the exercise's own number. Two characters of each caption
// are compared with "&" and the index, so an index has to be a single digit; index 5 on page 2
// gives "&5".
TEST(Catalogue, FortyEightExercisesWithTheirScreensAndCaptions) {
    const auto& all = catalogue::all();
    std::set<QString> captionsSeen;
    for (std::size_t n = 0; n < all.size(); ++n) {
        const Exercise& e = all[n];
        EXPECT_EQ(e.number(), int(n));
        EXPECT_EQ(QString::fromUtf8(e.caption).left(2), QStringLiteral("&%1").arg(e.index)) << n;
        EXPECT_EQ(QString::fromUtf8(e.progressCaption).left(2), QStringLiteral("&%1").arg(e.index)) << n;
        captionsSeen.insert(QString::fromUtf8(e.caption));
    }
    // A set keeps one copy of equal texts, so 48 entries mean that no caption stands in for
    // another.
    EXPECT_EQ(captionsSeen.size(), 48u);
    EXPECT_EQ(catalogue::exercisesOnPage(5), 8);
    EXPECT_EQ(QString::fromUtf8(catalogue::exercise(2, 5).caption), QStringLiteral("&5          Confronta quantità"));
    EXPECT_EQ(QString::fromUtf8(catalogue::exercise(2, 0).caption), QStringLiteral("&0            Conta fino a 9  -  1°"));
    EXPECT_EQ(QString::fromUtf8(catalogue::exercise(5, 7).buttonName), QStringLiteral("Command6"));
    // Screen names are compared with their case, which is mixed: form22 and form31, but Form32.
    EXPECT_EQ(screenName(catalogue::exercise(3, 2).screen()), QStringLiteral("form22"));
    EXPECT_EQ(screenName(catalogue::exercise(4, 1).screen()), QStringLiteral("form31"));
    EXPECT_EQ(screenName(catalogue::exercise(4, 2).screen()), QStringLiteral("Form32"));
    EXPECT_EQ(screenName(ScreenId::FormBarre3), QStringLiteral("FormBarre3"));
    EXPECT_EQ(screenName(ScreenId::FormMenuEsercizi4), QStringLiteral("FormMenuEsercizi4"));
    EXPECT_FALSE(catalogue::exercise(2, 9).azzeraRestartsClock);
    EXPECT_EQ(catalogue::exercise(3, 8).checkIn, CheckIn::DropHandler);
    EXPECT_EQ(catalogue::exercise(5, 6).menu, MenuSet::G);
    // Page 5 has 8 exercises, indexes 0 to 7, so 8 is the first one outside and must throw rather
    // than return a neighbour.
    EXPECT_THROW(catalogue::exercise(5, 8), std::out_of_range);
}

// The trailing blanks are part of the captions, and trimming them would fail here. Set A marks its
// shortcut letters with "&" and set G has none.
TEST(Catalogue, MenuCaptionSetsKeepTheirBlanks) {
    const auto a = catalogue::menuCaptions(MenuSet::A);
    EXPECT_EQ(a.azzera, QStringLiteral("&Azzera conteggio        "));
    EXPECT_EQ(a.informazioni, QStringLiteral("&Informazioni          "));
    EXPECT_EQ(a.esci, QStringLiteral("&Esci"));
    const auto g = catalogue::menuCaptions(MenuSet::G);
    EXPECT_EQ(g.azzera, QStringLiteral("Azzera conteggio          "));
    EXPECT_EQ(g.informazioni, QStringLiteral("Informazioni           "));
    EXPECT_EQ(g.esci, QStringLiteral("Esci"));
}

}  // namespace
}  // namespace contalino

