/*
 * Drives the real screens through a fake-backed TestApp: a test shows a screen, clicks one of its
 * buttons or triggers a menu command, then reads where the navigator ended up. Random draws and
 * dialog answers are scripted beforehand, so what a screen draws or asks has a known outcome.
 * After a click that changes screen, test::settle() runs before the new screen is looked up. The
 * first and last tests look at lifetime instead: screens left behind must be destroyed, not just
 * hidden.
 */
#include "core/catalogue.h"
#include "navigation/cataloguepage.h"
#include "navigation/startscreens.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::click;

class NavigationTest : public ::testing::Test {
protected:
    // A member, so each test gets a fresh app, navigator, dialogs and random source.
    test::TestApp t;
};

// A start screen whose Load moves straight on to the menu.
class MovesOnInLoad : public Screen {
public:
    explicit MovesOnInLoad(App& app) : Screen(QStringLiteral("FormAvvio")), app_(app) {}
    // Runs while the navigator is still inside show() for this screen, so the second show() is
    // nested in the first.
    void load() override { app_.navigator->show(ScreenId::FormMenu); }

private:
    App& app_;
};

TEST_F(NavigationTest, AScreenThatNavigatesFromItsLoadLeavesOnlyTheNewScreen) {
    // QPointer turns null when its screen is destroyed, so the list records creation order without
    // keeping a screen alive.
    std::vector<QPointer<Screen>> made;
    // The factory swaps in MovesOnInLoad for FormAvvio and builds the others as usual. It notes
    // the raw pointer before ownership passes to the navigator.
    ScreenNavigator navigator(*t.app, {}, false, [&](App& app, ScreenId id, const GuidedRun* run) -> std::unique_ptr<Screen> {
        std::unique_ptr<Screen> s = id == ScreenId::FormAvvio ? std::make_unique<MovesOnInLoad>(app) : makeScreen(app, id, run);
        made.push_back(s.get());
        return s;
    });
    // MovesOnInLoad navigates through app.navigator, so the app must point at this local navigator
    // or the nested move would go to the fixture's.
    t.app->navigator = &navigator;
    navigator.show(ScreenId::FormMenuEsercizi0);
    navigator.show(ScreenId::FormAvvio);
    test::settle();
    // Three screens: the catalogue page, the start screen, and the menu that the start screen's
    // load() asked for.
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(made[0].isNull()) << "the page shown before is closed";
    EXPECT_TRUE(made[1].isNull()) << "the screen that moved on in its Load is closed";
    ASSERT_FALSE(made[2].isNull());
    EXPECT_EQ(navigator.current(), made[2].data());
    EXPECT_EQ(navigator.currentId(), ScreenId::FormMenu);
    int visible = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Screen*>(w) && w->isVisible()) ++visible;
    EXPECT_EQ(visible, 1);
    // The local navigator dies at the end of this test, before the fixture does, so the app gets
    // its own one back.
    t.app->navigator = t.navigator.get();
}

TEST_F(NavigationTest, StartScreenLeadsToTheMenuWithARandomBackground) {
    // Queued before show(), because the background is drawn while the screen opens; the menu's
    // draw is likewise queued before the click.
    t.random.drawValue(12, 18, 1);  // FormAvvio: slot 12, 0xFFFF00
    t.show(ScreenId::FormAvvio);
    auto& avvio = t.screen<FormAvvio>();
    EXPECT_EQ(avvio.background(), 0xFFFF00u);
    EXPECT_EQ(avvio.Command1().caption(), QStringLiteral("&Avvio"));
    t.random.drawValue(16, 18, 1);  // FormMenu: slot 16, 0xE0E0E0
    click(avvio.Command1());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormMenu);
    auto& menu = t.screen<FormMenu>();
    EXPECT_EQ(menu.background(), 0xE0E0E0u);
    EXPECT_EQ(menu.Command10().caption(), QStringLiteral("E&sercitati "));
}

TEST_F(NavigationTest, EsercitatiClearsThePathModeAndOpensPageOne) {
    t.show(ScreenId::FormMenu);
    // Set to true first, so that false afterwards can come only from the click.
    t.state().pathMode = true;
    click(t.screen<FormMenu>().Command10());
    test::settle();
    EXPECT_FALSE(t.state().pathMode);
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormMenuEsercizi0);
}

TEST_F(NavigationTest, EsciOnTheMenuAsksAndEndsOnlyOnYes) {
    t.show(ScreenId::FormMenu);
    // No answer is scripted for this click, and the program must keep running on the menu.
    click(t.screen<FormMenu>().BottoneEsci());
    EXPECT_FALSE(t.quitCalled);
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormMenu);
    t.dialogs.answers = {BoxAnswer::Yes};
    click(t.screen<FormMenu>().BottoneEsci());
    EXPECT_TRUE(t.quitCalled);
}

TEST_F(NavigationTest, CataloguePagesCarryTheirCaptionsAndPlaces) {
    for (int page = 1; page <= 5; ++page) {
        t.show(cataloguePage(page));
        auto& p = t.screen<CataloguePage>();
        // Four pages of ten and a last one of eight.
        ASSERT_EQ(p.exerciseCount(), page == 5 ? 8 : 10);
        for (int i = 0; i < p.exerciseCount(); ++i) {
            const Exercise& e = catalogue::exercise(page, i);
            Button& b = p.exerciseButton(i);
            EXPECT_EQ(b.caption(), QString::fromUtf8(e.caption));
            EXPECT_EQ(b.name(), QString::fromLatin1(e.buttonName));
            // Two columns of five, filled downwards. On page 2, button 7 is in the right column,
            // third row: left 4800, top 240 + 840 x 2 = 1920.
            EXPECT_EQ(b.left(), i < 5 ? 240 : (page == 5 ? 4680 : 4800));
            const int y0 = page == 2 ? 240 : 120;
            EXPECT_EQ(b.top(), y0 + 840 * (i % 5));
            EXPECT_EQ(b.width(), 4095);
            EXPECT_EQ(b.backColour(), 0xE0E0E0u);
        }
        // The last page has no forward button: the accessor gives null there, so callers must
        // check before dereferencing.
        EXPECT_EQ(p.BottoneAvanti() != nullptr, page < 5);
        EXPECT_EQ(test::caption(*p.control(QStringLiteral("Label1"))), QStringLiteral("%1 / 5").arg(page));
    }
}

TEST_F(NavigationTest, IndietroAndAvantiWalkThePagesAndPageOneGoesBackToTheMenu) {
    t.show(ScreenId::FormMenuEsercizi0);
    click(*t.screen<CataloguePage>().BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormMenuEsercizi1);
    // Command1 is the way back: from page two to page one, and from page one to the menu.
    click(t.screen<CataloguePage>().Command1());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormMenuEsercizi0);
    click(t.screen<CataloguePage>().Command1());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormMenu);
}

TEST_F(NavigationTest, AnExerciseButtonOpensItsScreenAndEsciReturnsToItsPage) {
    t.show(ScreenId::FormMenuEsercizi0);
    t.state().pathMode = true;  // left over from the guided path: the catalogue does not change it
    click(t.screen<CataloguePage>().exerciseButton(2));
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), exerciseScreen(2));
    EXPECT_TRUE(t.state().pathMode);
    // Kept to compare identity: after No it must be the same object, not a new screen of the same
    // kind.
    Screen* exercise = t.current();
    t.dialogs.answers = {BoxAnswer::No};
    exercise->menu(QStringLiteral("mnuEsci"))->trigger();
    EXPECT_EQ(t.current(), exercise) << "No keeps the screen";
    EXPECT_EQ(t.dialogs.boxes.back().text, QStringLiteral("Vuoi tornare al menù?"));
    t.dialogs.answers = {BoxAnswer::Yes};
    exercise->menu(QStringLiteral("mnuEsci"))->trigger();
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormMenuEsercizi0);
}

TEST_F(NavigationTest, ExactlyOneScreenIsVisibleAfterEachMove) {
    t.show(ScreenId::FormAvvio);
    click(t.screen<FormAvvio>().Command1());
    test::settle();
    int visible = 0;
    // Hidden screens may still be among the top-level widgets, so visibility is checked too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && dynamic_cast<Screen*>(w)) ++visible;
    EXPECT_EQ(visible, 1);
}

}  // namespace
}  // namespace contalino

namespace contalino {
namespace {

TEST(NavigationLifetime, ClosedScreensAreGone) {
    test::TestApp t;
    for (int round = 0; round < 20; ++round) {
        t.show(ScreenId::FormMenu);
        t.show(ScreenId::FormMenuEsercizi1);
        t.show(exerciseScreen(28));
    }
    int screens = 0;
    // Counts hidden screens as well: of the 60 shown, 59 must have been destroyed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Screen*>(w)) ++screens;
    EXPECT_EQ(screens, 1);
}

}  // namespace
}  // namespace contalino
