/*
 * Plays Form06 to Form09, where the user types a number next to or between the ones shown. The
 * random draws pick the asked number, and on Form09 an earlier draw also picks which neighbours
 * are visible. Text2 takes the answer and is judged on Enter: a wrong text stays in an open box,
 * while a right one closes the box and enables BottoneAvanti, which makes the next task. A table
 * of cases checks the numbers shown, and the other tests cover layout, typing and the guided path.
 */
#include "exercises/neighbours/neighboursscreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

class NeighboursTest : public ::testing::Test {
protected:
    NeighboursScreen& open(ScreenId id, std::initializer_list<std::array<int, 3>> draws) {
        t.random.drawValue(12, 18, 1);
        // The triples are value, number of values and lowest value. {5, 6, 2} means 5 drawn from 2
        // to 7.
        for (const auto& d : draws) t.random.drawValue(d[0], d[1], d[2]);
        t.show(id);
        return t.screen<NeighboursScreen>();
    }
    void answer(NeighboursScreen& s, const QString& text) {
        // The box keeps a wrong text, so it is emptied first. Otherwise "abc" would be typed onto
        // the "5.5" left by the previous try.
        s.Text2().setText(QString());
        test::typeText(s.Text2(), text);
        test::pressEnter(s.Text2());
    }
    test::TestApp t;
};

// One task and what it must show. A null label and a caption are checked differently, so a hidden
// box needs nullptr, not an empty string.
struct DrawCase {
    ScreenId screen;
    std::vector<std::array<int, 3>> draws;  // value, count, first
    int asked;
    const char* left;   // Label3, or nullptr when hidden or absent
    const char* right;  // Label4, or nullptr when hidden
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << screenName(c.screen).toStdString() << " asks " << c.asked; }

class Draws : public NeighboursTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Draws, ShowTheNeighboursAndAskTheNumber) {
    const auto& c = GetParam();
    // The draws are queued here and not through open(), which takes an initializer_list that a
    // vector cannot be turned into.
    t.random.drawValue(12, 18, 1);
    for (const auto& d : c.draws) t.random.drawValue(d[0], d[1], d[2]);
    t.show(c.screen);
    auto& s = t.screen<NeighboursScreen>();
    EXPECT_EQ(t.state().currentAnswer, c.asked);
    if (c.left) {
        ASSERT_TRUE(s.hasLabel3());
        EXPECT_TRUE(s.Label3().isVisible());
        EXPECT_EQ(s.Label3().caption(), QString::fromLatin1(c.left));
    } else if (s.hasLabel3()) {
        EXPECT_FALSE(s.Label3().isVisible());
        EXPECT_EQ(s.Label3().caption(), QString::number(c.asked - 1)) << "the hidden box still holds its number";
    }
    if (c.right) {
        EXPECT_TRUE(s.Label4().isVisible());
        EXPECT_EQ(s.Label4().caption(), QString::fromLatin1(c.right));
    } else {
        EXPECT_FALSE(s.Label4().isVisible());
        // The one row with a null right side is on Form09, where Label4 holds the number after the
        // asked one: 6 when 5 is asked.
        EXPECT_EQ(s.Label4().caption(), QString::number(c.asked + 1));
    }
    EXPECT_TRUE(s.Text2().hasFocus());
    EXPECT_TRUE(t.random.script.empty());
    EXPECT_EQ(t.random.exhausted, 0);
}

// The ranges keep the neighbours within 1 to 9: Form07 asks 2 to 8 and shows the number before, 1
// to 7, while Form08 asks 1 to 8 and shows the number after, 2 to 9. On Form09 the first draw
// chooses the view: 0 shows both sides, 1 hides the right and 2 hides the left.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, Draws,
    ::testing::Values(DrawCase{ScreenId::Form06, {{2, 6, 2}}, 2, "1", "3"}, DrawCase{ScreenId::Form06, {{7, 6, 2}}, 7, "6", "8"},
                      DrawCase{ScreenId::Form07, {{8, 7, 2}}, 8, nullptr, "7"}, DrawCase{ScreenId::Form07, {{2, 7, 2}}, 2, nullptr, "1"},
                      DrawCase{ScreenId::Form08, {{1, 8, 1}}, 1, nullptr, "2"}, DrawCase{ScreenId::Form08, {{8, 8, 1}}, 8, nullptr, "9"},
                      DrawCase{ScreenId::Form09, {{0, 3, 0}, {5, 6, 2}}, 5, "4", "6"},
                      DrawCase{ScreenId::Form09, {{1, 3, 0}, {5, 6, 2}}, 5, "4", nullptr},
                      DrawCase{ScreenId::Form09, {{2, 3, 0}, {5, 6, 2}}, 5, nullptr, "6"}));

// Label4 changes sides: on Form07 it stands left of the box because the answer follows it, and on
// Form08 it stands right because the answer precedes it. Each screen is checked before the next
// one is opened.
TEST_F(NeighboursTest, TheLayoutsOfTheFourScreens) {
    auto& between = open(ScreenId::Form06, {{5, 6, 2}});
    EXPECT_EQ(between.Label3().left(), 1440);
    EXPECT_EQ(between.Text2().left(), 3720);
    EXPECT_EQ(between.Label4().left(), 6240);
    EXPECT_TRUE(between.Text1().isMultiLine());
    EXPECT_EQ(between.Text1().text(), QStringLiteral("Trova il numero in mezzo"));
    auto& next = open(ScreenId::Form07, {{5, 7, 2}});
    EXPECT_FALSE(next.hasLabel3());
    EXPECT_LT(next.Label4().left(), next.Text2().left());
    EXPECT_EQ(next.Text1().text(), QStringLiteral("Trova il numero che segue"));
    auto& previous = open(ScreenId::Form08, {{5, 8, 1}});
    EXPECT_GT(previous.Label4().left(), previous.Text2().left());
    EXPECT_EQ(previous.Text1().text(), QStringLiteral("Trova il numero che precede"));
    auto& missing = open(ScreenId::Form09, {{1, 3, 0}, {5, 6, 2}});
    EXPECT_EQ(missing.Text1().text(), QStringLiteral("Trova il numero in mezzo"));
}

TEST_F(NeighboursTest, OnlyEnterJudgesTheTypedTextLeniently) {
    auto& s = open(ScreenId::Form06, {{5, 6, 2}});
    test::pressEnter(s.Text2());
    EXPECT_EQ(t.state().errorCount + t.state().correctCount, 0) << "Enter on an empty box does nothing";
    test::typeText(s.Text2(), QStringLiteral("4"));
    EXPECT_EQ(t.state().errorCount, 0) << "a digit alone judges nothing";
    // The asked number is 5. "5.5", "abc" and "6" are wrong, and "05" is right because it is read
    // as a number and not compared as text. It has to come last, since a right answer closes the
    // box.
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"5.5", false}, {"abc", false}, {"6", false}, {"05", true}};
    int wrong = 0;
    for (const auto& c : cases) {
        answer(s, QString::fromLatin1(c.typed));
        if (!c.right) {
            // The expected total grows by one with each wrong row, so an answer that was skipped
            // or counted twice shows up at its own row.
            EXPECT_EQ(t.state().errorCount, ++wrong) << c.typed;
            EXPECT_EQ(s.Text2().text(), QString::fromLatin1(c.typed)) << "the typed text stays";
            EXPECT_TRUE(s.ComandoIconaNo().isVisible());
        }
    }
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_FALSE(s.Text2().isEnabled());
    EXPECT_EQ(s.Text2().text(), QStringLiteral("05"));
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().hasFocus());

    // The next task is drawn during the click, background first and then the number, so both are
    // queued before it.
    t.random.drawValue(3, 18, 1);
    t.random.drawValue(3, 6, 2);
    click(s.BottoneAvanti());
    EXPECT_EQ(t.state().currentAnswer, 3);
    EXPECT_TRUE(s.Text2().isEnabled());
    EXPECT_EQ(s.Text2().text(), QString());
    EXPECT_TRUE(s.Text2().hasFocus());
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    EXPECT_TRUE(s.ComandoIconaSi().isVisible()) << "the last verdict stays until the next answer";
}

TEST_F(NeighboursTest, ABlankBeforeTheNumberDoesNotMatterAndTheInstructionTakesNoTyping) {
    auto& s = open(ScreenId::Form08, {{5, 8, 1}});
    // The text is set directly, blank included, so this checks how the answer is read and not how
    // keys are handled.
    s.Text2().setText(QStringLiteral(" 5"));
    test::pressEnter(s.Text2());
    EXPECT_EQ(t.state().correctCount, 1);
    test::typeText(s.Text1(), QStringLiteral("xy7"));
    EXPECT_EQ(s.Text1().text(), QStringLiteral("Trova il numero che precede"));
}

TEST_F(NeighboursTest, TheGuidedPathCompletesOnAvanti) {
    t.guideNextExercise(1);
    auto& s = open(ScreenId::Form09, {{0, 3, 0}, {4, 6, 2}});
    answer(s, QStringLiteral("4"));
    test::settle();
    // The right answer alone leaves the screen in place. The step to the next screen comes with
    // BottoneAvanti.
    EXPECT_EQ(t.current(), &s);
    click(s.BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito09.kvr")).isEmpty());
}

}  // namespace
}  // namespace contalino
