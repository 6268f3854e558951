/*
 * Drives the three spoken-number screens with scripted draws, a fake clock and a recording sound
 * player. Form00 and Form01 are answered with nine buttons or the digit keys, Form02 by typing in
 * a box and pressing Enter. A test queues the draws of a task, opens the screen, answers, and
 * checks the counters, the faces, the last sound played and which controls are still enabled.
 * Draws are used up in order, so the queue must match the order in which a screen asks for them:
 * on Form01 the nine shuffle draws, then the background, then the number.
 */
#include "exercises/voice/voicescreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

class VoiceTest : public ::testing::Test {
protected:
    // The draws of one task: the background slot and the spoken number.
    void task(int spoken, int colourSlot = 12) {
        // The background is drawn before the number; swapping these two lines would hand each
        // value to the wrong draw.
        t.random.drawValue(colourSlot, 18, 1);
        t.random.drawValue(spoken, 9, 1);
    }
    // The shuffle of Form01: each draw is a start place, taken or not.
    void shuffle(const std::vector<int>& starts) {
        // The draws serve the slots from left to right, and the value is the button to try first
        // in that slot. If that button is already placed, the next free one is taken, going from 9
        // back to 1.
        for (int k : starts) t.random.drawValue(k, 9, 1);
    }
    VoiceScreen& open(ScreenId id) {
        t.show(id);
        return t.screen<VoiceScreen>();
    }
    QString voice(int n) const { return test::programFolder() + QStringLiteral("/VOCI/%1.wav").arg(n); }
    test::TestApp t;
};

TEST_F(VoiceTest, TheFirstTaskSpeaksItsNumberAndBothFacesShow) {
    task(4, 12);
    auto& s = open(ScreenId::Form00);
    EXPECT_EQ(s.spokenNumber(), 4);
    EXPECT_EQ(s.background(), 0xFFFF00u);
    EXPECT_EQ(t.sound.played.back(), voice(4));
    // Before the first answer both faces are visible; a verdict then hides one of them.
    EXPECT_TRUE(s.ComandoIconaSi().isVisible());
    EXPECT_TRUE(s.ComandoIconaNo().isVisible());
    EXPECT_EQ(test::caption(s.EtichettaEsatti()), QStringLiteral("0"));
    EXPECT_EQ(test::caption(s.EtichettaErrati()), QStringLiteral("0"));
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    EXPECT_EQ(s.MenuAzzera().caption(), QStringLiteral("&Azzera conteggio        "));
}

TEST_F(VoiceTest, AWrongButtonThenTheRightOne) {
    task(4);
    auto& s = open(ScreenId::Form00);
    click(s.Bottone(7));
    EXPECT_EQ(t.state().errorCount, 1);
    // A counted value is shown with a leading blank, while the starting zero has none.
    EXPECT_EQ(test::caption(s.EtichettaErrati()), QStringLiteral(" 1"));
    EXPECT_TRUE(s.ComandoIconaNo().isVisible());
    EXPECT_FALSE(s.ComandoIconaSi().isVisible());
    EXPECT_TRUE(s.Bottone(7).isEnabled()) << "the child may try again";
    EXPECT_EQ(t.sound.played.back(), test::programFolder() + QStringLiteral("/suoni/no.wav"));

    // The drawn value picks the sound file: 2 leads to si2.wav.
    t.random.drawValue(2, 4, 1);  // which cheer
    click(s.Bottone(4));
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(test::caption(s.EtichettaEsatti()), QStringLiteral(" 1"));
    EXPECT_TRUE(s.ComandoIconaSi().isVisible());
    EXPECT_FALSE(s.ComandoIconaNo().isVisible());
    EXPECT_EQ(t.sound.played.back(), test::programFolder() + QStringLiteral("/suoni/si2.wav"));
    EXPECT_EQ(s.Bottone(4).backColour(), 0x0000FFu);
    for (int k = 1; k <= 9; ++k) EXPECT_FALSE(s.Bottone(k).isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().hasFocus());
}

TEST_F(VoiceTest, AvantiMakesTheNextTaskAndPaintsTheRowGrey) {
    task(4);
    auto& s = open(ScreenId::Form00);
    // Taken before any answer, to show that the buttons do not start out grey and that the colour
    // comes with the next task.
    const Colour designFace = s.Bottone(1).backColour();
    EXPECT_NE(designFace, 0xE0E0E0u);
    click(s.Bottone(4));
    // Queued after the right answer, because that answer makes a draw of its own for the cheer,
    // which would otherwise meet the task's draws first.
    task(9, 9);
    click(s.BottoneAvanti());
    EXPECT_EQ(s.spokenNumber(), 9);
    EXPECT_EQ(s.background(), 0x80FF80u);
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(s.Bottone(k).isEnabled());
        EXPECT_EQ(s.Bottone(k).backColour(), 0xE0E0E0u);
    }
}

TEST_F(VoiceTest, DigitKeysPressTheirButtonAndOtherKeysDoNothing) {
    task(5);
    auto& s = open(ScreenId::Form00);
    test::typeOnScreen(s, Qt::Key_0, QStringLiteral("0"));
    test::typeOnScreen(s, Qt::Key_A, QStringLiteral("a"));
    // Neither key has a button, as the row runs from 1 to 9, so not even an error is counted.
    EXPECT_EQ(t.state().errorCount + t.state().correctCount, 0);
    test::typeOnScreen(s, Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(t.state().errorCount, 1);
    test::typeOnScreen(s, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(t.state().correctCount, 1);
    test::typeOnScreen(s, Qt::Key_3, QStringLiteral("3"));  // buttons disabled now
    EXPECT_EQ(t.state().errorCount, 1);
}

TEST_F(VoiceTest, TheShuffleStepsToTheNextFreePlace) {
    // Draws 3,3,3,... place buttons 3,4,5,6,7,8,9,1,2 from left to right.
    shuffle({3, 3, 3, 3, 3, 3, 3, 3, 3});
    task(5);
    auto& s = open(ScreenId::Form01);
    const int order[9] = {3, 4, 5, 6, 7, 8, 9, 1, 2};
    for (int j = 0; j < 9; ++j) {
        // Slots are 1080 apart starting at 120, so slot 1 is at 1200 and slot 8 at 8760.
        EXPECT_EQ(s.Bottone(order[j]).left(), 120 + 1080 * j) << "slot " << j;
        // The tab order follows the places on the screen, not the numbers on the buttons.
        EXPECT_EQ(s.Bottone(order[j]).tabIndex(), j);
    }
    EXPECT_EQ(s.Bottone(3).left(), 120);
    EXPECT_TRUE(s.Bottone(3).hasFocus()) << "the leftmost button takes the focus";
    // The key 5 presses the button captioned 5, wherever it stands.
    test::typeOnScreen(s, Qt::Key_5, QStringLiteral("5"));
    // Were the key matched to the place, 5 would press the fifth button from the left, which is 7,
    // and count an error.
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_EQ(s.Bottone(5).backColour(), 0x0000FFu);
}

TEST_F(VoiceTest, Form01ShufflesAgainOnAvanti) {
    shuffle({1, 1, 1, 1, 1, 1, 1, 1, 1});
    task(2);
    auto& s = open(ScreenId::Form01);
    EXPECT_EQ(s.Bottone(1).left(), 120);
    click(s.Bottone(2));
    // With 9 drawn each time, slot 0 gets button 9, slot 1 wraps round to button 1, and button 8
    // is left for slot 8.
    shuffle({9, 9, 9, 9, 9, 9, 9, 9, 9});
    task(6);
    click(s.BottoneAvanti());
    EXPECT_EQ(s.Bottone(9).left(), 120);
    EXPECT_EQ(s.Bottone(8).left(), 120 + 1080 * 8);
    EXPECT_EQ(s.Bottone(2).backColour(), 0xE0E0E0u);
    EXPECT_EQ(s.spokenNumber(), 6);
}

struct TypedCase {
    const char* typed;
    bool right;
};

class TypedAnswers : public VoiceTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedAnswers, EnterJudgesTheLeadingNumber) {
    task(1);
    auto& s = open(ScreenId::Form02);
    // The expected results below all assume that 1 was spoken, so the test stops here if it was
    // not.
    ASSERT_EQ(s.spokenNumber(), 1);
    test::typeText(s.Text1(), QString::fromUtf8(GetParam().typed));
    test::pressKey(s.Text1(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(t.state().correctCount, GetParam().right ? 1 : 0);
    EXPECT_EQ(t.state().errorCount, GetParam().right ? 0 : 1);
    // Only a right answer closes the box and opens BottoneAvanti; after a wrong one the child can
    // correct the text.
    EXPECT_EQ(s.Text1().isEnabled(), !GetParam().right);
    EXPECT_EQ(s.BottoneAvanti().isEnabled(), GetParam().right);
    EXPECT_EQ(s.Text1().text(), QString::fromUtf8(GetParam().typed)) << "the text stays as typed";
}

// The number at the start of the text decides: "1.0" and "1a" both give 1, "12" gives 12, and "a1"
// does not start with a number.
INSTANTIATE_TEST_SUITE_P(Form02, TypedAnswers,
                         ::testing::Values(TypedCase{"1", true}, TypedCase{"1.0", true}, TypedCase{"1a", true}, TypedCase{"12", false},
                                           TypedCase{"a1", false}, TypedCase{"7", false}));

TEST_F(VoiceTest, EnterOnAnEmptyBoxCountsNothing) {
    task(3);
    auto& s = open(ScreenId::Form02);
    test::pressKey(s.Text1(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(t.state().correctCount + t.state().errorCount, 0);
    EXPECT_TRUE(t.dialogs.boxes.empty());
}

TEST_F(VoiceTest, RiascoltaReplaysTheNumberJustAnswered) {
    task(3);
    auto& s = open(ScreenId::Form02);
    test::typeText(s.Text1(), QStringLiteral("3"));
    test::pressKey(s.Text1(), Qt::Key_Return, QStringLiteral("\r"));
    // The right answer has closed the box, but the number stays 3 until the next task, so it can
    // still be heard again.
    click(s.Command1());
    EXPECT_EQ(t.sound.played.back(), voice(3));
}

TEST_F(VoiceTest, AzzeraResetsTheCountersAndTheClockButNotTheTask) {
    task(3);
    auto& s = open(ScreenId::Form00);
    click(s.Bottone(1));
    click(s.Bottone(3));
    // Moves the clock on, so that the start time checked below can only come from the reset.
    t.clock.now = 40000;
    s.MenuAzzera().trigger();
    EXPECT_EQ(t.state().correctCount, 0);
    EXPECT_EQ(t.state().errorCount, 0);
    EXPECT_EQ(test::caption(s.EtichettaEsatti()), QStringLiteral("0"));
    EXPECT_EQ(test::caption(s.EtichettaErrati()), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(t.state().startTime, 40000);
    EXPECT_EQ(s.spokenNumber(), 3);
    // The task was solved before the reset and stays solved, so the child can still go on.
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
}

TEST_F(VoiceTest, FreePracticeNeverCompletes) {
    // Set before the screen opens, so the whole exercise runs outside the guided path.
    t.state().pathMode = false;
    task(3);
    auto& s = open(ScreenId::Form00);
    click(s.Bottone(3));
    task(4);
    click(s.BottoneAvanti());
    EXPECT_EQ(t.current(), &s);
    EXPECT_TRUE(t.dialogs.boxes.empty());
}

TEST_F(VoiceTest, InformazioniShowsTheCredits) {
    task(3);
    auto& s = open(ScreenId::Form02);
    s.MenuInformazioni().trigger();
    // Must hold before boxes[0] is read, hence ASSERT and not EXPECT.
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_EQ(t.dialogs.boxes[0].icon, BoxIcon::Information);
}

}  // namespace
}  // namespace contalino
