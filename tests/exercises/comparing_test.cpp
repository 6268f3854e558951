/*
 * Checks the two kinds of comparing exercise, quantities shown as pictures and numbers shown as
 * figures, on scripted draws. A test queues the draws in the order the screen takes them, opens
 * it, answers with a sign button or key, and reads the counters, the sign shown and the buttons.
 * Wrong answers leave the task open, and the right one closes it until Avanti draws the next. The
 * two screens take their draws in different orders, so each fixture queues its own.
 */
#include "exercises/comparing/comparenumbers.h"
#include "exercises/comparing/comparequantities.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

class CompareQuantitiesTest : public ::testing::Test {
protected:
    // The order is colour slot, left picture kind, right picture kind, then the two counts from 1
    // to 9. pBs is a list because a right kind equal to the left one is drawn again, and each
    // rejected draw uses up a value.
    void task(int pA, std::vector<int> pBs, int a, int b) {
        t.random.drawValue(12, 18, 1);
        t.random.drawValue(pA, 20, 1);
        for (int p : pBs) t.random.drawValue(p, 20, 1);
        t.random.drawValue(a, 9, 1);
        t.random.drawValue(b, 9, 1);
    }
    CompareQuantitiesScreen& open(ScreenId id) {
        t.show(id);
        return t.screen<CompareQuantitiesScreen>();
    }
    test::TestApp t;
};

TEST_F(CompareQuantitiesTest, TowersStandOnTheGroundAndTheKindsDiffer) {
    // With 5, 5 and 8 the first two are refused and 8 is kept. A screen that took the first value
    // would use the next 5 as a count and leave values in the script.
    task(5, {5, 5, 8}, 9, 2);  // pB drawn again while it equals pA
    auto& s = open(ScreenId::Form14);
    EXPECT_EQ(s.leftCount(), 9);
    EXPECT_EQ(s.rightCount(), 2);
    // Cell 0 is the lowest and cell 8 the highest: from 4920 up to 120 in eight steps, 600 each on
    // average. A tower therefore grows upwards from the ground.
    EXPECT_EQ(s.Image1(0).top(), 4920);
    EXPECT_EQ(s.Image1(8).top(), 120);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(s.Image1(i).hasPicture()) << i;
    EXPECT_TRUE(s.Image2(1).hasPicture());
    // A count of 2 fills cells 0 and 1, so cell 2 is the first that must be empty.
    EXPECT_FALSE(s.Image2(2).hasPicture());
    EXPECT_TRUE(s.Image5().hasPicture() && s.Image6().hasPicture());
    EXPECT_EQ(s.Label4().caption(), QString());
    EXPECT_EQ(t.random.exhausted, 0);
    EXPECT_TRUE(t.random.script.empty());
}

TEST_F(CompareQuantitiesTest, Form15ScattersTheCells) {
    task(1, {2}, 3, 3);
    auto& s = open(ScreenId::Form15);
    // With a count of 3 the filled cells are 0 to 2, so this checks an empty one: a cell has its
    // place whether or not it holds a picture.
    EXPECT_EQ(s.Image1(3).left(), 240);
    EXPECT_EQ(s.Image1(3).top(), 4560);
    EXPECT_EQ(s.Image2(0).left(), 5880);
    EXPECT_EQ(s.Image2(0).top(), 2520);
}

struct SignCase {
    int a, b;
    const char* right;  // "<", "=", ">"
};

class Signs : public CompareQuantitiesTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(Signs, OnlyTheTrueRelationIsRight) {
    const auto& c = GetParam();
    task(1, {2}, c.a, c.b);
    auto& s = open(ScreenId::Form14);
    // The map ties each sign to its button, so the same loop serves all three rows by skipping the
    // right sign.
    std::map<QString, Button*> buttons{{QStringLiteral("<"), &s.Command1()}, {QStringLiteral(">"), &s.Command2()}, {QStringLiteral("="), &s.Command3()}};
    int wrong = 0;
    for (auto& [sign, button] : buttons) {
        if (sign == QLatin1String(c.right)) continue;
        // The wrong buttons are clicked first because the right answer disables all three. Each
        // must add one error and leave the others usable.
        click(*button);
        ++wrong;
        EXPECT_EQ(t.state().errorCount, wrong);
        EXPECT_EQ(s.Label4().caption(), QString()) << "a wrong answer leaves the strip empty";
    }
    click(*buttons[QString::fromLatin1(c.right)]);
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(s.Label4().caption(), QString::fromLatin1(c.right));
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    for (auto& [sign, button] : buttons) EXPECT_FALSE(button->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Form14, Signs, ::testing::Values(SignCase{2, 7, "<"}, SignCase{7, 2, ">"}, SignCase{4, 4, "="}));

TEST_F(CompareQuantitiesTest, TheGuidedPathWaitsForAvanti) {
    t.guideNextExercise(1);
    task(1, {2}, 1, 2);
    auto& s = open(ScreenId::Form14);
    // 1 and 2 make Command1, the "<" button, the right answer.
    click(s.Command1());
    EXPECT_EQ(t.current(), &s) << "the right answer does not close the screen";
    click(s.BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre1);
}

TEST_F(CompareQuantitiesTest, AvantiMakesTheNextTask) {
    task(1, {2}, 1, 2);
    auto& s = open(ScreenId::Form14);
    click(s.Command1());
    // Queued before Avanti, which draws the new task at once. The right count falls from 2 to 1,
    // so cell 1 held a picture before and must be cleared, not just left alone.
    task(3, {4}, 5, 1);
    click(s.BottoneAvanti());
    EXPECT_EQ(s.leftCount(), 5);
    EXPECT_FALSE(s.Image2(1).hasPicture());
    EXPECT_TRUE(s.Command2().isEnabled());
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    EXPECT_EQ(s.Label4().caption(), QString());
}

class CompareNumbersTest : public ::testing::Test {
protected:
    // Here the two numbers, 0 to 9, come before the colour slot, the reverse of the quantities
    // screen. Swapping the lines would feed the slot to a number.
    CompareNumbersScreen& open(int a, int b, int slot = 12) {
        t.random.drawValue(a, 10, 0);
        t.random.drawValue(b, 10, 0);
        t.random.drawValue(slot, 18, 1);
        t.show(ScreenId::Form21);
        return t.screen<CompareNumbersScreen>();
    }
    test::TestApp t;
};

TEST_F(CompareNumbersTest, ZeroAndZeroNeedUguale) {
    auto& s = open(0, 0);
    EXPECT_EQ(s.EtNumero(0).caption(), QStringLiteral("0"));
    EXPECT_EQ(s.EtNumero(1).caption(), QStringLiteral("0"));
    // The index is that of the right Comando button: 0 for ">", 1 for "<" and 2 for "=".
    EXPECT_EQ(s.answerIndex(), 2);
    EXPECT_EQ(s.Text1().text(), QStringLiteral("Confronta i numeri 0 e 0"));
    click(s.Comando(0));
    EXPECT_EQ(t.state().errorCount, 1);
    click(s.Comando(2));
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_TRUE(s.Label3().isVisible());
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("="));
}

TEST_F(CompareNumbersTest, SignKeysAnswerAndDoNothingOnceSolved) {
    auto& s = open(7, 3);
    EXPECT_EQ(s.answerIndex(), 0);
    test::typeOnScreen(s, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(t.state().errorCount + t.state().correctCount, 0);
    test::typeOnScreen(s, Qt::Key_Less, QStringLiteral("<"));
    EXPECT_EQ(t.state().errorCount, 1);
    // Comando(1) is the "<" button, yet the ">" key typed on it counts as ">": the sign typed
    // decides, not the button with the focus.
    test::pressKey(s.Comando(1), Qt::Key_Greater, QStringLiteral(">"));  // typed while a button has the focus
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(s.Label3().caption(), QStringLiteral(">"));
    // One wrong and one more wrong key after the solution must leave both counters as they were,
    // so holding a key down cannot spoil a finished task.
    test::typeOnScreen(s, Qt::Key_Less, QStringLiteral("<"));
    test::typeOnScreen(s, Qt::Key_Equal, QStringLiteral("="));
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(t.state().correctCount, 1);
}

TEST_F(CompareNumbersTest, TheSentenceCannotBeTypedIntoAndStaysReadable) {
    auto& s = open(1, 5, 8);  // 0x0040C0, a dark background
    // The sentence sits in a text box, so typing is tried on it directly. Its text must stay the
    // same, and its writing must differ in colour from the dark background.
    test::typeText(s.Text1(), QStringLiteral("x"));
    EXPECT_EQ(s.Text1().text(), QStringLiteral("Confronta i numeri 1 e 5"));
    EXPECT_EQ(s.Text1().backColour(), 0x0040C0u);
    EXPECT_NE(s.Text1().foreColour(), s.Text1().backColour());
    EXPECT_EQ(s.answerIndex(), 1);
}

TEST_F(CompareNumbersTest, AvantiHidesTheSignAndMakesANewTask) {
    auto& s = open(4, 4);
    click(s.Comando(2));
    // Queued before the click and in this screen's order: left number, right number, colour slot.
    // The sign of the solved task must be hidden again, or it would give a false answer beside 9
    // and 2.
    t.random.drawValue(9, 10, 0);
    t.random.drawValue(2, 10, 0);
    t.random.drawValue(12, 18, 1);
    click(s.BottoneAvanti());
    EXPECT_FALSE(s.Label3().isVisible());
    EXPECT_EQ(s.leftNumber(), 9);
    EXPECT_EQ(s.rightNumber(), 2);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.Comando(i).isEnabled());
}

}  // namespace
}  // namespace contalino
