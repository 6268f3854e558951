/*
 * Covers the sentence table and the screens built on Italian ordinals: Form45 (colour the picture
 * named by the sentence), Form47 (pick the word for a picture's place) and Form46 (drag nine words
 * to their places). Form45 and Form47 count a wrong click at once but a right one only when avanti
 * is clicked, while Form46 counts each drop as it happens. In all three, the guided path moves on
 * at avanti. Random draws are queued before the screen is shown or avanti is clicked, in the order
 * the screen takes them.
 */
#include "exercises/ordinals/ordinalpicturesscreen.h"
#include "exercises/ordinals/ordinalwords.h"
#include "exercises/ordinals/ordinalwordsscreen.h"
#include "platform/pictures.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

// The table is read with kind and ordinal both from 1 to 9. The cases cover both genders, the
// elided article before the eighth, and the blank that ends some sentences. That blank is part of
// the expected text, so trimming it would break the comparison.
TEST(OrdinalSentences, FollowTheRuleOfArticlesAndBlanks) {
    const SentenceTable t = LeggiFrasi();
    const struct {
        int kind, n;
        const char* sentence;
    } cases[] = {{1, 1, "COLORA IL PRIMO PESCE"},         {5, 8, "COLORA L'OTTAVO PINO"},        {2, 1, "COLORA LA PRIMA STELLA MARINA"},
                 {3, 2, "COLORA LA SECONDA FARFALLA "},    {4, 8, "COLORA L'OTTAVA TENDA "},      {9, 1, "COLORA LA PRIMA FRAGOLA"},
                 {8, 9, "COLORA LA NONA BANANA "},         {2, 9, "COLORA LA NONA STELLA MARINA"}, {7, 3, "COLORA IL TERZO FIORE"},
                 {6, 5, "COLORA LA QUINTA CAMPANA "},      {1, 8, "COLORA L'OTTAVO PESCE"}};
    for (const auto& c : cases) EXPECT_EQ(t[std::size_t(c.kind)][std::size_t(c.n)], QString::fromLatin1(c.sentence)) << c.kind << "," << c.n;
    // Counts over the whole table, so a blank added or lost outside the listed cases is noticed
    // too: 5 kinds times ordinals 2 to 9 make 40.
    int withBlank = 0;
    for (int k = 1; k <= 9; ++k)
        for (int n = 1; n <= 9; ++n) withBlank += t[std::size_t(k)][std::size_t(n)].endsWith(QLatin1Char(' '));
    EXPECT_EQ(withBlank, 5 * 8) << "kinds 3, 4, 6, 8, 9 from the second ordinal on";
}

class OrdinalsTest : public ::testing::Test {
protected:
    // Kind 1 with form 'a' loads gif/1a.gif. The tests compare cache keys, not pixels, so this
    // relies on loadPicture handing out the same pixmap that the screen got.
    QPixmap ordinalPicture(int kind, char form) const {
        return loadPicture(test::programFolder() + QStringLiteral("/gif/%1%2.gif").arg(kind).arg(QLatin1Char(form)));
    }
    test::TestApp t;
};

TEST_F(OrdinalsTest, Form45ColoursTheRightPictureAndCountsOnAvanti) {
    t.random.drawValue(3, 9, 1);  // n: the third
    t.random.drawValue(1, 9, 1);  // k: the fish
    t.show(ScreenId::Form45);
    auto& s = t.screen<OrdinalPicturesScreen>();
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("COLORA IL TERZO PESCE"));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.Image1(i).picture().cacheKey(), ordinalPicture(1, 'a').cacheKey()) << i;
    // Index 2 is the third picture. The click swaps its 'a' form for the 'b' form and opens
    // avanti, but leaves the counter alone.
    click(s.Image1(2));
    EXPECT_EQ(t.state().correctCount, 0) << "counted on avanti";
    EXPECT_EQ(s.Image1(2).picture().cacheKey(), ordinalPicture(1, 'b').cacheKey());
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    // A wrong click still counts after the right one was found, and avanti later adds the right
    // answer all the same.
    click(s.Image1(5));  // then a wrong one
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_TRUE(s.ComandoIconaNo().isVisible());
    // Ordinal first, then kind: 8 and 5 give the eighth of kind 5, the sentence expected below.
    t.random.drawValue(8, 9, 1);
    t.random.drawValue(5, 9, 1);
    click(s.BottoneAvanti());
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_TRUE(s.ComandoIconaSi().isVisible()) << "avanti shows the yes picture again";
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("COLORA L'OTTAVO PINO"));
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    // Azzera leaves the clock alone on these screens.
    const double started = t.state().startTime;
    // Moves the time so that a restarted timer could not go unnoticed.
    t.clock.now += 30;
    s.MenuAzzera().trigger();
    EXPECT_EQ(t.state().correctCount, 0);
    EXPECT_DOUBLE_EQ(t.state().startTime, started);
}

TEST_F(OrdinalsTest, Form47AWrongWordLeavesTheButtonsAndTheRightOneClosesThem) {
    // The place is drawn from 0 to 8, unlike the ordinal on Form45, which is drawn from 1 to 9. A
    // 0 puts the only picture in Image1(0), so PRIMO is the right word.
    t.random.drawValue(0, 9, 0);  // place 1
    t.random.drawValue(4, 9, 1);
    t.show(ScreenId::Form47);
    auto& s = t.screen<OrdinalPicturesScreen>();
    EXPECT_EQ(s.Command1(0).caption(), QStringLiteral("PRIMO"));
    EXPECT_EQ(s.Command1(8).caption(), QStringLiteral("NONO"));
    EXPECT_TRUE(s.Image1(0).hasPicture());
    for (int i = 1; i < 9; ++i) EXPECT_FALSE(s.Image1(i).hasPicture()) << i;
    // The fifth word is wrong for the first place. The buttons have to stay open and uncoloured so
    // that another try is possible.
    click(s.Command1(4));
    EXPECT_EQ(t.state().errorCount, 1);
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(s.Command1(i).isEnabled()) << i;
        EXPECT_EQ(s.Command1(i).backColour(), 0xE0E0E0u);
    }
    click(s.Command1(0));
    EXPECT_EQ(t.state().correctCount, 0);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(s.Command1(i).isEnabled()) << i;
    EXPECT_EQ(s.Command1(0).backColour(), 0x0000FFu);
    // Repeating the same draws shows that the buttons are reset by the new task itself, not by a
    // change of place.
    t.random.drawValue(0, 9, 0);  // the same place and kind may come again
    t.random.drawValue(4, 9, 1);
    click(s.BottoneAvanti());
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_TRUE(s.Command1(0).isEnabled());
    EXPECT_EQ(s.Command1(0).backColour(), 0xE0E0E0u);
}

TEST_F(OrdinalsTest, Form45CompletesTheGuidedPathOnlyOnAvanti) {
    t.guideNextExercise(1);
    t.random.drawValue(2, 9, 1);
    t.random.drawValue(3, 9, 1);
    t.show(ScreenId::Form45);
    auto& s = t.screen<OrdinalPicturesScreen>();
    // The draws 2 and 3 ask for the second picture of kind 3, so index 1 is right; one answer is
    // all the guided path requires.
    click(s.Image1(1));
    test::settle();
    EXPECT_EQ(t.current(), &s);
    click(s.BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre4);
}

class Form46Test : public OrdinalsTest {
protected:
    OrdinalWordsScreen& open() {
        t.random.drawValue(12, 18, 1);
        // A draw of 0 that is already taken moves on to the next free word, so nine zeros deal 0,
        // 1, 2 and so on to 8.
        for (int i = 0; i < 9; ++i) t.random.drawValue(0, 9, 0);  // the words keep their order
        t.show(ScreenId::Form46);
        return t.screen<OrdinalWordsScreen>();
    }
};

TEST_F(Form46Test, TheShuffleDealsTheColumnRowByRow) {
    t.random.drawValue(12, 18, 1);
    for (int k : {8, 8, 0, 4, 4, 4, 4, 4, 4}) t.random.drawValue(k, 9, 0);
    t.show(ScreenId::Form46);
    auto& s = t.screen<OrdinalWordsScreen>();
    // Rows: 8; 8 taken -> 0; 0 taken -> 1; 4; then 5, 6, 7, 2, 3.
    const int atRow[9] = {8, 0, 1, 4, 5, 6, 7, 2, 3};
    // Row j starts at 105 + 525 * j. The eighth draw of 4 finds 4 to 8, 0 and 1 taken and ends at
    // word 2, so that word sits at 105 + 525 * 7 = 3780.
    for (int j = 0; j < 9; ++j) EXPECT_EQ(s.Label3(atRow[j]).top(), 105 + 525 * j) << "row " << j;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.Label3(i).left(), 210);
}

TEST_F(Form46Test, AWrongDropTurnsTheScreenBlackAndTheNextRightDropBringsColourBack) {
    auto& s = open();
    test::drag(s.Label3(2), s.Label4(5));
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(s.background(), 0x000000u);
    EXPECT_EQ(s.Label3(2).caption(), QStringLiteral("TERZO")) << "the word stays where it was";
    EXPECT_EQ(s.Label4(5).caption(), QString());
    // Queued only after the wrong drop, because the next right drop takes both values. Swapping
    // the two lines would give the background the cheer's value.
    t.random.drawValue(9, 18, 1);  // the new background first (slot 9: 0x80FF80)
    t.random.drawValue(1, 4, 1);   // then the cheer
    test::drag(s.Label3(2), s.Label4(2));
    EXPECT_EQ(s.background(), 0x80FF80u);
    EXPECT_EQ(s.Label4(2).caption(), QStringLiteral("TERZO"));
    EXPECT_EQ(s.Label3(2).caption(), QString());
    EXPECT_FALSE(s.Label3(2).isEnabled());
    EXPECT_EQ(t.state().correctCount, 1);

    // A placed word cannot be dragged again, and a drop elsewhere does nothing.
    test::drag(s.Label3(2), s.Label4(2));
    // Another word is no target, so this drop is not judged, and neither is the one on the empty
    // area below.
    test::drag(s.Label3(4), s.Label3(6));
    test::dragTo(s.Label3(4), s, 9000, 6000);
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    // Word 2 is already placed. The other eight raise the count from 1 to 9 and open avanti.
    for (int i = 0; i < 9; ++i)
        if (i != 2) test::drag(s.Label3(i), s.Label4(i));
    EXPECT_EQ(t.state().correctCount, 9) << "every right drop counts";
    EXPECT_EQ(s.placedCount(), 9);
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
}

TEST_F(Form46Test, TheGuidedPathIsJudgedOnAvantiAfterACompleteTask) {
    t.guideNextExercise(3);
    auto& s = open();
    // Nine right drops pass the required three long before the end, yet the screen stays until
    // avanti.
    for (int i = 0; i < 9; ++i) test::drag(s.Label3(i), s.Label4(i));
    test::settle();
    EXPECT_EQ(t.current(), &s);
    click(s.BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre4);
    // The first line of the saved file holds the nine right answers, with a blank on each side of
    // the number.
    EXPECT_EQ(t.readDiskFile(QStringLiteral("eseguito46.kvr")).left(5), QByteArray(" 9 \r\n"));
}

}  // namespace
}  // namespace contalino
