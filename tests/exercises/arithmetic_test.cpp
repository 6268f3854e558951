/*
 * Runs the addition and subtraction screens on scripted draws and checks the line shown, the place
 * of the answer box and how an answer is counted. A test queues a task's draws, opens the screen
 * or clicks Avanti so that they are used, then types into Text1 and reads the counters in the
 * app's state. The draws must be queued first and in the order the screen takes them. A table
 * covers the task shapes, and the single tests cover zero, odd input, the next task and the guided
 * path.
 */
#include "exercises/arithmetic/arithmeticscreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

// n and k are the two numbers drawn, and the third number of the task is n - k: with 7 and 3 it is
// 4. text1Left tells which cell is the blank one, since the answer box lies over it.
struct TaskCase {
    ScreenId screen;
    int n, k, v;           // v = 0: no variant draw
    const char* line;      // single line, or the five cells joined by "|"
    int text1Left;
    int expected;
};

// GoogleTest finds this function by its name and uses it to describe a failing row; without it the
// row would be printed as raw bytes.
void PrintTo(const TaskCase& c, std::ostream* os) {
    *os << screenName(c.screen).toStdString() << " n=" << c.n << " k=" << c.k << " v=" << c.v;
}

class ArithmeticTest : public ::testing::Test {
protected:
    // The order is the screen's own: colour slot, n from 3 to 9, k from 0 to n - 1, then the
    // shape. A shape is queued only where the screen draws one, or a value would be left over in
    // the script.
    void task(int n, int k, int v, int variants) {
        t.random.drawValue(12, 18, 1);
        t.random.drawValue(n, 7, 3);
        t.random.drawValue(k, n, 0);
        if (v) t.random.drawValue(v, variants, 1);
    }
    // How many task shapes a screen draws among: Form39 two, Form40 and Form44 three.
    static int variants(ScreenId id) {
        if (id == ScreenId::Form39) return 2;
        return id == ScreenId::Form40 || id == ScreenId::Form44 ? 3 : 1;
    }
    ArithmeticScreen& open(ScreenId id) {
        t.show(id);
        return t.screen<ArithmeticScreen>();
    }
    // An empty cell leaves nothing between two bars, so " 4|+||=| 7" has its blank in the third
    // cell.
    static QString lineOf(const ArithmeticScreen& s) {
        if (s.singleLine()) return s.EtichettaNumero().caption();
        QStringList cells;
        for (int i = 0; i < 5; ++i) cells << s.EtichettaNumero(i).caption();
        return cells.join(QLatin1Char('|'));
    }
    // The box is emptied first because a wrong answer stays in it, and new digits would otherwise
    // join the old ones.
    void answer(ArithmeticScreen& s, const QString& text) {
        s.Text1().setText(QString());
        test::typeText(s.Text1(), text);
        test::pressEnter(s.Text1());
    }
    test::TestApp t;
};

class TaskTable : public ArithmeticTest, public ::testing::WithParamInterface<TaskCase> {};

TEST_P(TaskTable, LineBlankCellAndExpectedAnswer) {
    const auto& c = GetParam();
    task(c.n, c.k, c.v, variants(c.screen));
    auto& s = open(c.screen);
    EXPECT_EQ(lineOf(s), QString::fromUtf8(c.line));
    EXPECT_EQ(s.Text1().left(), c.text1Left);
    // The two layouts have different heights for the box: 840 on a single line, 700 over cells.
    EXPECT_EQ(s.Text1().top(), s.singleLine() ? 840 : 700);
    EXPECT_EQ(s.expectedAnswer(), c.expected);
    EXPECT_TRUE(s.Text1().hasFocus());
    if (s.singleLine()) {
        // Nothing of the line's "_________" shows in the strip just left of the answer box.
        const QImage shot = s.grab().toImage();
        // Both rectangles are mapped to the screen's own coordinates, which are those of the
        // picture. The loop then counts dark pixels (grey below 128) in the six columns before the
        // box, where an uncovered part of the underline would show.
        const QRect box(s.Text1().widget().mapTo(&s, QPoint(0, 0)), s.Text1().widget().size());
        const QRect line(s.EtichettaNumero().widget().mapTo(&s, QPoint(0, 0)), s.EtichettaNumero().widget().size());
        int ink = 0;
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = box.left() - 6; x < box.left(); ++x) ink += qGray(shot.pixel(x, y)) < 128;
        EXPECT_EQ(ink, 0);
    }
    // currentAnswer holds n even when something else is asked: for " 4|+||=| 7" it is 7 while the
    // expected answer is 3.
    EXPECT_EQ(t.state().currentAnswer, c.n);
    // An empty script and no exhausted draw together mean that the screen took exactly the queued
    // number of values.
    EXPECT_TRUE(t.random.script.empty());
    EXPECT_EQ(t.random.exhausted, 0);
}

// n = 7, k = 3, m = 4 throughout, unless the row says otherwise.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, TaskTable,
    ::testing::Values(TaskCase{ScreenId::Form38, 7, 3, 0, " 4 +  3 = _________", 4200, 7},
                      TaskCase{ScreenId::Form38, 9, 0, 0, " 9 +  0 = _________", 4200, 9},
                      TaskCase{ScreenId::Form39, 7, 3, 1, " 4|+||=| 7", 2400, 3},
                      TaskCase{ScreenId::Form39, 7, 3, 2, "|+| 4|=| 7", 420, 3},
                      TaskCase{ScreenId::Form40, 7, 3, 1, " 4|+| 3|=|", 4500, 7},
                      TaskCase{ScreenId::Form40, 7, 3, 2, " 4|+||=| 7", 2460, 3},
                      TaskCase{ScreenId::Form40, 7, 3, 3, "|+| 4|=| 7", 480, 3},
                      TaskCase{ScreenId::Form41, 7, 3, 0, " 7 -  4 = _________", 4080, 3},
                      TaskCase{ScreenId::Form41, 5, 0, 0, " 5 -  5 = _________", 4080, 0},
                      TaskCase{ScreenId::Form42, 7, 3, 0, " 7|-||=| 4", 2520, 3},
                      TaskCase{ScreenId::Form43, 7, 3, 0, "|-| 3|=| 4", 480, 7},
                      TaskCase{ScreenId::Form44, 7, 3, 1, " 7|-| 3|=|", 4500, 4},
                      TaskCase{ScreenId::Form44, 7, 3, 2, " 7|-||=| 4", 2460, 3},
                      TaskCase{ScreenId::Form44, 7, 3, 3, "|-| 4|=| 3", 480, 7}));

// Zero is the right answer here, so an empty box must not be read as 0, or Enter alone would solve
// the task. Text without digits does read as 0 and is accepted.
TEST_F(ArithmeticTest, Form41WithKZeroAsksForZero) {
    task(5, 0, 0, 1);
    auto& s = open(ScreenId::Form41);
    EXPECT_EQ(lineOf(s), QStringLiteral(" 5 -  5 = _________"));
    EXPECT_EQ(s.expectedAnswer(), 0);
    test::pressEnter(s.Text1());
    EXPECT_EQ(t.state().errorCount + t.state().correctCount, 0) << "Enter on an empty box counts nothing";
    answer(s, QStringLiteral("a"));  // no digit reads 0
    EXPECT_EQ(t.state().correctCount, 1);
}

TEST_F(ArithmeticTest, OnlyTheDigitsOfTheTextCount) {
    task(7, 0, 0, 1);
    auto& s = open(ScreenId::Form38);
    // The blank is skipped and the text reads 12, not 1, so it is wrong for 7 + 0. Further down
    // "07" reads 7 and solves the task.
    answer(s, QStringLiteral("1 2"));
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(s.Text1().text(), QStringLiteral("1 2")) << "a wrong answer stays in the box";
    test::pressEnter(s.Text1());
    EXPECT_EQ(t.state().errorCount, 2) << "Enter again counts again";
    answer(s, QStringLiteral("07"));
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_FALSE(s.Text1().isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    EXPECT_EQ(test::caption(s.EtichettaEsatti()), QStringLiteral(" 1"));
}

TEST_F(ArithmeticTest, SevenWithATrailingPeriodIsSeven) {
    task(7, 0, 0, 1);
    auto& s = open(ScreenId::Form38);
    answer(s, QStringLiteral("7."));
    EXPECT_EQ(t.state().correctCount, 1);
}

TEST_F(ArithmeticTest, AvantiReopensTheBoxAndMovesIt) {
    task(7, 3, 1, 3);
    auto& s = open(ScreenId::Form40);
    answer(s, QStringLiteral("7"));
    // The next task is queued before the click because Avanti draws at once. 6, 2 and shape 3 give
    // a blank first cell with 4 and 6 shown, so the box moves to 480 and 2 is expected.
    task(6, 2, 3, 3);
    click(s.BottoneAvanti());
    EXPECT_TRUE(s.Text1().isEnabled());
    EXPECT_EQ(s.Text1().text(), QString());
    EXPECT_EQ(s.Text1().left(), 480);
    EXPECT_EQ(s.expectedAnswer(), 2);
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
}

TEST_F(ArithmeticTest, TheGuidedPathCompletesOnAvantiToItsOwnPage) {
    // The guided step is set up before the screen opens. The right answer leaves the screen in
    // place, and the change of page comes with Avanti, once settle has let it happen.
    t.guideNextExercise(1);
    task(7, 3, 1, 3);
    auto& s = open(ScreenId::Form40);
    answer(s, QStringLiteral("7"));
    EXPECT_EQ(t.current(), &s);
    click(s.BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre4);
}

}  // namespace
}  // namespace contalino
