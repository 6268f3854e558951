/*
 * Plays Form26 and Form27, where two hands of fingers have to add up to the number in Label3. A
 * click on Command1(k) shows a hand with k fingers, and the second hand completes the pair and has
 * it judged at once. Form26 leaves both hands to the user, while Form27 draws the first one.
 * Bot_ricomincia clears a wrong pair for another try, and BottoneAvanti starts a new task from the
 * scripted draws.
 */
#include "exercises/fingers/fingersscreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

class FingersTest : public ::testing::Test {
protected:
    // One task's draws: the background, then n (drawn again while it repeats the last one).
    void task(std::initializer_list<int> ns) {
        // The number ranges over 0 to 9, ten values from 0. Pass the refused repeats too, because
        // they use up draws.
        t.random.drawValue(12, 18, 1);
        for (int n : ns) t.random.drawValue(n, 10, 0);
    }
    // Form27's given hand: each k drawn among 0..n.
    void given(int n, std::initializer_list<int> ks) {
        // Call this after task(), since the hand is drawn once n is known. The range depends on n:
        // for 9 it has ten values, 0 to 9.
        for (int k : ks) t.random.drawValue(k, n + 1, 0);
    }
    FingersScreen& open(ScreenId id) {
        t.show(id);
        return t.screen<FingersScreen>();
    }
    test::TestApp t;
};

TEST_F(FingersTest, Form26TakesTwoHandsInAnyOrder) {
    task({5});
    auto& s = open(ScreenId::Form26);
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("5"));
    click(s.Command1(2));
    EXPECT_EQ(s.shownHand(0), 2);
    // Here -1 means that no hand is shown, which differs from 0, a fist.
    EXPECT_EQ(s.shownHand(1), -1);
    click(s.Command1(3));
    EXPECT_EQ(s.shownHand(1), 3);
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_TRUE(s.BottoneAvanti().hasFocus());
    click(s.Command1(4));  // a third pick changes nothing
    EXPECT_EQ(s.shownHand(1), 3);
    EXPECT_EQ(t.state().correctCount + t.state().errorCount, 1);

    task({5, 5, 3});  // 5 again is drawn again
    click(s.BottoneAvanti());
    EXPECT_EQ(t.state().currentAnswer, 3);
    EXPECT_EQ(s.shownHand(0), -1);
    click(s.Command1(3));
    click(s.Command1(0));
    EXPECT_EQ(t.state().correctCount, 2) << "3 then 0 makes 3";
}

TEST_F(FingersTest, ZeroIsTwoFistsAndTheFirstTaskNeverAsksZero) {
    task({0, 0, 6});  // "Label3" reads 0, so a first 0 is drawn again
    auto& s = open(ScreenId::Form26);
    EXPECT_EQ(t.state().currentAnswer, 6);
    // 1 + 5 = 6 solves this task, so the last number is now 6 and the 0 that follows is accepted.
    click(s.Command1(1));
    click(s.Command1(5));
    task({0});
    click(s.BottoneAvanti());
    EXPECT_EQ(t.state().currentAnswer, 0);
    click(s.Command1(0));
    click(s.Command1(0));
    EXPECT_EQ(t.state().correctCount, 2);
}

TEST_F(FingersTest, RicominciaAfterAWrongPairPicksAgainAndAfterARightOneDoesNothing) {
    task({4});
    auto& s = open(ScreenId::Form26);
    // 1 + 1 = 2 is not 4, so the pair counts one error and then blocks further picks until
    // Bot_ricomincia.
    click(s.Command1(1));
    click(s.Command1(1));
    EXPECT_EQ(t.state().errorCount, 1);
    click(s.Command1(2));  // judged pair: ignored
    EXPECT_EQ(t.state().errorCount, 1);
    click(s.Bot_ricomincia());
    EXPECT_EQ(s.handsChosen(), 0);
    EXPECT_EQ(s.shownHand(0), -1);
    click(s.Command1(2));
    click(s.Command1(2));
    EXPECT_EQ(t.state().correctCount, 1);
    click(s.Bot_ricomincia());  // one task, one count
    // Still 2, so the solved pair was not cleared and the clicks on 4 and 0, which also make 4,
    // cannot score a second time.
    EXPECT_EQ(s.handsChosen(), 2);
    click(s.Command1(4));
    click(s.Command1(0));
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
}

TEST_F(FingersTest, Form27GivesALeftHandTheButtonsCanComplete) {
    task({9});
    // A drawn hand is kept when both it and the rest fit on one hand of at most 5 fingers. With 9,
    // a 2 leaves 7 and is refused, while 4 leaves 5 and is kept.
    given(9, {2, 9, 4});  // 2 and 9 leave a hand of 7 or 0 + 9: drawn again
    auto& s = open(ScreenId::Form27);
    EXPECT_EQ(s.Image1(0).tag, QStringLiteral("4"));
    EXPECT_EQ(s.shownHand(0), 4);
    // The given hand already counts as chosen, so a single click completes the pair: 4 + 3 = 7 is
    // wrong, and 4 + 5 = 9 is right later on.
    EXPECT_EQ(s.handsChosen(), 1);
    EXPECT_EQ(s.fingerTotal(), 4);
    click(s.Command1(3));
    EXPECT_EQ(s.shownHand(1), 3);
    EXPECT_EQ(t.state().errorCount, 1);
    click(s.Bot_ricomincia());
    EXPECT_EQ(s.shownHand(0), 4) << "the given hand stays";
    EXPECT_EQ(s.shownHand(1), -1);
    EXPECT_EQ(s.fingerTotal(), 4);
    click(s.Command1(5));
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_TRUE(t.random.script.empty());
}

TEST_F(FingersTest, TheGuidedPathCompletesOnTheRightAnswer) {
    t.guideNextExercise(1);
    task({2});
    // 0 is a valid given hand for 2, since the remaining 2 fits on one hand. The click on 2 then
    // completes the exercise without BottoneAvanti.
    given(2, {0});
    auto& s = open(ScreenId::Form27);
    click(s.Command1(2));
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre2);
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito27.kvr")).isEmpty());
}

}  // namespace
}  // namespace contalino
