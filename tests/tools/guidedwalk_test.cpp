// A guided path over all five pages, as a teacher prepares it with contalino-disco and a child
// walks it: every exercise opened from its progress page, solved once, reported and recorded,
// until the last page.
#include "exercises/arithmetic/arithmeticscreen.h"
#include "exercises/comparing/comparenumbers.h"
#include "exercises/comparing/comparequantities.h"
#include "exercises/counting/countingscreen.h"
#include "exercises/fingers/fingersscreen.h"
#include "exercises/makenumber/makenumberscreen.h"
#include "exercises/neighbours/neighboursscreen.h"
#include "exercises/orderdigits/orderdigitsscreen.h"
#include "exercises/ordering/orderquantities.h"
#include "exercises/ordernumbers/ordernumbersscreen.h"
#include "exercises/ordinals/ordinalpicturesscreen.h"
#include "exercises/ordinals/ordinalwordsscreen.h"
#include "exercises/pairs/pairsscreen.h"
#include "exercises/place/placescreen.h"
#include "exercises/towers/towersscreen.h"
#include "exercises/voice/voicescreen.h"
#include "exercises/words/wordsscreen.h"
#include "core/catalogue.h"
#include "core/routines.h"
#include "navigation/startscreens.h"
#include "path/progresspage.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

namespace contalino {
namespace {

using test::click;

int runDisco(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), args);
    p.waitForFinished(-1);
    return p.exitCode();
}

// The box is emptied first because the typed keys would otherwise join whatever text it already
// holds; Enter then hands the answer in.
void typeAndEnter(TextBox& box, const QString& text) {
    box.setText(QString());
    test::typeText(box, text);
    test::pressEnter(box);
}

// Gives one right answer on the exercise shown and presses "avanti" where the run completes there.
void solveOnce(test::TestApp& t, ScreenId id) {
    // The casts below are to references: if the screen shown is not the class the exercise number
    // calls for, dynamic_cast throws std::bad_cast and the test fails there instead of clicking on
    // a wrong object.
    Screen* screen = t.current();
    // A copy taken on entry. It does not follow the state, so a case that starts a new question
    // after this point has to read currentAnswer again.
    const int n = t.state().currentAnswer;
    // The right answer may already have ended the run and changed the screen. The button is
    // pressed only while this exercise is still the current one.
    auto avanti = [&](ExerciseScreen& s) {
        if (t.current() == &s) click(s.BottoneAvanti());
    };
    switch (exerciseNumber(id)) {
    case 0:
    case 1: {
        auto& s = dynamic_cast<VoiceScreen&>(*screen);
        click(s.Bottone(s.spokenNumber()));
        return avanti(s);
    }
    case 2: {
        auto& s = dynamic_cast<VoiceScreen&>(*screen);
        typeAndEnter(s.Text1(), QString::number(s.spokenNumber()));
        return avanti(s);
    }
    case 3:
    case 4: {
        auto& s = dynamic_cast<PlaceScreen&>(*screen);
        // Places count from 0, numbers from 1: for an asked 4 the click goes to place(3).
        return click(s.place(s.askedNumber() - 1));
    }
    case 5: {
        auto& s = dynamic_cast<OrderDigitsScreen&>(*screen);
        for (int i = 0; i < 9; ++i) click(s.Command1(i));
        return avanti(s);
    }
    case 6: case 7: case 8: case 9: {
        auto& s = dynamic_cast<NeighboursScreen&>(*screen);
        typeAndEnter(s.Text2(), QString::number(n));
        return avanti(s);
    }
    case 10: case 11: case 12: {
        auto& s = dynamic_cast<CountingScreen&>(*screen);
        return typeAndEnter(s.Text1(), QString::number(n));
    }
    case 13: {
        auto& s = dynamic_cast<CountingScreen&>(*screen);
        click(s.BottoneAvanti());
        // Time is moved by hand: each turn advances the fake clock by 0.1 and fires the timer
        // once, until the answer box opens. The limit of 200 turns, 20 on the clock, keeps a box
        // that never opens from hanging the test.
        for (int tick = 0; tick < 200 && !s.Text1().isEnabled(); ++tick) {
            t.clock.now += 0.1;
            s.Timer2().tick();
        }
        // Read afresh rather than from n, which was copied before the button above started the
        // question.
        return typeAndEnter(s.Text1(), QString::number(t.state().currentAnswer));
    }
    case 14: case 15: {
        auto& s = dynamic_cast<CompareQuantitiesScreen&>(*screen);
        // Command1 stands for fewer on the left, Command2 for more, Command3 for equal: 3 against
        // 5 presses Command1.
        click(s.leftCount() < s.rightCount() ? s.Command1() : s.leftCount() > s.rightCount() ? s.Command2() : s.Command3());
        return avanti(s);
    }
    case 16: case 17: case 18: {
        auto& s = dynamic_cast<TowersScreen&>(*screen);
        // A target height of 4 clicks labels 0 to 3; nothing counts as the answer until the
        // confirm button is pressed.
        for (int i = 0; i < s.targetHeight(); ++i) click(s.Label5(i));
        return click(s.BottoneConferma());
    }
    case 19: case 20: {
        auto& s = dynamic_cast<OrderQuantitiesScreen&>(*screen);
        for (int i = 0; i < 5; ++i) {
            test::drag(s.Image1(i), s.Image2(i));
            const QString digit = QString::number(s.quantity(i));
            // Qt's digit key codes follow one another from Key_0, so a quantity of 7 gives Key_7.
            // This holds for a single digit only, 0 to 9.
            test::pressKey(s.Text1(i), Qt::Key(Qt::Key_0 + digit.toInt()), digit);
            test::releaseKey(s.Text1(i), Qt::Key(Qt::Key_0 + digit.toInt()));
        }
        return avanti(s);
    }
    case 21: {
        auto& s = dynamic_cast<CompareNumbersScreen&>(*screen);
        click(s.Comando(s.answerIndex()));
        return avanti(s);
    }
    case 22: case 23: {
        auto& s = dynamic_cast<OrderNumbersScreen&>(*screen);
        // Holds button indices, not numbers, since the buttons are clicked by index. With 7, 2, 5
        // on the buttons and an ascending task, the sort leaves 1, 2, 0.
        std::vector<int> order(std::size_t(s.taskSize()));
        for (int i = 0; i < s.taskSize(); ++i) order[std::size_t(i)] = i;
        std::sort(order.begin(), order.end(), [&](int a, int b) { return s.ascending() ? s.number(a) < s.number(b) : s.number(a) > s.number(b); });
        for (int i : order) click(s.ComandoNumero(i));
        return avanti(s);
    }
    case 24: case 25: {
        auto& s = dynamic_cast<WordsScreen&>(*screen);
        typeAndEnter(s.Text1(), id == ScreenId::form24 ? QString::number(n) : NumeroInLettere(t.state(), n));
        return avanti(s);
    }
    case 26: case 27: {
        auto& s = dynamic_cast<FingersScreen&>(*screen);
        // Form26 needs two presses that add up to n, the first at most 5: 7 becomes 5 and 2, and 3
        // becomes 3 and 0. In the other exercise fingerTotal() is already given and only the rest
        // is pressed.
        const int left = id == ScreenId::Form26 ? std::min(n, 5) : s.fingerTotal();
        if (id == ScreenId::Form26) click(s.Command1(left));
        return click(s.Command1(n - left));
    }
    case 28: case 29: case 36: case 37: {
        auto& s = dynamic_cast<PairsScreen&>(*screen);
        // One compartment: its first card (given, or any card), then the partner that makes n.
        if (s.slot(0).tag == QLatin1String("Vuota"))
            for (int i = 0; i < 6; ++i)
                if (s.card(i).isVisible() && s.card(i).isEnabled()) {
                    test::drag(s.card(i), s.slot(0));
                    break;
                }
        // Read after the drag above, so it works for a given card and for one just placed: with n
        // = 10 and a 4 in the slot, the partner must carry 6. The search stops at the first usable
        // match, as a second drag would be one too many.
        const int want = n - s.slot(0).tag.toInt();
        for (int i = 0; i < 6; ++i)
            if (s.card(i).isVisible() && s.card(i).isEnabled() && s.card(i).tag.toInt() == want) return test::drag(s.card(i), s.slot(1));
        return;
    }
    case 30: case 31: case 32: case 33: case 34: case 35: {
        auto& s = dynamic_cast<MakeNumberScreen&>(*screen);
        // The missing addend: for a total of 9 with 4 shown, button 5.
        click(s.Bottone(s.total() - s.shownAddend()));
        return avanti(s);
    }
    case 38: case 39: case 40: case 41: case 42: case 43: case 44: {
        auto& s = dynamic_cast<ArithmeticScreen&>(*screen);
        typeAndEnter(s.Text1(), QString::number(s.expectedAnswer()));
        return avanti(s);
    }
    case 45: {
        auto& s = dynamic_cast<OrdinalPicturesScreen&>(*screen);
        // Pictures are indexed from 0, so the third one is Image1(2). Exercise 47, on the same
        // screen class, passes n itself to Command1.
        click(s.Image1(n - 1));
        return avanti(s);
    }
    case 46: {
        auto& s = dynamic_cast<OrdinalWordsScreen&>(*screen);
        for (int i = 0; i < 9; ++i) test::drag(s.Label3(i), s.Label4(i));
        return avanti(s);
    }
    case 47: {
        auto& s = dynamic_cast<OrdinalPicturesScreen&>(*screen);
        click(s.Command1(n));
        return avanti(s);
    }
    // Reached by an exercise number that has no case here. FAIL leaves only this function; the
    // caller carries on to its own checks.
    default: FAIL() << "no way to solve " << screenName(id).toStdString();
    }
}

TEST(GuidedWalk, AllFivePagesFromADiskTheTeacherPrepared) {
    test::TestApp t;
    const QString folder = t.disk.path();
    ASSERT_EQ(runDisco({QStringLiteral("crea"), folder, QStringLiteral("Giulia")}), 0);
    for (const Exercise& e : catalogue::all())
        ASSERT_EQ(runDisco({QStringLiteral("imposta"), folder, QString::number(e.page), QString::number(e.index), QStringLiteral("1"),
                            QStringLiteral("100")}),
                  0);
    t.dialogs.answers.clear();
    t.show(ScreenId::FormMenu);
    click(t.screen<FormMenu>().Command9());
    test::settle();
    ASSERT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    for (int page = 1; page <= kPageCount; ++page) {
        for (int i = 0; i < catalogue::exercisesOnPage(page); ++i) {
            const ScreenId id = catalogue::exercise(page, i).screen();
            SCOPED_TRACE(screenName(id).toStdString());
            ASSERT_EQ(t.navigator->currentId(), progressPage(page));
            EXPECT_FALSE(t.screen<ProgressPage>().BottoneAvanti() && t.screen<ProgressPage>().BottoneAvanti()->isEnabled())
                << "the next page waits for every exercise";
            click(t.screen<ProgressPage>().Command1(i));
            test::settle();
            ASSERT_EQ(t.dialogs.boxes.back().text, QStringLiteral("Devi eseguire 1 esercizio."));
            ASSERT_EQ(t.navigator->currentId(), id);
            solveOnce(t, id);
            test::settle();
            ASSERT_EQ(t.navigator->currentId(), progressPage(page)) << "completed and back on its page";
            const auto record = disk::readLastResult(*t.drive, disk::fileKey(page - 1, i));
            ASSERT_TRUE(record.has_value());
            EXPECT_GE(record->correct, 1);
            auto& p = t.screen<ProgressPage>();
            EXPECT_EQ(p.Shape2(i).width(), p.Shape1(i).width()) << "a full bar";
            EXPECT_FALSE(p.Command1(i).isEnabled()) << "done";
        }
        auto& p = t.screen<ProgressPage>();
        if (page < kPageCount) {
            ASSERT_TRUE(p.BottoneAvanti()->isEnabled());
            click(*p.BottoneAvanti());
            test::settle();
        }
    }
    int reports = 0;
    for (const auto& b : t.dialogs.boxes) reports += b.text.startsWith(QStringLiteral("Hai terminato questo esercizio, Giulia."));
    EXPECT_EQ(reports, kExerciseCount);
}

}  // namespace
}  // namespace contalino
