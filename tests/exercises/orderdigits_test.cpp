/*
 * Plays Form05, where nine shuffled digit buttons have to be pressed in rising order. Scripted
 * start values fix the shuffle, so a test knows where each button stands. A right press moves the
 * digit from its button to the Label4 of the same index, and a press out of order counts an error
 * and changes nothing else. The ninth right press counts one correct answer and enables
 * BottoneAvanti, which shuffles again for the next task.
 */
#include "exercises/orderdigits/orderdigitsscreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <set>

namespace contalino {
namespace {

using test::click;

class OrderDigitsTest : public ::testing::Test {
protected:
    // One task: the background, then one start draw k (0..8) per place from the left.
    void task(const std::vector<int>& starts) {
        // The background is drawn before the nine start values. Pass nine of them, one for each
        // place, since a taken button is passed over by stepping on and not by drawing again.
        t.random.drawValue(12, 18, 1);
        for (int k : starts) t.random.drawValue(k, 9, 0);
    }
    OrderDigitsScreen& open() {
        t.show(ScreenId::Form05);
        return t.screen<OrderDigitsScreen>();
    }
    test::TestApp t;
};

TEST_F(OrderDigitsTest, TheShuffleStepsOnToTheNextUnplacedButton) {
    task({4, 4, 8, 8, 0, 0, 0, 0, 0});
    auto& s = open();
    // Place by place: 4; 4 taken -> 5; 8; 8 taken -> 0 (after 8 comes 0); 0 taken -> 1; then 2, 3, 6, 7.
    const int expectedAt[9] = {4, 5, 8, 0, 1, 2, 3, 6, 7};
    for (int j = 0; j < 9; ++j) {
        Button& b = s.Command1(expectedAt[j]);
        // The places are 1080 apart starting at 120, so place 8 is at 8760.
        EXPECT_EQ(b.left(), 120 + 1080 * j) << "place " << j;
        // The tab order follows the places, so the Tab key moves from left to right and not by
        // digit.
        EXPECT_EQ(b.tabIndex(), j);
        EXPECT_EQ(b.caption(), QString::number(expectedAt[j] + 1));
        EXPECT_TRUE(b.isEnabled());
    }
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.Label4(i).caption(), QString()) << i;
    EXPECT_TRUE(t.random.script.empty());
    EXPECT_EQ(t.random.exhausted, 0);
}

TEST_F(OrderDigitsTest, OnlyTheWholeOrderingCountsOneAndCheers) {
    // With all starts at 0 the first free button is 0, then 1 and so on, so the digits stand in
    // order and Command1(i) is at place i.
    task({0, 0, 0, 0, 0, 0, 0, 0, 0});
    auto& s = open();
    click(s.Command1(1));  // 2 before 1
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(s.orderedCount(), 0);
    EXPECT_EQ(s.Command1(1).caption(), QStringLiteral("2"));
    EXPECT_TRUE(s.Command1(1).isEnabled());
    // Taken after the wrong press, so a sound played for that error does not enter the comparison.
    const std::size_t soundsBefore = t.sound.played.size();
    for (int i = 0; i < 8; ++i) {
        click(s.Command1(i));
        EXPECT_EQ(s.Label4(i).caption(), QString::number(i + 1));
        EXPECT_EQ(s.Command1(i).caption(), QString());
        EXPECT_EQ(s.Command1(i).widget().accessibleName(), QString()) << "an emptied button no longer says its number";
        EXPECT_EQ(s.Label4(i).widget().accessibleName(), QString::number(i + 1));
        EXPECT_FALSE(s.Command1(i).isEnabled());
    }
    EXPECT_EQ(t.state().correctCount, 0);
    EXPECT_EQ(test::caption(s.EtichettaEsatti()), QStringLiteral(" 0"));
    EXPECT_EQ(t.sound.played.size(), soundsBefore) << "no sound before the ninth";
    EXPECT_TRUE(s.ComandoIconaSi().isVisible());
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    // Chooses the cheer, one of four from 1 to 4. The 2 leads to si2.wav. It is queued this late
    // because the eight earlier presses play nothing.
    t.random.drawValue(2, 4, 1);
    click(s.Command1(8));
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(test::caption(s.EtichettaEsatti()), QStringLiteral(" 1"));
    EXPECT_EQ(t.sound.played.back(), test::programFolder() + QStringLiteral("/suoni/si2.wav"));
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(s.Command1(i).isEnabled()) << "nothing left to press";
    EXPECT_EQ(t.state().errorCount, 1);

    task({3, 3, 3, 3, 3, 3, 3, 3, 3});
    click(s.BottoneAvanti());
    EXPECT_EQ(s.orderedCount(), 0);
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(s.Command1(i).isEnabled());
    // A start of 3 puts button 3, the digit 4, at the first place, which shows that the buttons
    // were shuffled anew.
    EXPECT_EQ(s.Command1(3).left(), 120);
}

TEST_F(OrderDigitsTest, TheGuidedPathCompletesOnAvantiNotOnTheNinthPress) {
    t.guideNextExercise(1);
    task({0, 0, 0, 0, 0, 0, 0, 0, 0});
    auto& s = open();
    for (int i = 0; i < 9; ++i) click(s.Command1(i));
    test::settle();
    // The count is complete after the ninth press, yet the screen stays until BottoneAvanti is
    // clicked, even once pending events have run.
    EXPECT_EQ(t.current(), &s);
    click(s.BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito05.kvr")).isEmpty());
}

}  // namespace
}  // namespace contalino
