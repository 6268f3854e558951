/*
 * Drives the three tower screens through a fake application, with scripted random draws in place
 * of chance. A test queues the height, shows the screen, clicks blocks of the answer tower from
 * the bottom up and confirms, then reads the counters and the buttons. The draw has to be queued
 * before the step that makes a task, which is opening the screen or clicking BottoneAvanti.
 */
#include "exercises/towers/towersscreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

class TowersTest : public ::testing::Test {
protected:
    TowersScreen& open(ScreenId id, int h) {
        // Queued before show, because the screen draws its height while it opens; h runs from 1 to
        // 7.
        t.random.drawValue(h, 7, 1);
        t.show(id);
        return t.screen<TowersScreen>();
    }
    // The pointer to member lets one loop count either side tower, Label3 or Label4.
    static int visibleBlocks(TowersScreen& s, Label& (TowersScreen::*tower)(int) const) {
        int n = 0;
        for (int i = 0; i < 9; ++i) n += (s.*tower)(i).isVisible();
        return n;
    }
    // Colours the next blocks of the answer tower, from the lowest white one up.
    void build(TowersScreen& s, int blocks) {
        // Read once before the clicks, which raise the count. After a wrong confirmation of 2
        // blocks, build(s, 2) thus goes on with blocks 2 and 3 and reaches 4.
        const int from = s.coloredCount();
        for (int i = from; i < from + blocks && i < 9; ++i) click(s.Label5(i));
    }
    test::TestApp t;
};

struct TowerCase {
    ScreenId screen;
    int h;
    int left, right, target;
    const char* heading;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TowerCase.
void PrintTo(const TowerCase& c, std::ostream* os) { *os << screenName(c.screen).toStdString() << " h=" << c.h; }

class Towers : public TowersTest, public ::testing::WithParamInterface<TowerCase> {};

TEST_P(Towers, ShowTheSideTowersAndSetTheTarget) {
    const auto& c = GetParam();
    auto& s = open(c.screen, c.h);
    EXPECT_EQ(visibleBlocks(s, &TowersScreen::Label3), c.left);
    EXPECT_EQ(visibleBlocks(s, &TowersScreen::Label4), c.right);
    EXPECT_EQ(s.targetHeight(), c.target);
    EXPECT_EQ(s.EtichettaNumero().caption(), QString::fromUtf8(c.heading));
    EXPECT_TRUE(s.Label5(0).isEnabled());
    for (int i = 1; i < 9; ++i) EXPECT_FALSE(s.Label5(i).isEnabled()) << "only the bottom block can be clicked first";
}

// The middle tower is h + 1: for h = 7 the sides are 7 and 9 and the target 8. Form17 shows only
// the left side, Form18 only the right, and a hidden tower counts 0 blocks.
INSTANTIATE_TEST_SUITE_P(
    ThreeScreens, Towers,
    ::testing::Values(TowerCase{ScreenId::Form16, 7, 7, 9, 8, "Trova la torre in mezzo"}, TowerCase{ScreenId::Form16, 1, 1, 3, 2, "Trova la torre in mezzo"},
                      TowerCase{ScreenId::Form17, 3, 3, 0, 4, "Trova la torre seguente"},
                      TowerCase{ScreenId::Form18, 1, 0, 3, 2, "Trova la torre precedente"}));

// The target is h + 1 with h at most 7, so it never exceeds 8 and nine blocks cannot be right.
TEST_F(TowersTest, BlocksColourOneByOneFromTheBottomAndNineAreAlwaysWrong) {
    auto& s = open(ScreenId::Form16, 7);
    click(s.Label5(3));  // not yet clickable
    EXPECT_EQ(s.coloredCount(), 0);
    click(s.BottoneConferma());  // nothing coloured
    EXPECT_EQ(t.state().errorCount, 1);
    for (int i = 0; i < 9; ++i) {
        click(s.Label5(i));
        EXPECT_EQ(s.Label5(i).backColour(), 0x0000FFu);
        EXPECT_FALSE(s.Label5(i).isEnabled());
    }
    EXPECT_EQ(s.coloredCount(), 9);
    click(s.BottoneConferma());
    EXPECT_EQ(t.state().errorCount, 2);
    EXPECT_TRUE(s.BottoneConferma().isEnabled());
    EXPECT_TRUE(s.ComandoIconaNo().isVisible());
}

TEST_F(TowersTest, AWrongThenARightConfirmationCountOneOfEach) {
    auto& s = open(ScreenId::Form17, 3);  // target 4
    build(s, 2);
    click(s.BottoneConferma());
    build(s, 2);
    t.random.drawValue(1, 4, 1);
    click(s.BottoneConferma());
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(t.state().correctCount, 1);
    EXPECT_FALSE(s.BottoneConferma().isEnabled());
    EXPECT_TRUE(s.BottoneAvanti().isEnabled());
    // Solved: more blocks or Ricomincia do not bring the confirmation back.
    click(s.Label5(4));
    click(s.Bot_ricomincia());
    EXPECT_EQ(s.coloredCount(), 0);
    EXPECT_EQ(s.Label5(0).backColour(), 0xFFFFFFu);
    EXPECT_FALSE(s.BottoneConferma().isEnabled());
    // The next height, 5, must be in the queue before the click that draws it; it gives target 6.
    t.random.drawValue(5, 7, 1);
    click(s.BottoneAvanti());
    EXPECT_EQ(s.targetHeight(), 6);
    EXPECT_TRUE(s.BottoneConferma().isEnabled());
    EXPECT_FALSE(s.BottoneAvanti().isEnabled());
    EXPECT_TRUE(s.ComandoIconaSi().isVisible()) << "the last verdict stays";
}

TEST_F(TowersTest, TheGuidedPathCompletesOnTheRightConfirmation) {
    t.guideNextExercise(1);
    // Height 2 gives target 3, hence the three blocks built below.
    auto& s = open(ScreenId::Form18, 2);
    build(s, 3);
    click(s.BottoneConferma());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre1);
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito18.kvr")).isEmpty());
}

}  // namespace
}  // namespace contalino
