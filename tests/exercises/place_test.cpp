/*
 * Drives Form03 and Form04, where the player finds the place of an asked number from 1 to 9. A
 * series has four tasks, and avanti starts the next. The first number is drawn when the screen is
 * shown; after that, a right click takes a cheer and then the next number, so tests queue draws in
 * that alternation. The place for number n has index n - 1. The tests for both screens run once
 * per screen, and those for the children's pictures or the focus stand alone.
 */
#include "exercises/place/placescreen.h"
#include "platform/pictures.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <set>

namespace contalino {
namespace {

using test::click;

class PlaceTest : public ::testing::Test {
protected:
    // The numbers drawn, in order (a number whose place is filled is drawn again).
    void draws(const std::vector<int>& numbers) {
        // A number whose place is already filled has to be followed by another one, since the
        // screen draws again until it finds an empty place.
        for (int n : numbers) t.random.drawValue(n, 9, 1);
    }
    // A right answer first plays one of the four cheers (one draw), then asks the next number.
    void cheer() { t.random.drawValue(1, 4, 1); }
    // Takes the first number from the script, so at least one draw has to be queued before.
    PlaceScreen& open(ScreenId id) {
        t.show(id);
        return t.screen<PlaceScreen>();
    }
    // The picture as the screen loads it (the picture cache hands out the same pixmap).
    QPixmap loadedChild(int file) const { return loadPicture(test::programFolder() + QStringLiteral("/gif/bimbi/%1.gif").arg(file)); }
    // A place counts as filled when its caption is not empty, so it shows the number it received.
    int filledPlaces(const PlaceScreen& s) const {
        int filled = 0;
        for (int i = 0; i < 9; ++i) filled += !s.placeCaption(i).isEmpty();
        return filled;
    }
    test::TestApp t;
};

class BothScreens : public PlaceTest, public ::testing::WithParamInterface<ScreenId> {};

TEST_P(BothScreens, ASeriesAsksFourDistinctNumbersAndEnds) {
    draws({5});
    cheer();
    draws({5, 2});  // 5 again: its place is filled, so it is drawn again
    cheer();
    draws({9});
    cheer();
    // The 2 was placed in the second task, so it is skipped and 1 becomes the fourth number. The
    // cheer after it is the last draw, because no fifth number is asked.
    draws({2, 1});
    cheer();
    auto& s = open(GetParam());
    EXPECT_EQ(s.taskInSeries(), 1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.placeCaption(i), QString()) << i;
    const int asked[] = {5, 2, 9, 1};
    for (int task = 0; task < 4; ++task) {
        // Stops the test on a mismatch, since the click below would otherwise be judged against a
        // different number.
        ASSERT_EQ(s.askedNumber(), asked[task]) << task;
        if (GetParam() == ScreenId::Form04) EXPECT_EQ(s.Label4().caption(), QString::number(asked[task]));
        click(s.place(asked[task] - 1));
        EXPECT_EQ(s.placeCaption(asked[task] - 1), QString::number(asked[task]));
    }
    EXPECT_EQ(t.state().correctCount, 4);
    // The counter runs one past the last task; 5 marks a finished series.
    EXPECT_EQ(s.taskInSeries(), 5);
    EXPECT_EQ(filledPlaces(s), 4);
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    EXPECT_TRUE(t.random.script.empty());
    EXPECT_EQ(t.random.exhausted, 0);

    // The places take no answers until "avanti" starts the next series.
    click(s.place(2));
    EXPECT_EQ(t.state().errorCount + t.state().correctCount, 4);
    // No cheer is queued, because starting a series takes only its first number.
    draws({3});
    click(s.BottoneAvanti());
    EXPECT_EQ(s.taskInSeries(), 1);
    EXPECT_EQ(s.askedNumber(), 3);
    EXPECT_EQ(filledPlaces(s), 0);
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    EXPECT_TRUE(s.place(0).isEnabled());
}

TEST_P(BothScreens, AClickOnAFilledOrWrongPlaceCountsWrongAndKeepsTheTask) {
    draws({4});
    cheer();
    draws({7});
    auto& s = open(GetParam());
    click(s.place(3));  // 4: right
    ASSERT_EQ(s.askedNumber(), 7);
    // Place 3 holds the 4 by now. Clicking it is an error like any other wrong place and must not
    // overwrite its caption.
    click(s.place(3));  // the filled place
    click(s.place(0));
    EXPECT_EQ(t.state().errorCount, 2);
    EXPECT_EQ(test::caption(s.EtichettaErrati()), QStringLiteral(" 2"));
    EXPECT_EQ(s.askedNumber(), 7);
    EXPECT_TRUE(s.ComandoIconaNo().isVisible());
    EXPECT_FALSE(s.ComandoIconaSi().isVisible());
    if (GetParam() == ScreenId::Form03) EXPECT_TRUE(s.Image1().hasPicture());
    EXPECT_EQ(s.Label4().caption(), QStringLiteral("7"));
    EXPECT_EQ(s.placeCaption(3), QStringLiteral("4"));
}

TEST_P(BothScreens, AzzeraInTheMiddleOfASeriesKeepsTheSeries) {
    draws({4});
    cheer();
    draws({7});
    auto& s = open(GetParam());
    click(s.place(3));
    // Here the timer does restart: the start time has to become exactly this value.
    t.clock.now = 40000;
    s.MenuAzzera().trigger();
    EXPECT_EQ(t.state().correctCount, 0);
    // After a reset the caption is a bare "0", without the leading blank that the error label
    // shows once it has counted.
    EXPECT_EQ(test::caption(s.EtichettaEsatti()), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(t.state().startTime, 40000);
    EXPECT_EQ(s.askedNumber(), 7);
    EXPECT_EQ(s.taskInSeries(), 2);
    EXPECT_EQ(s.placeCaption(3), QStringLiteral("4"));
}

TEST_P(BothScreens, TheGuidedPathCompletesInTheMiddleOfASeries) {
    t.guideNextExercise(2);
    draws({4});
    cheer();
    draws({7});
    auto& s = open(GetParam());
    click(s.place(3));
    EXPECT_EQ(t.current(), &s);
    // The second of four tasks, so the guided path does not wait for the series to end or for
    // avanti.
    click(s.place(6));  // the second right answer reaches the required count
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito0%1.kvr").arg(exerciseNumber(GetParam()))).isEmpty());
}

// A screen reader hears whether a place is filled: its name, then the number it holds.
TEST_P(BothScreens, APlaceTellsAScreenReaderWhatItHolds) {
    draws({5});
    cheer();
    draws({2});
    auto& s = open(GetParam());
    auto spoken = [&](int i) {
        // A missing interface yields an empty string, so the comparison fails with a readable
        // message instead of a crash.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&s.place(i).widget());
        return a ? a->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(spoken(4), QStringLiteral("posto del 5"));
    click(s.place(4));
    EXPECT_EQ(spoken(4), QStringLiteral("posto del 5: 5"));
    EXPECT_EQ(spoken(1), QStringLiteral("posto del 2"));
}

// The generator names each case after its screen. GoogleTest accepts only letters, digits and
// underscores in such names, and they must differ from each other.
INSTANTIATE_TEST_SUITE_P(Form03AndForm04, BothScreens, ::testing::Values(ScreenId::Form03, ScreenId::Form04),
                         [](const auto& info) { return screenName(info.param).toStdString(); });

TEST_F(PlaceTest, Form03MovesEachChildIntoTheSlotAboveItsPlace) {
    for (int n : {5, 2, 9, 1}) {
        draws({n});
        cheer();
    }
    auto& s = open(ScreenId::Form03);
    const int asked[] = {5, 2, 9, 1};
    for (int task = 0; task < 4; ++task) {
        // The tasks show 3.gif to 6.gif in turn, whatever number is asked.
        const QPixmap shown = loadedChild(task + 3);
        EXPECT_EQ(s.Image1().picture().cacheKey(), shown.cacheKey()) << "task " << task + 1 << " shows " << task + 3 << ".gif";
        EXPECT_EQ(s.Label4().caption(), QString::number(asked[task]));
        click(s.place(asked[task] - 1));
        EXPECT_EQ(t.state().correctCount, task + 1);
        // The child goes to the slot of the asked number, not of the task: the second child,
        // 4.gif, ends up in slot 1 for number 2.
        EXPECT_EQ(s.Image2(asked[task] - 1).picture().cacheKey(), shown.cacheKey()) << "task " << task + 1;
    }
    EXPECT_FALSE(s.Image1().hasPicture()) << "the last child left for its slot";
    EXPECT_EQ(s.Label4().caption(), QString()) << "with its tag";
    // Number 1 came fourth, so slot 0 holds the fourth child, 6.gif.
    EXPECT_EQ(s.Image2(0).picture().cacheKey(), loadedChild(6).cacheKey());
}

TEST_F(PlaceTest, Form04EndsASeriesWithDisabledPlacesAndTheFocusOnAvanti) {
    for (int n : {5, 2, 9, 1}) {
        draws({n});
        cheer();
    }
    auto& s = open(ScreenId::Form04);
    EXPECT_TRUE(s.Text1().hasFocus());
    // The instruction box takes the focus but no text, so typing must leave it unchanged.
    test::typeText(s.Text1(), QStringLiteral("ab"));
    EXPECT_EQ(s.Text1().text(), QStringLiteral("Trova il posto del numero"));
    for (int n : {5, 2, 9, 1}) click(s.place(n - 1));
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(s.place(i).isEnabled()) << i;
    // Form04 keeps its last number on screen, whereas Form03 clears the tag when the last child
    // leaves.
    EXPECT_EQ(s.Label4().caption(), QStringLiteral("1")) << "the last number stays shown";
    EXPECT_TRUE(s.BottoneAvanti().hasFocus());
}

TEST_F(PlaceTest, AMissingChildPictureLeavesTheTagOnAnEmptyFrame) {
    test::TestApp local;
    // The temporary disk stands in for the program folder, so the child pictures are not found;
    // this has to be set before the screen loads them.
    local.app->folder = ProgramFolder(local.disk.path());
    local.random.drawValue(6, 9, 1);
    local.show(ScreenId::Form03);
    auto& s = local.screen<PlaceScreen>();
    EXPECT_FALSE(s.Image1().hasPicture());
    EXPECT_EQ(s.Label4().caption(), QStringLiteral("6"));
    // The answer depends on the number and not on the picture, so the click is still right and no
    // message box may appear.
    click(s.place(5));
    EXPECT_EQ(local.state().correctCount, 1);
    EXPECT_TRUE(local.dialogs.boxes.empty());
}

}  // namespace
}  // namespace contalino

