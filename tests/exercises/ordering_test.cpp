/*
 * Drives the two quantity ordering screens, Form19 in ascending and Form20 in descending order,
 * with simulated mouse, touch and keyboard input. A test queues the random draws of a task first
 * and opens the screen afterwards, because opening builds the first task from them; a click on
 * avanti takes the next task in the same way. Cards (Image1), slots (Image2) and number boxes
 * (Text1) share one index, the rank in the sorted order, so card i belongs in slot i. Results are
 * read from the screen and from the counters in the application state.
 */
#include "exercises/ordering/orderquantities.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <QTest>

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

class OrderingTest : public ::testing::Test {
protected:
    // Draws of one task: five quantities (repeats redrawn), the mixing flag, the letter, the deal.
    void task(const std::vector<int>& quantityDraws, int mixed, int letter, const std::vector<int>& deal, const std::vector<int>& letters = {}) {
        // The queue has to follow the order in which the screen asks. The last two arguments are
        // the count of possible values and the lowest one: (q, 10, 0) covers 0 to 9, (letter, 12,
        // 1) covers 1 to 12.
        for (int q : quantityDraws) t.random.drawValue(q, 10, 0);
        t.random.drawValue(mixed, 2, 0);
        t.random.drawValue(letter, 12, 1);
        for (int k : deal) t.random.drawValue(k, 5, 0);
        // Needed only when the mixing flag is 1: five more letters then follow the deal, one per
        // card.
        for (int l : letters) t.random.drawValue(l, 12, 1);
    }
    // The first task is built while the screen is shown, so task() has to run before this.
    OrderQuantitiesScreen& open(ScreenId id) {
        t.show(id);
        return t.screen<OrderQuantitiesScreen>();
    }
    // Takes exactly one digit, since the key code is Qt::Key_0 plus its value: "5" gives
    // Qt::Key_5. The release cannot be left out, because the box is judged on release and not on
    // press.
    void typeInto(TextBox& box, const QString& digit) {
        test::pressKey(box, Qt::Key(Qt::Key_0 + digit.toInt()), digit);
        test::releaseKey(box, Qt::Key(Qt::Key_0 + digit.toInt()));
    }
    test::TestApp t;
};

TEST_F(OrderingTest, QuantitiesAreDistinctSortedAndDealt) {
    task({3, 3, 0, 7, 0, 9, 1}, 0, 3, {2, 2, 2, 2, 2});  // the repeated 3 and 0 are drawn again
    auto& s = open(ScreenId::Form19);
    // The draws 3, 3, 0, 7, 0, 9, 1 keep 3, 0, 7, 9, 1, which sort to 0, 1, 3, 7, 9.
    EXPECT_EQ(std::vector<int>({s.quantity(0), s.quantity(1), s.quantity(2), s.quantity(3), s.quantity(4)}), std::vector<int>({0, 1, 3, 7, 9}));
    EXPECT_EQ(s.Image1(0).tag, QStringLiteral("0"));
    EXPECT_EQ(s.Image1(4).tag, QStringLiteral("9"));
    // Draws of 2 each time: cards 2, 3, 4, 0, 1 at 120, 2040, 3960, 5880, 7800.
    EXPECT_EQ(s.Image1(2).left(), 120);
    // Places lie 1920 apart. Once cards 2, 3 and 4 are dealt, the fourth draw of 2 wraps round to
    // card 0, which lands at 120 + 3 * 1920 = 5880.
    EXPECT_EQ(s.Image1(0).left(), 5880);
    EXPECT_EQ(s.Image1(1).left(), 7800);
    EXPECT_TRUE(s.Image1(0).hasPicture());
    EXPECT_FALSE(s.ComandoIconaSi().isVisible());
    EXPECT_TRUE(s.ComandoIconaNo().isVisible());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.Text1(i).isVisible());
    EXPECT_EQ(t.random.exhausted, 0);
    EXPECT_TRUE(t.random.script.empty());
}

TEST_F(OrderingTest, Form20SortsDescendingAndMixedKindsDrawALetterPerCard) {
    task({1, 2, 3, 4, 5}, 1, 1, {0, 0, 0, 0, 0}, {2, 3, 4, 5, 6});
    auto& s = open(ScreenId::Form20);
    EXPECT_EQ(s.quantity(0), 5);
    EXPECT_EQ(s.quantity(4), 1);
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("Ordinamento decrescente"));
    EXPECT_TRUE(t.random.script.empty());
}

TEST_F(OrderingTest, RightAndWrongDropsWithTheRealMouse) {
    task({4, 0, 8, 2, 6}, 0, 1, {0, 0, 0, 0, 0});
    auto& s = open(ScreenId::Form19);
    // The quantities sort to 0, 2, 4, 6, 8, so card 1 holds 2 while slot 3 waits for 6.
    test::drag(s.Image1(1), s.Image2(3));  // wrong slot: counted, nothing moves
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_TRUE(s.Image1(1).hasPicture());
    EXPECT_FALSE(s.Image2(3).hasPicture());
    test::drag(s.Image1(1), s.Image2(1));  // its own slot
    EXPECT_TRUE(s.Image2(1).hasPicture());
    EXPECT_FALSE(s.Image1(1).hasPicture());
    EXPECT_FALSE(s.Image1(1).isEnabled());
    EXPECT_TRUE(s.Text1(1).isVisible());
    EXPECT_TRUE(s.ComandoIconaSi().isVisible());
    EXPECT_EQ(t.state().correctCount, 0) << "a drop counts no right answer";
    // A filled slot still judges what is dropped on it, unlike the empty area of the screen below,
    // where a drop costs nothing.
    test::drag(s.Image1(3), s.Image2(1));  // onto a filled slot
    EXPECT_EQ(t.state().errorCount, 2);
    test::dragTo(s.Image1(3), s, 9000, 8500);  // outside any slot
    EXPECT_EQ(t.state().errorCount, 2);
    test::drag(s.Image1(1), s.Image2(1));  // a placed card does not drag again
    EXPECT_EQ(t.state().errorCount, 2);
}

// On a whiteboard: a finger drags a card even while a hand rests on the board elsewhere (a first
// touch point that is not on the card), and a drop anywhere inside a slot counts as the mouse's.
TEST_F(OrderingTest, AFingerDragsACardWhileAHandRestsOnTheBoard) {
    task({4, 0, 8, 2, 6}, 0, 1, {0, 0, 0, 0, 0});
    auto& s = open(ScreenId::Form19);
    // Static, so that the touch device is created once per process even if the test is repeated.
    static QPointingDevice* const board = QTest::createTouchDevice();
    QWidget* window = s.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Touch points are given in window coordinates, so a control's centre, plus an optional
    // offset, is mapped up to the window.
    auto at = [&](Control& c, QPoint offset = {}) { return c.widget().mapTo(window, c.widget().rect().center() + offset); };
    const QPoint hand(5, 5);  // the screen's own background
    QTest::touchEvent(window, board).press(0, hand);
    // Each statement sends one touch event, when the temporary sequence is destroyed at its end.
    // The hand is listed as stationary each time so that it stays point 0 beside the moving
    // finger.
    QTest::touchEvent(window, board).stationary(0).press(1, at(s.Image1(1)));
    QTest::touchEvent(window, board).stationary(0).move(1, at(s.Image2(3)));
    QTest::touchEvent(window, board).stationary(0).release(1, at(s.Image2(3)));
    EXPECT_EQ(t.state().errorCount, 1) << "a wrong slot, as with the mouse";
    // Half the size less 3 pixels, measured from the centre, is a point just inside the bottom
    // right corner of the slot.
    const QPoint corner(s.Image2(1).widget().width() / 2 - 3, s.Image2(1).widget().height() / 2 - 3);
    QTest::touchEvent(window, board).stationary(0).press(2, at(s.Image1(1)));
    QTest::touchEvent(window, board).stationary(0).move(2, at(s.Image2(1), corner));
    QTest::touchEvent(window, board).stationary(0).release(2, at(s.Image2(1), corner));
    QTest::touchEvent(window, board).release(0, hand);
    EXPECT_TRUE(s.Image2(1).hasPicture()) << "dropped near the slot's corner";
    EXPECT_FALSE(s.Image1(1).hasPicture());
    EXPECT_EQ(t.state().errorCount, 1);
}

TEST_F(OrderingTest, NumberBoxesJudgeEveryKeyRelease) {
    task({4, 0, 8, 2, 6}, 0, 1, {0, 0, 0, 0, 0});
    auto& s = open(ScreenId::Form19);
    ASSERT_EQ(s.quantity(0), 0);
    // The number box stays hidden until its card lies in the slot, so the card has to be placed
    // before typing.
    test::drag(s.Image1(0), s.Image2(0));
    TextBox& box = s.Text1(0);
    typeInto(box, QStringLiteral("5"));
    EXPECT_EQ(t.state().errorCount, 1);
    // The box still holds the wrong 5, so releasing the arrow key judges it a second time.
    test::pressKey(box, Qt::Key_Right);
    test::releaseKey(box, Qt::Key_Right);
    EXPECT_EQ(t.state().errorCount, 2) << "a key that inserts nothing is judged again";
    test::pressKey(box, Qt::Key_Backspace, QStringLiteral("\b"));
    test::releaseKey(box, Qt::Key_Backspace);
    EXPECT_EQ(t.state().errorCount, 2) << "an emptied box counts nothing";
    typeInto(box, QStringLiteral("3"));
    // The 0 replaces the 3 instead of making 30. It equals quantity(0), so the box closes and
    // counts as entered.
    typeInto(box, QStringLiteral("0"));
    EXPECT_EQ(box.text(), QStringLiteral("0")) << "only the last character typed stays";
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(s.enteredCount(), 1);
}

TEST_F(OrderingTest, AvantiOpensAfterTheFifthNumberAndCountsOneTask) {
    task({4, 0, 8, 2, 6}, 0, 1, {0, 0, 0, 0, 0});
    auto& s = open(ScreenId::Form19);
    for (int i = 0; i < 5; ++i) test::drag(s.Image1(i), s.Image2(i));
    EXPECT_FALSE(s.BottoneAvanti().isEnabled()) << "all placed is not enough";
    for (int i = 0; i < 4; ++i) typeInto(s.Text1(i), QString::number(s.quantity(i)));
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    typeInto(s.Text1(4), QString::number(s.quantity(4)));
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    const auto soundsBefore = t.sound.played.size();
    // Queued before the click, because avanti builds the next task at once. Its largest quantity,
    // 5, is what quantity(4) shows below.
    task({1, 2, 3, 4, 5}, 0, 1, {0, 0, 0, 0, 0});
    click(s.BottoneAvanti());
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(t.sound.played.size(), soundsBefore) << "avanti plays no sound";
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    EXPECT_TRUE(s.Image1(0).isEnabled());
    EXPECT_EQ(s.quantity(4), 5);
}

TEST_F(OrderingTest, AzzeraKeepsTheClockRunning) {
    task({4, 0, 8, 2, 6}, 0, 1, {0, 0, 0, 0, 0});
    auto& s = open(ScreenId::Form19);
    const double started = t.state().startTime;
    // The clock moves on so that a restarted timer would show up as a different start time.
    t.clock.now += 100;
    s.MenuAzzera().trigger();
    EXPECT_DOUBLE_EQ(t.state().startTime, started);
    EXPECT_EQ(s.MenuAzzera().caption(), QStringLiteral("Azzera conteggio       "));
}

TEST_F(OrderingTest, TheGuidedPathCompletesInAvanti) {
    t.guideNextExercise(1);
    task({4, 0, 8, 2, 6}, 0, 1, {0, 0, 0, 0, 0});
    auto& s = open(ScreenId::Form20);
    for (int i = 0; i < 5; ++i) {
        // Placing and typing may alternate card by card; the fifth number is what opens avanti.
        test::drag(s.Image1(i), s.Image2(i));
        typeInto(s.Text1(i), QString::number(s.quantity(i)));
    }
    click(s.BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre2);
}

}  // namespace
}  // namespace contalino
