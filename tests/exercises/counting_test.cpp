/*
 * Plays Form10 to Form13 as a user would: scripts the random draws, shows the screen, types a
 * count into Text1, presses Enter and then reads the counters and widgets. The draws are taken in
 * the order the screen asks for them, so the script has to be in place before the step that starts
 * a task, which is show() or a click on BottoneAvanti. Form10 and Form11 fill a grid of pictures,
 * Form12 shows one picture, and Form13 plays sounds on Timer2. The sound tests reuse the same
 * fixture and add a clock that moves in step with the timer.
 */
#include "exercises/counting/countingscreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <cmath>

namespace contalino {
namespace {

using test::click;

class CountingTest : public ::testing::Test {
protected:
    // One grid task: background, picture, count, then the cells drawn.
    void gridTask(int picture, int count, const std::vector<int>& cellDraws, int cells) {
        // The arguments are value, number of possible values and lowest value: 12 out of 18 values
        // starting at 1, so 1 to 18. The order of these calls has to match the order in which the
        // screen draws.
        t.random.drawValue(12, 18, 1);
        t.random.drawValue(picture, 20, 1);
        t.random.drawValue(count, 9, 1);
        // Cells are numbered from 0, so a grid of 9 takes 0 to 8. A cell that is already filled
        // uses up a draw without filling anything, so cellDraws may be longer than count.
        for (int c : cellDraws) t.random.drawValue(c, cells, 0);
    }
    // Script the draws before calling this for a grid screen or Form12, because their first task
    // is made while the screen is shown.
    CountingScreen& open(ScreenId id) {
        t.show(id);
        return t.screen<CountingScreen>();
    }
    void type(CountingScreen& s, const QString& text) { test::typeText(s.Text1(), text); }
    void enter(CountingScreen& s) {
        test::pressEnter(s.Text1());
    }
    test::TestApp t;
};

TEST_F(CountingTest, Form10FillsTheDrawnCellsWithOnePictureAndRedrawsFilledOnes) {
    // Count 3 needs four cell draws here: 4 fills, the repeated 4 is refused, then 0 and 8 fill.
    gridTask(7, 3, {4, 4, 0, 8}, 9);  // the second 4 is drawn again
    auto& s = open(ScreenId::Form10);
    EXPECT_EQ(t.state().currentAnswer, 3);
    EXPECT_EQ(s.Text1().text(), QString());
    int filled = 0;
    for (int i = 0; i < 9; ++i) {
        const bool expected = i == 4 || i == 0 || i == 8;
        EXPECT_EQ(s.Image1(i).tag, expected ? QStringLiteral("pieno") : QString()) << i;
        EXPECT_EQ(s.Image1(i).hasPicture(), expected) << i;
        filled += expected;
    }
    EXPECT_EQ(filled, 3);
    EXPECT_EQ(s.taskPicture(), test::programFolder() + QStringLiteral("/gif/7.gif"));
    // Together with the three filled cells this shows that the refused draw cost exactly one extra
    // value from the script.
    EXPECT_EQ(t.random.exhausted, 0);
}

TEST_F(CountingTest, Form10CountOfNineFillsEveryCell) {
    gridTask(1, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9);
    auto& s = open(ScreenId::Form10);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.Image1(i).tag, QStringLiteral("pieno"));
}

TEST_F(CountingTest, Form11HasSixteenCellsInAFourByFourGrid) {
    gridTask(2, 2, {15, 5}, 16);
    auto& s = open(ScreenId::Form11);
    ASSERT_EQ(s.cellCount(), 16);
    // Cell 15 is the last one, row 3 and column 3 counted from 0, so its position pins down the
    // far corner of the grid.
    EXPECT_EQ(s.Image1(15).left(), 5280);
    EXPECT_EQ(s.Image1(15).top(), 4800);
    EXPECT_EQ(s.Image1(5).tag, QStringLiteral("pieno"));
    EXPECT_EQ(s.Image1(15).tag, QStringLiteral("pieno"));
}

TEST_F(CountingTest, OnlyTheLastCharacterTypedStaysAndEnterJudgesIt) {
    gridTask(3, 4, {0, 1, 2, 3}, 9);
    auto& s = open(ScreenId::Form10);
    // The count is 4, so the 3 alone would be wrong. Were both characters kept, the box would read
    // 34 and Enter would count an error.
    type(s, QStringLiteral("3"));
    type(s, QStringLiteral("4"));
    EXPECT_EQ(s.Text1().text(), QStringLiteral("4"));
    enter(s);
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_FALSE(s.Text1().isEnabled());
    EXPECT_EQ(s.Text1().text(), QStringLiteral("4"));
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().hasFocus());
}

TEST_F(CountingTest, WrongAnswersAndEmptyBoxes) {
    gridTask(3, 2, {0, 1}, 9);
    auto& s = open(ScreenId::Form10);
    enter(s);
    EXPECT_EQ(t.state().errorCount + t.state().correctCount, 0) << "Enter on an empty box counts nothing";
    // The count is 2, so a letter, read as 0, is a wrong answer. The box is not empty, which is
    // why this Enter counts and the one before did not.
    type(s, QStringLiteral("a"));
    enter(s);
    EXPECT_EQ(t.state().errorCount, 1) << "letters read 0";
    enter(s);
    EXPECT_EQ(t.state().errorCount, 2) << "Enter again counts again";
    EXPECT_EQ(s.Text1().text(), QStringLiteral("a"));
    EXPECT_TRUE(s.Text1().isEnabled());
}

// The repeats sent while a key is held must not be judged again, unlike the two separate presses
// in the test above, which count twice.
TEST_F(CountingTest, AHeldEnterIsOneAnswer) {
    gridTask(3, 2, {0, 1}, 9);
    auto& s = open(ScreenId::Form10);
    type(s, QStringLiteral("5"));
    test::holdKey(s.Text1().widget(), Qt::Key_Return, QStringLiteral("\r"), 25);  // about 1.5 s of repeats
    EXPECT_EQ(t.state().errorCount, 1);
    type(s, QStringLiteral("2"));
    test::holdKey(s.Text1().widget(), Qt::Key_Return, QStringLiteral("\r"), 25);
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_TRUE(s.BottoneAvanti().isEnabled()) << "the solved task stays on screen until avanti";
    // A new task would have cleared the box and drawn another count, so the answer 2 and the text
    // "2" show that no repeat moved the screen on.
    EXPECT_EQ(t.state().currentAnswer, 2);
    EXPECT_EQ(s.Text1().text(), QStringLiteral("2"));
}

TEST_F(CountingTest, AvantiMakesANewTaskWithANewPicture) {
    gridTask(3, 1, {0}, 9);
    auto& s = open(ScreenId::Form10);
    type(s, QStringLiteral("1"));
    enter(s);
    // The click below draws the next task at once, so its values are queued first. Cells 7 and 8
    // are chosen to differ from cell 0 of the old task, which proves that the old picture is
    // cleared.
    gridTask(9, 2, {7, 8}, 9);
    click(s.BottoneAvanti());
    EXPECT_EQ(s.taskPicture(), test::programFolder() + QStringLiteral("/gif/9.gif"));
    EXPECT_EQ(s.Image1(0).tag, QString());
    EXPECT_FALSE(s.Image1(0).hasPicture());
    EXPECT_EQ(s.Image1(7).tag, QStringLiteral("pieno"));
    EXPECT_TRUE(s.Text1().isEnabled());
    EXPECT_EQ(s.Text1().text(), QString());
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    EXPECT_TRUE(s.ComandoIconaSi().isVisible()) << "the verdict stays until the next answer";
}

TEST_F(CountingTest, Form12ShowsTheHandsOfTheCount) {
    // Form12 draws the background and the count, with no picture or cell draws in between, so
    // gridTask does not fit here.
    t.random.drawValue(12, 18, 1);
    t.random.drawValue(6, 9, 1);
    auto& s = open(ScreenId::Form12);
    EXPECT_EQ(t.state().currentAnswer, 6);
    EXPECT_TRUE(s.Image1().hasPicture());
    type(s, QStringLiteral("6"));
    enter(s);
    EXPECT_EQ(t.state().correctCount, 1);
}

TEST_F(CountingTest, AMissingPictureLeavesTheCellsEmptyAndTheTaskGoing) {
    // A separate app is used because the folder has to be replaced before the screen is shown. The
    // helpers of the fixture script t, so the draws for this one are written out by hand.
    test::TestApp local;
    local.app->folder = ProgramFolder(local.disk.path());  // no pictures here
    local.random.drawValue(12, 18, 1);
    local.random.drawValue(5, 20, 1);
    local.random.drawValue(2, 9, 1);
    local.random.drawValue(0, 9, 0);
    local.random.drawValue(1, 9, 0);
    local.show(ScreenId::Form10);
    auto& s = local.screen<CountingScreen>();
    // The tag marks a cell as filled even when its picture could not be loaded. Cells 0 and 1 are
    // therefore still taken and the count of 2 can be answered.
    EXPECT_EQ(s.Image1(0).tag, QStringLiteral("pieno"));
    EXPECT_FALSE(s.Image1(0).hasPicture());
    EXPECT_TRUE(local.dialogs.boxes.empty());
    test::typeText(s.Text1(), QStringLiteral("2"));
    test::pressEnter(s.Text1());
    EXPECT_EQ(local.state().correctCount, 1);
}

// ------------------------------------------------------------ Form13, driven by the fake clock

class SoundsTest : public CountingTest {
protected:
    // No draws are scripted here because Form13 makes its task on BottoneAvanti, not when it is
    // shown.
    CountingScreen& openSounds() {
        auto& s = open(ScreenId::Form13);
        return s;
    }
    // Ticks Timer2 every 100 ms of the fake clock for the given time; the time of day restarts
    // at midnight while the running clock goes on.
    void run(CountingScreen& s, double seconds) {
        // Adding 0.5 rounds to the nearest tick, so a product such as 1.4 * 10 that lands just
        // under 14 is not cut to 13.
        for (int n = int(seconds * 10 + 0.5); n > 0; --n) {
            ++ticks;
            // The time is worked out from the total number of ticks, so successive calls carry on
            // from each other and no rounding error builds up. With start 86399, tick 10 gives
            // 86400: dayOffset becomes 86400 and now becomes 0.
            const double running = start + ticks / 10.0;
            t.clock.dayOffset = std::floor(running / 86400.0) * 86400.0;
            t.clock.now = running - t.clock.dayOffset;
            s.Timer2().tick();
        }
    }
    // The run helper sets the clock from this value, so a test that changes it also sets
    // t.clock.now before the screen opens.
    double start = 36000.0;
    int ticks = 0;
    // Counts just the counting sound, so other sounds in the played list, such as those for a
    // verdict, do not disturb the totals.
    int sounds() const {
        int n = 0;
        for (const QString& p : t.sound.played)
            if (p.endsWith(QLatin1String("/suoni/suono.wav"))) ++n;
        return n;
    }
};

TEST_F(SoundsTest, NothingHappensUntilAvanti) {
    auto& s = openSounds();
    EXPECT_FALSE(s.Text1().isEnabled());
    EXPECT_EQ(s.Text1().text(), QString());
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().hasFocus());
    EXPECT_FALSE(s.Command1().isEnabled());
    EXPECT_FALSE(s.Timer2().isEnabled());
    EXPECT_EQ(t.random.exhausted, 0);
    EXPECT_TRUE(t.random.script.empty());
}

TEST_F(SoundsTest, TheSoundsGoOnAcrossMidnight) {
    // One second before midnight: the time of day drops to 0 on tick 10, while the screen is still
    // waiting for its first sound on tick 13.
    start = 86399.0;
    t.clock.now = start;
    auto& s = openSounds();
    t.random.drawValue(3, 9, 1);
    click(s.BottoneAvanti());
    run(s, 5.0);
    EXPECT_EQ(sounds(), 3);
    EXPECT_TRUE(s.Text1().isEnabled());
}

TEST_F(SoundsTest, AWholeSequenceAndAReplay) {
    auto& s = openSounds();
    t.random.drawValue(3, 9, 1);
    click(s.BottoneAvanti());
    EXPECT_EQ(s.remainingSounds(), 3);
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    // The steps bracket the sounds: none after 1.2 s, one by 1.3 s, two by 2.7 s and three by 4.1
    // s.
    run(s, 1.2);
    EXPECT_EQ(sounds(), 0) << "the first sound waits more than 1.2 s";
    run(s, 0.1);
    EXPECT_EQ(sounds(), 1);
    EXPECT_FALSE(s.Text1().isEnabled());
    run(s, 1.4);
    EXPECT_EQ(sounds(), 2);
    t.random.drawValue(9, 18, 1);  // background at the end of the sequence
    run(s, 1.4);
    EXPECT_EQ(sounds(), 3);
    EXPECT_TRUE(s.Text1().isEnabled()) << "the box opens on the tick of the last sound";
    EXPECT_TRUE(s.Command1().isEnabled());
    EXPECT_FALSE(s.Timer2().isEnabled());
    EXPECT_EQ(s.background(), 0x80FF80u);

    // The 2 is typed but not entered, so it is not judged, and the replay has to clear it from the
    // box.
    type(s, QStringLiteral("2"));
    click(s.Command1());  // riascolta: exactly currentAnswer sounds again
    EXPECT_EQ(s.Text1().text(), QString());
    run(s, 5.0);
    EXPECT_EQ(sounds(), 6);
    type(s, QStringLiteral("3"));
    enter(s);
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_FALSE(s.Command1().isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
}

TEST_F(SoundsTest, ACountOfOneOpensTheBoxInTheSameTick) {
    // With one sound the first tick that plays is also the last, so the box must open without
    // waiting for another tick.
    auto& s = openSounds();
    t.random.drawValue(1, 9, 1);
    click(s.BottoneAvanti());
    run(s, 1.3);
    EXPECT_EQ(sounds(), 1);
    EXPECT_TRUE(s.Text1().isEnabled());
}

TEST_F(SoundsTest, ARightAnswerDuringAReplayStopsIt) {
    auto& s = openSounds();
    t.random.drawValue(4, 9, 1);
    click(s.BottoneAvanti());
    // Long enough for all four sounds, so the box is open before the replay starts. It stays
    // usable during the replay, which lets the answer arrive midway.
    run(s, 6.0);
    ASSERT_TRUE(s.Text1().isEnabled());
    click(s.Command1());
    run(s, 1.3);  // one sound of the replay
    type(s, QStringLiteral("4"));
    enter(s);
    // Read after Enter, so the second run shows whether the three sounds left in the replay were
    // dropped.
    const int heard = sounds();
    run(s, 6.0);
    EXPECT_EQ(sounds(), heard) << "no more sounds after the right answer";
    EXPECT_FALSE(s.Text1().isEnabled()) << "the solved task does not reopen";
    EXPECT_FALSE(s.Command1().isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
}

TEST_F(SoundsTest, TheGuidedPathCompletesOnTheRightAnswerItself) {
    t.guideNextExercise(1);
    auto& s = openSounds();
    t.random.drawValue(2, 9, 1);
    click(s.BottoneAvanti());
    // Two sounds are over by 2.7 s, so the box is open when the answer is typed. BottoneAvanti is
    // not pressed again: Enter alone leads to the next screen.
    run(s, 3.0);
    type(s, QStringLiteral("2"));
    enter(s);
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre1);
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito13.kvr")).isEmpty());
}

}  // namespace
}  // namespace contalino
