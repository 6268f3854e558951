/*
 * Tests the two screens that link numbers and words: form24 shows the word and wants digits,
 * form25 shows the digits and wants the word. Draws are queued first, the screen is opened, and
 * answers are typed key by key and judged on Enter. The right answer closes the box, and
 * BottoneAvanti then draws the next task.
 */
#include "exercises/words/wordsscreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

class WordsTest : public ::testing::Test {
protected:
    WordsScreen& open(ScreenId id, std::initializer_list<int> numbers) {
        t.random.drawValue(12, 18, 1);
        // form24 draws from 1 to 9, form25 from 0 to 9. More than one number can be queued, for
        // tasks that draw again.
        for (int n : numbers) t.random.drawValue(n, id == ScreenId::form24 ? 9 : 10, id == ScreenId::form24 ? 1 : 0);
        t.show(id);
        return t.screen<WordsScreen>();
    }
    void answer(WordsScreen& s, const QString& text) {
        // Emptied first, because a wrong answer stays in the box and the new text would be added
        // to it.
        s.Text1().setText(QString());
        test::typeText(s.Text1(), text);
        test::pressEnter(s.Text1());
    }
    test::TestApp t;
};

TEST_F(WordsTest, Form24ReadsOnlyTheDigitsOfTheAnswer) {
    auto& s = open(ScreenId::form24, {7});
    EXPECT_EQ(s.EtichettaNumero().caption(), QStringLiteral("SETTE"));
    EXPECT_TRUE(s.Text1().hasFocus());
    test::pressEnter(s.Text1());
    EXPECT_EQ(t.state().errorCount + t.state().correctCount, 0) << "Enter in an empty box";
    test::typeText(s.Text1(), QStringLiteral("7"));
    EXPECT_EQ(t.state().correctCount, 0) << "only Enter judges";
    const struct {
        const char* typed;
        // Digits are read as a number, so "07" and "7 gatti" both give 7, but "17" is 17 and
        // "sette" has no digits.
        bool right;
    } cases[] = {{"sette", false}, {"17", false}, {"7 gatti", true}, {"07", true}, {"7", true}};
    for (const auto& c : cases) {
        test::TestApp& app = t;
        const int before = app.state().correctCount;
        // A right answer disables the box, so it is opened again here for the next case.
        s.Text1().setEnabled(true);
        answer(s, QString::fromLatin1(c.typed));
        EXPECT_EQ(app.state().correctCount - before, c.right ? 1 : 0) << c.typed;
        if (!c.right) EXPECT_EQ(s.Text1().text(), QString::fromLatin1(c.typed)) << "the text stays for correction";
    }
    EXPECT_FALSE(s.Text1().isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
}

TEST_F(WordsTest, Form25ShowsCapitalsAndWantsTheWordWithoutOuterBlanks) {
    auto& s = open(ScreenId::form25, {4});
    EXPECT_EQ(s.EtichettaNumero().caption(), QStringLiteral(" 4"));
    EXPECT_EQ(s.Label3().caption(), QStringLiteral("Scrivi il numero in lettere"));
    test::typeText(s.Text1(), QStringLiteral("quat"));
    EXPECT_EQ(s.Text1().text(), QStringLiteral("QUAT")) << "small letters appear as capitals";
    const struct {
        const char* typed;
        // Outer blanks are ignored, but a blank inside the word, an accent or a missing letter
        // makes it wrong.
        bool right;
    } cases[] = {{"QUAT TRO", false}, {"QUATTRÒ", false}, {"QUATRO", false}, {"  quattro  ", true}};
    int wrong = 0;
    for (const auto& c : cases) {
        answer(s, QString::fromUtf8(c.typed));
        if (c.right)
            EXPECT_EQ(t.state().correctCount, 1) << c.typed;
        else
            EXPECT_EQ(t.state().errorCount, ++wrong) << c.typed;
    }
    // The blanks are skipped only for judging; the box keeps them.
    EXPECT_EQ(s.Text1().text(), QStringLiteral("  QUATTRO  "));
}

TEST_F(WordsTest, Form25AsksZeroAsZEROAndNeverTheSameNumberTwice) {
    auto& s = open(ScreenId::form25, {0});
    EXPECT_EQ(s.EtichettaNumero().caption(), QStringLiteral(" 0"));
    answer(s, QStringLiteral("zero"));
    EXPECT_EQ(t.state().correctCount, 1);
    t.random.drawValue(3, 18, 1);
    t.random.drawValue(0, 10, 0);  // the same number: drawn again
    t.random.drawValue(8, 10, 0);
    click(s.BottoneAvanti());
    EXPECT_EQ(t.state().currentAnswer, 8);
    EXPECT_TRUE(s.Text1().isEnabled());
    EXPECT_EQ(s.Text1().text(), QString());
    // An empty script proves that the repeated 0 was drawn and rejected, and that 8 was drawn
    // after it.
    EXPECT_TRUE(t.random.script.empty());
}

TEST_F(WordsTest, TheGuidedPathCompletesOnAvanti) {
    t.guideNextExercise(1);
    auto& s = open(ScreenId::form24, {3});
    answer(s, QStringLiteral("3"));
    test::settle();
    // The right answer alone does not complete the path here; settling first gives a pending
    // change of screen the chance to show up.
    EXPECT_EQ(t.current(), &s);
    click(s.BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre2);
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito24.kvr")).isEmpty());
}

}  // namespace
}  // namespace contalino
