/*
 * Drives form22, which wants numbers picked in ascending order, and form23, which wants them
 * descending. Draws are queued before the action that builds a task: showing the screen, selecting
 * an amount of numbers, or clicking avanti. Picks are judged together at the last one, and avanti
 * then chooses the size of the next task from right answers minus errors. When that size changes,
 * selecting the new option builds a task of its own before the real next one, which is why some
 * tests queue two tasks for one click.
 */
#include "exercises/ordernumbers/ordernumbersscreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace contalino {
namespace {

using test::click;

class OrderNumbersTest : public ::testing::Test {
protected:
    // One task's draws: the background, then the numbers (four at least).
    void task(std::vector<int> numbers) {
        // The background comes from 18 values starting at 1 and has to be queued ahead of the
        // numbers, which lie between 0 and 9.
        t.random.drawValue(12, 18, 1);
        for (int n : numbers) t.random.drawValue(n, 10, 0);
    }
    // Activation builds a task in the option handler and then the first task.
    OrderNumbersScreen& open(ScreenId id, const std::vector<int>& first) {
        // These numbers are thrown away: the second task, built right after, replaces them with
        // the ones the test asked for.
        task({9, 8, 7, 6});
        task(first);
        t.show(id);
        return t.screen<OrderNumbersScreen>();
    }
    // Clicks the shown numbers in the given order of values.
    void pickValues(OrderNumbersScreen& s, const std::vector<int>& values) {
        for (int v : values)
            for (int i = 0; i < s.taskSize(); ++i)
                if (s.number(i) == v && s.ComandoNumero(i).isEnabled()) {
                    click(s.ComandoNumero(i));
                    break;
                }
    }
    // Solves the current task in the screen's own order.
    void solve(OrderNumbersScreen& s) {
        // Sorts a copy, so the buttons keep their places, and turns it round for the descending
        // screen. It expects a task without picks, since buttons already picked are disabled and
        // would be passed over.
        std::vector<int> values;
        for (int i = 0; i < s.taskSize(); ++i) values.push_back(s.number(i));
        std::sort(values.begin(), values.end());
        if (!s.ascending()) std::reverse(values.begin(), values.end());
        pickValues(s, values);
    }
    test::TestApp t;
};

TEST_F(OrderNumbersTest, TheFirstTaskHasThreeDistinctNumbersAndHiddenMenus) {
    // The draws 4, 4, 0, 2, 2, 7 keep 4, 0, 2, 7. The task shows the first three and leaves 7
    // unseen.
    auto& s = open(ScreenId::form22, {4, 4, 0, 2, 2, 7});  // the repeats are drawn again
    EXPECT_EQ(s.taskSize(), 3);
    EXPECT_EQ(s.number(0), 4);
    EXPECT_EQ(s.number(1), 0);
    EXPECT_EQ(s.number(2), 2);
    EXPECT_EQ(s.number(3), 7) << "a fourth number is always drawn";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.ComandoNumero(i).isVisible());
    for (int i = 3; i < 8; ++i) EXPECT_FALSE(s.ComandoNumero(i).isVisible());
    EXPECT_EQ(s.ComandoNumero(1).caption(), QStringLiteral("0"));
    EXPECT_FALSE(s.EtNumeri().isVisible());
    EXPECT_FALSE(s.MenuQuantiNumeri().isVisible());
    EXPECT_FALSE(s.MenuOrdinamento().isVisible());
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("Ordina i numeri dal minore al maggiore "));
    EXPECT_EQ(s.Label3().backColour(), 0x00FFFFu);
    EXPECT_TRUE(s.hasDesignFrame());
    EXPECT_TRUE(s.ComandoIconaNo().isVisible());
    EXPECT_TRUE(t.random.script.empty());
    EXPECT_EQ(t.random.exhausted, 0);
}

TEST_F(OrderNumbersTest, AWrongOrderIsJudgedAtTheLastPickAndPutsTheNumbersBack) {
    auto& s = open(ScreenId::form23, {1, 0, 5, 3});
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("Ordina i numeri dal maggiore al minore"));
    EXPECT_EQ(s.Label3().backColour(), 0x80FF80u);
    // The shown numbers are 1, 0, 5 and the right order is 5, 1, 0, so the very first pick is
    // already wrong and still goes uncounted.
    pickValues(s, {0, 5});
    EXPECT_EQ(t.state().errorCount, 0) << "not judged before the last pick";
    EXPECT_EQ(s.EtNumero(0).caption(), QStringLiteral("0"));
    EXPECT_TRUE(s.EtNumero(1).isVisible());
    // Button 1 held the 0. A picked number leaves its button blank and appears in the row of
    // answers.
    EXPECT_EQ(s.ComandoNumero(1).caption(), QString());
    pickValues(s, {1});
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(s.pickedCount(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.ComandoNumero(i).isEnabled());
        EXPECT_EQ(s.ComandoNumero(i).caption(), QString::number(s.number(i)));
        EXPECT_FALSE(s.EtNumero(i).isVisible());
    }
    pickValues(s, {5, 1});
    click(s.BottoneRicomincia());  // puts the picks back, counts nothing
    EXPECT_EQ(s.pickedCount(), 0);
    EXPECT_EQ(t.state().errorCount, 1);
    // Three picks from an empty row again: the two that Ricomincia put back must not count towards
    // the three.
    pickValues(s, {5, 1, 0});
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_FALSE(s.BottoneRicomincia().isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().hasFocus());
}

struct SizeCase {
    ScreenId screen;
    int correctBefore, errors;  // the counts before the right answer
    int expectedSize;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SizeCase. The 1 is the answer that solve() adds: 4 right before and no errors prints net 5.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << screenName(c.screen).toStdString() << " net " << (c.correctBefore + 1 - c.errors) << " -> " << c.expectedSize;
}

// Inherits the fixture, so each case runs on an application and counters of its own.
class Sizes : public OrderNumbersTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(Sizes, FollowTheNetScoreOnAvanti) {
    const auto& c = GetParam();
    auto& s = open(c.screen, {1, 2, 3, 4});
    // A task of 4 numbers first, so that "no change" shows.
    task({5, 6, 7, 8});
    // Selecting the option builds a task immediately, so its numbers are queued one line earlier.
    s.Option3D1(1).setValue(true);
    ASSERT_EQ(s.taskSize(), 4);
    // Overwrites the counters before solving, so that the right answer given by solve() brings
    // them to the intended net score.
    t.state().correctCount = std::int16_t(c.correctBefore);
    t.state().errorCount = std::int16_t(c.errors);
    solve(s);
    // Eight numbers are more than the largest expected size, 6, needs. How many draws are used
    // depends on the case, so the script is not checked for being empty.
    task({0, 1, 2, 3, 4, 5, 6, 7});  // the task of the option handler, when an option is selected
    task({7, 6, 5, 4, 3, 2, 1, 0});  // the next task
    click(s.BottoneAvanti());
    EXPECT_EQ(s.taskSize(), c.expectedSize);
    int shown = 0;
    for (int i = 0; i < 8; ++i) shown += s.ComandoNumero(i).isVisible();
    EXPECT_EQ(shown, c.expectedSize);
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
}

// Starting from 4 numbers, net 1 gives 3, net 5 gives 5, and net 6 or 10 gives 6 on form22 but no
// change on form23. Net 0 and net -2 change nothing either.
INSTANTIATE_TEST_SUITE_P(
    NetScore, Sizes,
    ::testing::Values(SizeCase{ScreenId::form22, 0, 0, 3}, SizeCase{ScreenId::form22, 2, 0, 4}, SizeCase{ScreenId::form22, 4, 0, 5},
                      SizeCase{ScreenId::form22, 5, 0, 6}, SizeCase{ScreenId::form22, 9, 0, 6}, SizeCase{ScreenId::form23, 5, 0, 4},
                      SizeCase{ScreenId::form23, 9, 0, 4}, SizeCase{ScreenId::form23, 4, 0, 5}, SizeCase{ScreenId::form22, 0, 1, 4},
                      SizeCase{ScreenId::form22, 0, 3, 4}));

TEST_F(OrderNumbersTest, Form23StaysAtFiveOnceThere) {
    auto& s = open(ScreenId::form23, {1, 2, 3, 4});
    t.state().correctCount = 4;
    solve(s);
    // The net score becomes 4 + 1 = 5, which changes the size, so the click takes two tasks: one
    // for the option handler and one to play.
    task({0, 1, 2, 3, 4});
    task({9, 8, 7, 6, 5});
    click(s.BottoneAvanti());
    ASSERT_EQ(s.taskSize(), 5);
    t.state().correctCount = 8;
    solve(s);
    // At net 9 the size stays, no option is selected, and one task is enough.
    task({0, 1, 2, 3, 4});
    click(s.BottoneAvanti());
    EXPECT_EQ(s.taskSize(), 5);
}

TEST_F(OrderNumbersTest, TheGuidedPathCompletesOnAvanti) {
    t.guideNextExercise(1);
    auto& s = open(ScreenId::form22, {3, 0, 8, 5});
    solve(s);
    // The required answer is already counted here, yet the screen must stay until avanti is
    // clicked.
    test::settle();
    EXPECT_EQ(t.current(), &s);
    task({0, 1, 2, 3});
    click(s.BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre2);
}

}  // namespace
}  // namespace contalino
