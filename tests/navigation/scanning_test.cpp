// Switch scanning: the frame goes through a screen's controls in reading order, by itself at the
// child's pace (one switch) or at each press of the other switch (two); the switch chooses what
// was framed when it went down; a held switch is one press; a card is chosen, then its place; a
// typed answer comes from a row of digits; a message box is scanned too.
#include "core/catalogue.h"
#include "core/feedback.h"
#include "exercises/ordinals/ordinalwordsscreen.h"
#include "exercises/voice/voicescreen.h"
#include "exercises/words/wordsscreen.h"
#include "navigation/scanning.h"
#include "platform/units.h"
#include "core/language.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace contalino {
namespace {

class ScanningTest : public ::testing::Test {
public:
    void press(int key, bool autoRepeat = false) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : t.current();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"), autoRepeat);
        QCoreApplication::sendEvent(target, &down);
        if (autoRepeat) return;
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(), false);
        QCoreApplication::sendEvent(target, &up);
    }
    // A voice exercise on the path, the number 4 asked.
    VoiceScreen& voiceExercise(Aids::Scan scan) {
        t.app->aids.scan = scan;
        t.app->aids.stepSeconds = 0.5;
        t.random.drawValue(12, 18, 1);
        t.random.drawValue(4, 9, 1);
        t.guideNextExercise(5);
        t.show(ScreenId::Form00);
        t.current()->activateWindow();
        test::settle();
        return t.screen<VoiceScreen>();
    }
    test::TestApp t;
};

// A caption as the frame names it: without its access key's '&'.
QString plainCaption(QString c) { return c.remove(QLatin1Char('&')).simplified(); }

// The navigator's scanner, as the screen sees it: the frame is a child of the screen's window.
QWidget* frameOf(QWidget* window) {
    QWidget* frame = window->findChild<QWidget*>(QString::fromLatin1(Scanner::kFrameName));
    return frame && frame->isVisible() ? frame : nullptr;
}

TEST_F(ScanningTest, TwoSwitchesOneMovesInReadingOrderTheOtherChooses) {
    auto& s = voiceExercise(Aids::Scan::TwoSwitches);
    // The frame starts on the first control in reading order: the digit 1.
    QWidget* frame = frameOf(&s);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->geometry().contains(QRect(s.Bottone(1).widget().mapTo(&s, QPoint(0, 0)), s.Bottone(1).widget().size())));
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    press(Qt::Key_Space);  // on the 4
    EXPECT_TRUE(frame->geometry().contains(QRect(s.Bottone(4).widget().mapTo(&s, QPoint(0, 0)), s.Bottone(4).widget().size())));
    t.random.drawValue(2, 4, 1);  // which cheer
    press(Qt::Key_Return);
    EXPECT_EQ(t.state().correctCount, 1) << "the 4 was pressed";
    EXPECT_EQ(t.state().errorCount, 0);
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
}

TEST_F(ScanningTest, OneSwitchTheFrameMovesByItselfAndAHeldSwitchChoosesOnce) {
    auto& s = voiceExercise(Aids::Scan::OneSwitch);
    QWidget* frame = frameOf(&s);
    ASSERT_NE(frame, nullptr);
    const QRect first = frame->geometry();
    QTest::qWait(650);  // one step of 0.5 s
    EXPECT_NE(frame->geometry(), first) << "the frame moved by itself";
    EXPECT_TRUE(frame->geometry().contains(QRect(s.Bottone(2).widget().mapTo(&s, QPoint(0, 0)), s.Bottone(2).widget().size())));
    // The switch held down: its repeats choose nothing more.
    press(Qt::Key_Space, false);
    EXPECT_EQ(t.state().errorCount, 1) << "the 2 was chosen: wrong";
    for (int i = 0; i < 5; ++i) press(Qt::Key_Space, true);
    EXPECT_EQ(t.state().errorCount, 1) << "a held switch is one press";
    EXPECT_EQ(t.state().correctCount, 0);
}

TEST_F(ScanningTest, TheFrameIsThickAndStandsOutOnEveryBackground) {
    EXPECT_GE(Scanner::frameWidth(), 4);
    const QColor black(Qt::black), yellow(0xFF, 0xE0, 0x00);
    for (Colour bg : kBackgroundColours)
        EXPECT_GE(std::max(contrastRatio(black, toQColor(bg)), contrastRatio(yellow, toQColor(bg))), 3.0) << std::hex << bg;
    for (Colour bg : {Colour(0xFFFFFF), Colour(0xE0E0E0), Colour(0x000000), Colour(0x0000FF), Colour(0x00C000), Colour(0xFF0000)})
        EXPECT_GE(std::max(contrastRatio(black, toQColor(bg)), contrastRatio(yellow, toQColor(bg))), 3.0) << std::hex << bg;
}

TEST_F(ScanningTest, EveryExerciseOpensWithTheFrameOnSomethingToChoose) {
    t.app->aids.scan = Aids::Scan::TwoSwitches;
    for (const Exercise& e : catalogue::all()) {
        t.guideNextExercise(3);
        t.show(e.screen());
        Screen* s = t.current();
        ASSERT_NE(s, nullptr);
        QWidget* frame = frameOf(s);
        ASSERT_NE(frame, nullptr) << screenName(e.screen()).toStdString();
        // Framing something a child can use: an enabled control of the screen.
        bool onAControl = false;
        for (const auto& c : s->controls())
            onAControl = onAControl || (c->widget().isVisible() && c->widget().isEnabled() &&
                                        frame->geometry().contains(QRect(c->widget().mapTo(s, QPoint(0, 0)), c->widget().size())));
        EXPECT_TRUE(onAControl) << screenName(e.screen()).toStdString();
    }
}

TEST_F(ScanningTest, AScanningPcScansTheMenuAndFreePractice) {
    t.app->pcAids.scan = Aids::Scan::TwoSwitches;
    t.show(ScreenId::FormMenu);
    Screen* menu = t.current();
    ASSERT_NE(frameOf(menu), nullptr) << "the menu, before any child is known";
    // "Esercitati" is second in reading order: one Space, then Enter.
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    test::settle();
    ASSERT_EQ(t.navigator->currentId(), ScreenId::FormMenuEsercizi0);
    EXPECT_NE(frameOf(t.current()), nullptr) << "the catalogue page is scanned too";
}

TEST_F(ScanningTest, OffTheProgramIsAsBefore) {
    auto& s = voiceExercise(Aids::Scan::Off);
    EXPECT_EQ(frameOf(&s), nullptr);
    s.Bottone(1).setFocus();
    press(Qt::Key_Space);
    EXPECT_EQ(t.state().errorCount, 1) << "Space presses the focused button, as a keyboard does";
}

// Two switches: Space until the frame is on `target`, then Enter.
bool moveAndChoose(ScanningTest& test, QWidget* window, QWidget* target) {
    for (int i = 0; i < 120; ++i) {
        QWidget* frame = window->findChild<QWidget*>(QString::fromLatin1(Scanner::kFrameName));
        if (frame && frame->isVisible() && frame->geometry().contains(QRect(target->mapTo(window, QPoint(0, 0)), target->size()))) {
            test.press(Qt::Key_Return);
            return true;
        }
        test.press(Qt::Key_Space);
    }
    return false;
}

// Every command a child can reach with the mouse is reached with the switches: the menu bar's
// after the screen's controls. "Esci" leaves the exercise.
TEST_F(ScanningTest, TheMenuBarsCommandsAreScannedAfterTheControls) {
    auto& s = voiceExercise(Aids::Scan::TwoSwitches);
    const Scanner& scanner = t.navigator->scanner();
    QStringList cycle;
    for (int i = 0; i < 40 && !cycle.contains(scanner.highlighted()); ++i) {
        cycle << scanner.highlighted();
        press(Qt::Key_Space);
    }
    // The controls first, then the commands in the bar's order.
    ASSERT_GE(cycle.size(), 3);
    EXPECT_EQ(cycle.mid(cycle.size() - 3), (QStringList{plainCaption(s.menu(QStringLiteral("MenuAzzera"))->caption()),
                                                        plainCaption(s.menu(QStringLiteral("MenuInformazioni"))->caption()),
                                                        plainCaption(s.mnuEsci().caption())}))
        << cycle.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cycle.first(), QStringLiteral("1"));
    while (scanner.highlighted() != plainCaption(s.mnuEsci().caption())) press(Qt::Key_Space);
    t.dialogs.answers = {BoxAnswer::Yes};
    press(Qt::Key_Return);
    test::settle();
    ASSERT_FALSE(t.dialogs.boxes.empty());
    EXPECT_EQ(t.dialogs.boxes.back().text, QStringLiteral("Vuoi tornare al menù?"));
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormMenuEsercizi0) << "out of the exercise";
}

TEST_F(ScanningTest, ADragIsTwoChoicesTheCardThenItsPlace) {
    t.app->aids.scan = Aids::Scan::TwoSwitches;
    t.random.drawValue(12, 18, 1);
    for (int k = 0; k < 9; ++k) t.random.drawValue(k, 9, 0);
    t.guideNextExercise(9);
    t.show(ScreenId::Form46);
    auto& s = t.screen<OrdinalWordsScreen>();
    t.random.drawValue(9, 18, 1);
    t.random.drawValue(1, 4, 1);
    ASSERT_TRUE(moveAndChoose(*this, &s, &s.Label3(2).widget())) << "the word TERZO";
    ASSERT_TRUE(moveAndChoose(*this, &s, &s.Label4(2).widget())) << "its place";
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(s.Label4(2).caption(), QStringLiteral("TERZO"));
}

TEST_F(ScanningTest, ATypedAnswerIsChosenFromARowOfDigits) {
    t.app->aids.scan = Aids::Scan::TwoSwitches;
    t.random.drawValue(12, 18, 1);
    t.random.drawValue(7, 9, 1);
    t.guideNextExercise(3);
    t.show(ScreenId::form24);
    auto& s = t.screen<WordsScreen>();
    ASSERT_TRUE(moveAndChoose(*this, &s, &s.Text1().widget()));
    QLabel* seven = nullptr;
    QLabel* enter = nullptr;
    for (QLabel* cell : s.findChildren<QLabel*>()) {
        if (cell->property("scanKey").toString() == QLatin1String("7")) seven = cell;
        if (cell->property("scanKey").toString() == QLatin1String("invio")) enter = cell;
    }
    ASSERT_NE(seven, nullptr) << "the row of digits is open";
    ASSERT_TRUE(moveAndChoose(*this, &s, seven));
    EXPECT_EQ(s.Text1().text(), QStringLiteral("7"));
    t.random.drawValue(1, 4, 1);
    ASSERT_TRUE(moveAndChoose(*this, &s, enter));
    EXPECT_EQ(t.state().correctCount, 1);
}

TEST_F(ScanningTest, AMessageBoxIsScannedAsItOpens) {
    voiceExercise(Aids::Scan::TwoSwitches);
    BoxAnswer answer = BoxAnswer::Ok;
    QTimer::singleShot(200, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QAbstractButton* no = nullptr;
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
            if (b->text().contains(QStringLiteral("No"))) no = b;
        ASSERT_NE(no, nullptr);
        EXPECT_TRUE(moveAndChoose(*this, box, no));
    });
    QtDialogs real;
    language::use(QStringLiteral("it"), test::programFolder());  // Qt's own Italian texts ("Sì", "No")
    answer = real.message(QStringLiteral("Vuoi tornare al menù?"), BoxIcon::Question, BoxButtons::YesNo);
    EXPECT_EQ(answer, BoxAnswer::No);
}

}  // namespace
}  // namespace contalino
