/*
 * Drives the screens where two cards must add up to N: Form37 and Form36 with numbers, Form28 and
 * Form29 with pictures. Cards 2c and 2c + 1 are dealt as a matching pair, and slots 2c and 2c + 1
 * form compartment c. The first card in a compartment goes in unjudged; the second is counted
 * right or wrong at the drop, so avanti adds nothing. Form36 and Form28 fill the first slot of
 * each compartment in advance. A slot's tag holds its number, or "Vuota" while it is empty.
 */
#include "exercises/pairs/pairsscreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

class PairsTest : public ::testing::Test {
protected:
    // Draws of one task: N, the letter (picture cards), the deal, then a0, a1, a2 (with redraws).
    void task(bool pictures, int n, std::vector<int> as, const std::vector<int>& deal = {0, 0, 0, 0, 0, 0}) {
        // N lies between 4 and 9. The order of the draws matters, and the letter is taken only by
        // the picture screens.
        t.random.drawValue(n, 6, 4);
        if (pictures) t.random.drawValue(3, 12, 1);
        for (int k : deal) t.random.drawValue(k, 6, 0);
        // The range depends on N: with n = 7 there are eight possible values, 0 to 7, so a card
        // can hold 0 or N itself.
        for (int a : as) t.random.drawValue(a, n + 1, 0);
    }
    PairsScreen& open(ScreenId id) {
        t.show(id);
        return t.screen<PairsScreen>();
    }
    test::TestApp t;
};

TEST_F(PairsTest, Form37DealsThreePairsThatMakeN) {
    // The draws keep 3, 1 and 5, and each is followed by its partner 7 - a, which gives the cards
    // 3, 4, 1, 6, 5, 2. A deal of zeros leaves them in that order.
    task(false, 7, {3, 3, 1, 5});  // a1 = 3 again is drawn anew
    auto& s = open(ScreenId::Form37);
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("7"));
    const char* expected[6] = {"3", "4", "1", "6", "5", "2"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.shown(s.card(i)), QString::fromLatin1(expected[i])) << i;
        EXPECT_EQ(s.card(i).tag, QString::fromLatin1(expected[i])) << i;
        EXPECT_EQ(s.slot(i).tag, QStringLiteral("Vuota"));
        EXPECT_EQ(s.card(i).left(), 120 + 1500 * i);
    }
    EXPECT_TRUE(t.random.script.empty());
}

TEST_F(PairsTest, TheFirstCardGoesInUnjudgedAndTheSecondIsJudged) {
    task(false, 7, {3, 1, 5});
    auto& s = open(ScreenId::Form37);
    test::drag(s.card(0), s.slot(1));  // 3 into the second slot of compartment 0
    EXPECT_EQ(s.Label4(0).caption(), QStringLiteral("3"));
    // The card's tag records the slot it went to, replacing its number. The two blanks are part of
    // the text.
    EXPECT_EQ(s.card(0).tag, QStringLiteral("Messa nel  1"));
    EXPECT_EQ(s.slot(1).tag, QStringLiteral("3"));
    EXPECT_FALSE(s.slot(1).isEnabled());
    EXPECT_EQ(s.shown(s.card(0)), QString());
    EXPECT_EQ(t.state().correctCount + t.state().errorCount, 0);
    EXPECT_TRUE(t.sound.played.empty());

    // The rejected card keeps its number and the slot stays empty, so the compartment can still be
    // completed.
    test::drag(s.card(3), s.slot(0));  // 6: 3 + 6 is not 7
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(s.slot(0).tag, QStringLiteral("Vuota"));
    EXPECT_EQ(s.shown(s.card(3)), QStringLiteral("6"));

    // The 4 is dropped second but lies in slot 0, so the label reads 4 before 3.
    test::drag(s.card(1), s.slot(0));  // 4 completes the compartment; the label reads in slot order
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(s.Label4(0).caption(), QStringLiteral("4 e 3 = 7"));
    EXPECT_EQ(s.completedCount(), 1);
    EXPECT_TRUE(s.ComandoIconaSi().isVisible());

    // Nothing is judged here, so the error count stays at 1.
    test::drag(s.card(2), s.slot(1));  // a filled slot takes nothing
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(s.shown(s.card(2)), QStringLiteral("1"));
}

TEST_F(PairsTest, ADeadEndIsLeftOnlyByRicomincia) {
    // N = 7, cards 3, 4, 1, 6, 5, 2: 3 and 4 first in two compartments need 4 and 3, both used.
    task(false, 7, {3, 1, 5});
    auto& s = open(ScreenId::Form37);
    test::drag(s.card(0), s.slot(0));
    test::drag(s.card(1), s.slot(2));
    // The cards left are 1, 6, 5 and 2. None makes 7 with the 3 or with the 4, so four cards tried
    // in two slots give the 8 errors.
    for (int c : {2, 3, 4, 5}) {
        test::drag(s.card(c), s.slot(1));
        test::drag(s.card(c), s.slot(3));
    }
    EXPECT_EQ(s.completedCount(), 0);
    EXPECT_EQ(t.state().errorCount, 8);
    click(*s.Bot_ricomincia());
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(s.card(i).isEnabled());
        EXPECT_TRUE(s.slot(i).isEnabled());
        EXPECT_EQ(s.slot(i).tag, QStringLiteral("Vuota"));
        EXPECT_EQ(s.shown(s.slot(i)), QString());
    }
    EXPECT_EQ(s.shown(s.card(0)), QStringLiteral("3"));
    EXPECT_EQ(s.card(1).tag, QStringLiteral("4"));
    EXPECT_EQ(s.Label4(0).caption(), QString());
    // Starting over puts the cards back but does not forgive errors.
    EXPECT_EQ(t.state().errorCount, 8);
}

TEST_F(PairsTest, RicominciaTakesBackOneRightAnswerPerCompletedPairButNeverBelowZero) {
    task(false, 7, {3, 1, 5});
    auto& s = open(ScreenId::Form37);
    test::drag(s.card(0), s.slot(0));
    test::drag(s.card(1), s.slot(1));
    test::drag(s.card(2), s.slot(2));
    test::drag(s.card(3), s.slot(3));
    ASSERT_EQ(t.state().correctCount, 2);
    // Two pairs are complete, 3 with 4 and 1 with 6, so the counter drops from 2 to 0.
    click(*s.Bot_ricomincia());
    EXPECT_EQ(t.state().correctCount, 0);
    EXPECT_EQ(test::caption(s.EtichettaEsatti()), QStringLiteral(" 0"));
    EXPECT_EQ(s.completedCount(), 0);

    test::drag(s.card(0), s.slot(0));
    test::drag(s.card(1), s.slot(1));
    // Azzera clears the counter while one pair stays complete. Taking that pair back would give
    // -1, so the counter has to stop at 0.
    s.MenuAzzera().trigger();
    click(*s.Bot_ricomincia());
    EXPECT_EQ(t.state().correctCount, 0) << "the counter does not go negative";
}

TEST_F(PairsTest, AvantiOpensAfterThreePairsAndShowsTheYesPicture) {
    task(false, 6, {2, 4, 0});
    auto& s = open(ScreenId::Form37);
    for (int c = 0; c < 3; ++c) {
        test::drag(s.card(2 * c), s.slot(2 * c));
        test::drag(s.card(2 * c + 1), s.slot(2 * c + 1));
    }
    EXPECT_EQ(t.state().correctCount, 3);
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    test::drag(s.card(1), s.slot(0));  // nothing left to drag
    // Sets the opposite of the expected pictures by hand; after a right drop the yes picture is
    // already shown, and the check after avanti would prove nothing.
    s.ComandoIconaNo().setVisible(true);
    s.ComandoIconaSi().setVisible(false);
    task(false, 5, {0, 1, 2});
    click(s.BottoneAvanti());
    EXPECT_TRUE(s.ComandoIconaSi().isVisible());
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("5"));
    EXPECT_EQ(t.state().correctCount, 3) << "avanti counts nothing";
}

TEST_F(PairsTest, Form36GivesTheFirstNumbersAndTakesDropsOnlyOnTheRight) {
    // The cards hold 0, 9, 9, 0, 4, 5: the reversed pair 9 and 0 is allowed beside 0 and 9. The
    // extremes also show that a 0 in a slot is not mistaken for an empty one.
    task(false, 9, {0, 9, 4});  // the pair (0, 9) is a right pair
    auto& s = open(ScreenId::Form36);
    EXPECT_FALSE(s.card(0).isVisible());
    EXPECT_EQ(s.shown(s.slot(0)), QStringLiteral("0"));
    EXPECT_EQ(s.slot(0).tag, QStringLiteral("0"));
    EXPECT_FALSE(s.slot(0).isEnabled());
    test::drag(s.card(1), s.slot(0));  // a given box takes nothing
    EXPECT_EQ(t.state().errorCount + t.state().correctCount, 0);
    test::drag(s.card(3), s.slot(1));  // 0 + 0 is not 9
    EXPECT_EQ(t.state().errorCount, 1);
    test::drag(s.card(1), s.slot(1));  // 0 + 9
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(s.Label4(0).caption(), QStringLiteral("0 e 9 = 9"));
}

TEST_F(PairsTest, Form28PrePlacesPicturesAndHasNoRicomincia) {
    task(true, 4, {1, 2, 3});
    auto& s = open(ScreenId::Form28);
    // Bot_ricomincia() returns a pointer because some screens lack the button; callers that
    // dereference it must be on a screen that has it.
    EXPECT_EQ(s.Bot_ricomincia(), nullptr);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FALSE(s.card(2 * c).isVisible());
        EXPECT_EQ(s.shown(s.slot(2 * c)), QStringLiteral("picture"));
        EXPECT_FALSE(s.slot(2 * c).isEnabled());
        EXPECT_EQ(s.shown(s.card(2 * c + 1)), QStringLiteral("picture"));
    }
    EXPECT_EQ(s.slot(2).tag, QStringLiteral("2"));
    // With N = 4 the pairs are 1 and 3, 2 and 2, 3 and 1, so card 1 holds 3 and slot 2 was given
    // 2.
    test::drag(s.card(1), s.slot(3));  // 3 next to 2 is not 4
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(s.shown(s.card(1)), QStringLiteral("picture"));
    test::drag(s.card(3), s.slot(3));
    EXPECT_EQ(s.Label4(1).caption(), QStringLiteral("2 e 2 = 4"));
}

TEST_F(PairsTest, TheGuidedPathCompletesOnTheRightDropMidTask) {
    t.guideNextExercise(1);
    task(true, 5, {1, 2, 3});
    auto& s = open(ScreenId::Form29);
    test::drag(s.card(0), s.slot(0));
    EXPECT_EQ(t.current(), &s) << "an unjudged drop does not complete";
    // 1 and 4 make 5. This is the first judged drop and the only right answer required, so the
    // screen is left with two pairs still open.
    test::drag(s.card(1), s.slot(1));
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre2);
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito29.kvr")).isEmpty());
}

TEST_F(PairsTest, AMissingCardPictureLeavesAnEmptyCard) {
    test::TestApp local;
    // Points the program folder at the temporary disk before the screen is shown, so the card
    // pictures are not found there.
    local.app->folder = ProgramFolder(local.disk.path());
    local.random.drawValue(5, 6, 4);
    local.random.drawValue(1, 12, 1);
    // Queued by hand in the order of task(), which writes to the fixture's own application and not
    // to this local one.
    for (int i = 0; i < 6; ++i) local.random.drawValue(0, 6, 0);
    for (int a : {1, 2, 3}) local.random.drawValue(a, 6, 0);
    local.show(ScreenId::Form29);
    auto& s = local.screen<PairsScreen>();
    EXPECT_EQ(s.shown(s.card(0)), QString());
    // The tag is set even without a picture, so the card still knows its number.
    EXPECT_EQ(s.card(0).tag, QStringLiteral("1"));
    EXPECT_TRUE(local.dialogs.boxes.empty());
}

}  // namespace
}  // namespace contalino
