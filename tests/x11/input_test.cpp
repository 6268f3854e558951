// One child action is one answer, proved with the input the X server really sends: a held key
// (auto-repeat), a double click, paste and Ctrl/Alt combinations, on the program's own screens.
#include "exercises/place/placescreen.h"
#include "exercises/voice/voicescreen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "support/fakes.h"
#include "support/gui.h"
#include "x11/realinput.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace contalino {
namespace {

using test::centreOf;
using test::RealInput;

// Longer than the X server's auto-repeat delay (660 ms), so the key repeats a score of times.
constexpr int kHoldMs = 1600;

class RealInputTest : public ::testing::Test {
protected:
    Screen& open(ScreenId id) {
        t.show(id);
        Screen* s = t.current();
        if (!s) throw std::runtime_error("no screen");
        test::presentToChild(*s);
        return *s;
    }
    int answers() { return t.state().correctCount + t.state().errorCount; }
    // The number the voice screens spoke last, from the sound they played.
    int spokenNumber() const {
        for (auto it = t.sound.played.rbegin(); it != t.sound.played.rend(); ++it)
            if (it->contains(QStringLiteral("VOCI"))) return it->section(QLatin1Char('\\'), -1).left(1).toInt();
        return 0;
    }
    test::TestApp t;
};

// ---------------------------------------------------------------- held keys

struct TypedCase {
    const char* name;
    ScreenId id;
};

class HeldEnterOnATypedAnswer : public RealInputTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(HeldEnterOnATypedAnswer, CountsOneWrongAnswer) {
    open(GetParam().id);
    QWidget* box = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(box)) << "the answer box has the focus";
    // 99 is never the answer: numbers go up to 9.
    RealInput::play([&](RealInput& in) {
        in.type("99");
        in.hold("Return", kHoldMs);
    });
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(t.state().correctCount, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryTypedFamily, HeldEnterOnATypedAnswer,
                         ::testing::Values(TypedCase{"VoiceTyped", ScreenId::Form02}, TypedCase{"Neighbours", ScreenId::Form07},
                                           TypedCase{"Counting", ScreenId::Form10}, TypedCase{"Digits", ScreenId::form24},
                                           TypedCase{"Words", ScreenId::form25}, TypedCase{"Sum", ScreenId::Form38},
                                           TypedCase{"Difference", ScreenId::Form41}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeldButtonCase {
    const char* name;
    const char* key;
    bool focusTheButton;  // else the key reaches the screen's key preview
};

class HeldKeyOnADigitButton : public RealInputTest, public ::testing::WithParamInterface<HeldButtonCase> {};

TEST_P(HeldKeyOnADigitButton, CountsOneWrongAnswer) {
    Screen& s = open(ScreenId::Form00);
    const int wrong = spokenNumber() % 9 + 1;
    ASSERT_NE(wrong, spokenNumber());
    char digit[2] = {char('0' + wrong), 0};
    const char* key = GetParam().key ? GetParam().key : digit;
    if (GetParam().focusTheButton) s.control(QStringLiteral("Bottone"), wrong)->setFocus();
    RealInput::play([&](RealInput& in) { in.hold(key, kHoldMs); });
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(t.state().correctCount, 0);
}

INSTANTIATE_TEST_SUITE_P(VoiceRow, HeldKeyOnADigitButton,
                         ::testing::Values(HeldButtonCase{"Space", "space", true}, HeldButtonCase{"Enter", "Return", true},
                                           HeldButtonCase{"DigitKey", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealInputTest, HeldEnterOpensTheCatalogueAndNothingOnIt) {
    Screen& menu = open(ScreenId::FormMenu);
    Control* practise = menu.control(QStringLiteral("Command10"));  // "E&sercitati "
    ASSERT_NE(practise, nullptr);
    practise->setFocus();
    ASSERT_TRUE(practise->hasFocus());
    RealInput::play([&](RealInput& in) { in.hold("Return", kHoldMs); });
    ASSERT_NE(t.current(), nullptr);
    EXPECT_EQ(t.current()->screenName(), QStringLiteral("FormMenuEsercizi0"));
}

TEST_F(RealInputTest, HeldAccessKeyPressesItsButtonOnce) {
    // Alt+R is "&Riascolta": the voice is heard once for a held key.
    open(ScreenId::Form00);
    const auto before = t.sound.played.size();
    RealInput::play([&](RealInput& in) {
        in.keyDown("Alt_L");
        in.hold("r", kHoldMs);
        in.keyUp("Alt_L");
    });
    EXPECT_EQ(t.sound.played.size(), before + 1);
}

// A real message box, opened by the key that presses a button on a screen of its own.
class BoxFromAButton : public RealInputTest {
protected:
    void SetUp() override {
        Button& b = s.add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = QStringLiteral("&Prova"), .rect = {600, 600, 3000, 900}});
        b.onClick = [this] {
            ++opened;
            boxOpen = true;
            answer = dialogs.message(QStringLiteral("Vuoi tornare al menù?"), BoxIcon::Question, BoxButtons::YesNo);
            boxOpen = false;
        };
        s.resize(800, 600);
        s.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s, 2000));
        RealInput::play([&](RealInput& in) { in.moveTo(centreOf(s)); }, 100);
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s, 2000));
        b.setFocus();
    }
    Screen s{QStringLiteral("Prova")};
    QtDialogs dialogs;
    int opened = 0;
    std::atomic<bool> boxOpen = false;
    std::optional<BoxAnswer> answer;
};

TEST_F(BoxFromAButton, HeldEnterDoesNotCloseTheMessageBoxItOpened) {
    // The key that opened the box must not answer it as well.
    bool stillOpenAfterRelease = false;
    RealInput::play([&](RealInput& in) {
        in.hold("Return", kHoldMs);
        in.pause(300);
        stillOpenAfterRelease = boxOpen;
        in.tap("Escape");
    });
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(stillOpenAfterRelease);
    EXPECT_EQ(answer, BoxAnswer::No);
}

TEST_F(BoxFromAButton, AQuickSecondPressAnswersTheMessageBoxTheFirstOpened) {
    // The key released at once, before the box is up: the release goes to the window the box
    // blocks. The same key pressed again soon after is a new press, and answers the box.
    bool openedByFirstPress = false, closedBySecondPress = false;
    RealInput::play([&](RealInput& in) {
        in.keyDown("Return");
        in.pause(5);  // a quick tap: up before the box is
        in.keyUp("Return");
        in.pause(300);
        openedByFirstPress = boxOpen;
        in.tap("Return");
        in.pause(300);
        closedBySecondPress = !boxOpen;
        if (boxOpen) in.tap("Escape");
    });
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(openedByFirstPress);
    EXPECT_TRUE(closedBySecondPress);
    EXPECT_EQ(answer, BoxAnswer::Yes);
}

// ---------------------------------------------------------------- double clicks

TEST_F(RealInputTest, ADoubleClickOnTheRightPlaceIsOneRightAnswer) {
    for (ScreenId id : {ScreenId::Form03, ScreenId::Form04}) {
        SCOPED_TRACE(screenName(id).toStdString());
        open(id);
        auto& s = t.screen<PlaceScreen>();
        t.state().correctCount = t.state().errorCount = 0;
        const QPoint place = centreOf(s.place(s.askedNumber() - 1).widget());
        RealInput::play([&](RealInput& in) { in.doubleClick(place); });
        EXPECT_EQ(t.state().correctCount, 1);
        EXPECT_EQ(t.state().errorCount, 0);
    }
}

TEST_F(RealInputTest, ADoubleClickOnAWrongDigitIsOneWrongAnswer) {
    Screen& s = open(ScreenId::Form00);
    const int wrong = spokenNumber() % 9 + 1;
    const QPoint button = centreOf(s.control(QStringLiteral("Bottone"), wrong)->widget());
    RealInput::play([&](RealInput& in) { in.doubleClick(button); });
    EXPECT_EQ(t.state().errorCount, 1);
    EXPECT_EQ(t.state().correctCount, 0);
}

// ---------------------------------------------------------------- text boxes

// Every text box of every exercise screen: nothing pasted, cut, deleted or typed with Ctrl or
// Alt gets in; a locked box keeps its text whatever is pressed, an editable one takes digits.
TEST_F(RealInputTest, NoTextBoxTakesPasteOrCombinations) {
    int boxes = 0;
    for (int n = 0; n < 48; ++n) {
        const ScreenId id = exerciseScreen(n);
        Screen& s = open(id);
        for (const auto& c : s.controls()) {
            auto* box = dynamic_cast<TextBox*>(c.get());
            if (!box || !box->isVisible() || !box->isEnabled() || !box->widget().isVisible()) continue;
            SCOPED_TRACE((screenName(id) + QLatin1Char(' ') + box->name() + QString::number(box->index())).toStdString());
            ++boxes;
            const QString before = box->text();
            const QPoint centre = centreOf(box->widget());
            // Paste with nothing on the clipboard, then with text on it.
            QApplication::clipboard()->clear();
            QApplication::clipboard()->clear(QClipboard::Selection);
            RealInput::play([&](RealInput& in) {
                in.click(centre);
                in.tap("v", {"Control_L"});
            }, 50);
            QApplication::clipboard()->setText(QStringLiteral("ZZ9"));
            QApplication::clipboard()->setText(QStringLiteral("ZZ9"), QClipboard::Selection);
            RealInput::play([&](RealInput& in) {
                in.tap("v", {"Control_L"});
                in.tap("Insert", {"Shift_L"});
                in.click(centre, 2);  // the middle button pastes the X selection
                in.tap("m", {"Alt_L"});
                in.tap("7", {"Alt_L"});
                in.tap("q", {"Control_L", "Alt_L"});
            });
            ASSERT_EQ(t.current(), &s) << "the screen is still there";
            EXPECT_EQ(box->text().toStdString(), before.toStdString());
            if (box->isLocked()) {
                RealInput::play([&](RealInput& in) {
                    in.click(centre);
                    in.tap("a", {"Control_L"});
                    in.tap("Delete");
                    in.tap("x", {"Control_L"});
                    in.tap("z");
                    in.tap("z", {"Control_L"});
                });
                EXPECT_EQ(box->text().toStdString(), before.toStdString());
            }
        }
        t.state().correctCount = t.state().errorCount = 0;
    }
    EXPECT_GE(boxes, 20);
}

TEST_F(RealInputTest, TypedBoxesStillTakeWhatTheirFiltersLetThrough) {
    open(ScreenId::form25);
    auto* box = dynamic_cast<TextBox*>(t.current()->control(QStringLiteral("Text1")));
    ASSERT_NE(box, nullptr);
    RealInput::play([&](RealInput& in) {
        in.click(centreOf(box->widget()));
        in.type("sei");
    });
    EXPECT_EQ(box->text(), QStringLiteral("SEI"));  // capitals only, as the words are written
}

// On a touch screen: a tap is a click; a finger left on a button (a long press) presses it once
// and opens nothing; a double tap counts once, as a double click does.
TEST_F(RealInputTest, ALongPressOrADoubleTapOnADigitCountsOnce) {
    t.random.drawValue(12, 18, 1);
    t.random.drawValue(4, 9, 1);
    auto& s = dynamic_cast<VoiceScreen&>(open(ScreenId::Form00));
    static QPointingDevice* const panel = QTest::createTouchDevice();
    QWidget* window = s.window();
    const QPoint seven = s.Bottone(7).widget().mapTo(window, s.Bottone(7).widget().rect().center());
    const int popupsBefore = int(QApplication::topLevelWidgets().size());
    QTest::touchEvent(window, panel).press(0, seven);
    QTest::qWait(1500);
    QTest::touchEvent(window, panel).release(0, seven);
    test::settle();
    EXPECT_EQ(t.state().errorCount, 1) << "a long press is one press";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opens";
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), popupsBefore);
    const QPoint eight = s.Bottone(8).widget().mapTo(window, s.Bottone(8).widget().rect().center());
    QTest::touchEvent(window, panel).press(0, eight);
    QTest::touchEvent(window, panel).release(0, eight);
    QTest::qWait(80);
    QTest::touchEvent(window, panel).press(0, eight);
    QTest::touchEvent(window, panel).release(0, eight);
    test::settle();
    EXPECT_EQ(t.state().errorCount, 2) << "a double tap counts once";
}

}  // namespace
}  // namespace contalino
