/*
 * Plays Form30 to Form35, where a sum such as "3 + __ = 4" is completed with a digit button or the
 * matching key. Each screen has a fixed total from 4 to 9 and draws the first addend. A digit is
 * judged as soon as it is pressed: a right one fills the gap, switches the digits off and enables
 * BottoneAvanti, while a wrong one counts an error and leaves the task open. The solved addend is
 * remembered so that the next task differs.
 */
#include "exercises/makenumber/makenumberscreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

class MakeNumberTest : public ::testing::Test {
protected:
    // One task's draws: the background, then a (drawn again while it repeats the solved one).
    void task(int total, std::initializer_list<int> addends) {
        t.random.drawValue(12, 18, 1);
        // The addend runs from 1 to total, so it is not 0, but it can equal the total, and then
        // the missing digit is 0.
        for (int a : addends) t.random.drawValue(a, total, 1);
    }
    MakeNumberScreen& open(ScreenId id, int total, std::initializer_list<int> addends) {
        task(total, addends);
        t.show(id);
        return t.screen<MakeNumberScreen>();
    }
    test::TestApp t;
};

// One row of the table below. The two strings are compared exactly, so their leading and trailing
// blanks matter.
struct LineCase {
    ScreenId screen;
    int total, a;
    const char* task;
    const char* solved;
};

// GoogleTest finds this overload by its name and argument type and uses it to describe the row in
// a failure message.
void PrintTo(const LineCase& c, std::ostream* os) { *os << screenName(c.screen).toStdString() << " a=" << c.a; }

class Lines : public MakeNumberTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Lines, TaskAndSolvedLines) {
    const auto& c = GetParam();
    auto& s = open(c.screen, c.total, {c.a});
    EXPECT_EQ(s.total(), c.total);
    EXPECT_EQ(s.EtNumero(0).caption(), QString::fromLatin1(c.task));
    // The missing digit is the difference: 8 - 5 = 3 turns " 5 + __ = 8 " into " 5 + 3 = 8 ".
    click(s.Bottone(c.total - c.a));
    EXPECT_EQ(s.EtNumero(0).caption(), QString::fromLatin1(c.solved));
    EXPECT_EQ(t.state().correctCount, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryN, Lines,
                         ::testing::Values(LineCase{ScreenId::Form30, 4, 4, " 4 + __ = 4 ", " 4 + 0 = 4 "},
                                           LineCase{ScreenId::Form30, 4, 3, " 3 + __ = 4 ", " 3 + 1 = 4 "},
                                           LineCase{ScreenId::form31, 5, 1, " 1 + __ = 5 ", " 1 + 4 = 5 "},
                                           LineCase{ScreenId::Form32, 6, 2, " 2 + __ = 6 ", " 2 + 4 = 6 "},
                                           LineCase{ScreenId::Form33, 7, 7, " 7 + __ = 7 ", " 7 + 0 = 7 "},
                                           LineCase{ScreenId::Form34, 8, 5, " 5 + __ = 8 ", " 5 + 3 = 8 "},
                                           LineCase{ScreenId::Form35, 9, 9, " 9 + __ = 9 ", " 9 + 0 = 9 "}));

TEST_F(MakeNumberTest, DigitsByMouseAndKeyboardAndTheNextAddendNeverRepeats) {
    auto& s = open(ScreenId::Form30, 4, {3});
    click(s.Bottone(9));  // 3 + 9 is more than 4
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_TRUE(s.Bottone(1).isEnabled());
    test::typeOnScreen(s, Qt::Key_A, QStringLiteral("a"));  // other keys are ignored
    EXPECT_EQ(t.state().errorCount + t.state().correctCount, 1);
    test::typeOnScreen(s, Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(t.state().correctCount, 1);
    // The addend is stored when the task is solved. It is what the two 3s queued below are
    // compared with.
    EXPECT_EQ(s.previousAddend(), 3);
    for (int d = 0; d <= 9; ++d) EXPECT_FALSE(s.Bottone(d).isEnabled()) << d;
    EXPECT_TRUE(s.BottoneAvanti().hasFocus());
    test::typeOnScreen(s, Qt::Key_2, QStringLiteral("2"));  // the buttons are off: nothing
    EXPECT_EQ(t.state().errorCount, 1);

    // Both 3s repeat the solved addend and are drawn again, so 2 is shown. The empty script
    // further down confirms that all three values were used.
    task(4, {3, 3, 2});
    click(s.BottoneAvanti());
    EXPECT_EQ(s.shownAddend(), 2);
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    for (int d = 0; d <= 9; ++d) EXPECT_TRUE(s.Bottone(d).isEnabled()) << d;
    EXPECT_TRUE(t.random.script.empty());
    // 2 + 0 is not 4. Storing the addend on a wrong answer would make previousAddend 2 here.
    click(s.Bottone(0));  // wrong: previousAddend stays
    EXPECT_EQ(s.previousAddend(), 3);
}

TEST_F(MakeNumberTest, TheInstructionTakesNoTypingAndAzzeraKeepsTheTask) {
    auto& s = open(ScreenId::Form34, 8, {6});
    test::typeText(s.Text1(), QStringLiteral("ab"));
    EXPECT_EQ(s.Text1().text(), QStringLiteral("Componi il numero"));
    // 6 + 1 = 7 counts one error, which gives MenuAzzera something to clear. The clock is moved
    // first, so the new start time can be told apart from the old one.
    click(s.Bottone(1));
    t.clock.now = 41000;
    s.MenuAzzera().trigger();
    EXPECT_EQ(t.state().errorCount, 0);
    EXPECT_DOUBLE_EQ(t.state().startTime, 41000);
    EXPECT_EQ(s.shownAddend(), 6);
    EXPECT_EQ(s.EtNumero(0).caption(), QStringLiteral(" 6 + __ = 8 "));
}

TEST_F(MakeNumberTest, TheGuidedPathCompletesOnAvantiWithThisRunsCounts) {
    t.state().studentName = QStringLiteral("Anna");
    t.guideNextExercise(1);
    auto& s = open(ScreenId::Form35, 9, {4});
    // 4 + 1 = 5 is wrong and 4 + 5 = 9 is right, so the run ends with one error and one correct
    // answer.
    click(s.Bottone(1));
    click(s.Bottone(5));
    test::settle();
    // Solving the sum is not enough to leave: the same screen is still current after the pending
    // events have run.
    EXPECT_EQ(t.current(), &s);
    click(s.BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre3);
    // Each of the two lines is five bytes long, a blank, the digit, a blank and the line end, so
    // the first ten bytes hold both counts.
    EXPECT_EQ(t.readDiskFile(QStringLiteral("eseguito35.kvr")).left(10), QByteArray(" 1 \r\n 1 \r\n"));
}

}  // namespace
}  // namespace contalino
