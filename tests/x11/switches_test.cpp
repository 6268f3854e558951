// A child who uses switches does whole exercises with them, the presses coming from the X server
// (XTEST) as a switch's do: with two switches Space moves the frame and Enter chooses; with one
// the frame moves by itself (at a fast test pace) and Space chooses when it rests on the control
// the child wants. One exercise of each family, and a whole page of the path.
#include "core/catalogue.h"
#include "exercises/arithmetic/arithmeticscreen.h"
#include "exercises/comparing/comparenumbers.h"
#include "exercises/counting/countingscreen.h"
#include "exercises/fingers/fingersscreen.h"
#include "exercises/makenumber/makenumberscreen.h"
#include "exercises/neighbours/neighboursscreen.h"
#include "exercises/orderdigits/orderdigitsscreen.h"
#include "exercises/ordering/orderquantities.h"
#include "exercises/ordernumbers/ordernumbersscreen.h"
#include "exercises/ordinals/ordinalwordsscreen.h"
#include "exercises/pairs/pairsscreen.h"
#include "exercises/place/placescreen.h"
#include "exercises/towers/towersscreen.h"
#include "exercises/voice/voicescreen.h"
#include "exercises/words/wordsscreen.h"
#include "navigation/cataloguepage.h"
#include "navigation/scanning.h"
#include "navigation/startscreens.h"
#include "path/childlock.h"
#include "path/classfolder.h"
#include "path/classscreen.h"
#include "path/studentdisk.h"
#include "path/progresspage.h"
#include "platform/forms.h"
#include "platform/textfile.h"
#include "support/fakes.h"
#include "support/gui.h"
#include "x11/realinput.h"

#include <QApplication>
#include <QThread>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// Xlib's macros of these names hide Qt's and GoogleTest's.
#undef Bool
#undef KeyPress
#undef KeyRelease

namespace contalino {
namespace {

using test::RealInput;

// What the child chooses next on the screen shown, or nothing while the screen works by itself.
using Oracle = std::function<QWidget*(Screen&, test::TestApp&)>;

QWidget* visible(Control& c) { return c.isVisible() && c.isEnabled() ? &c.widget() : nullptr; }

// A cell of the row of digits or letters a typed answer is chosen from ("7", "invio").
QWidget* rowCell(Screen& s, const QString& key) {
    for (QLabel* cell : s.window()->findChildren<QLabel*>())
        if (cell->isVisible() && cell->property("scanKey").toString() == key) return cell;
    return nullptr;
}

// A typed answer: the box (which opens the row), the answer's characters, then "invio".
QWidget* typed(Screen& s, TextBox& box, const QString& answer) {
    if (!rowCell(s, QStringLiteral("invio"))) return &box.widget();
    if (box.text() == answer) return rowCell(s, QStringLiteral("invio"));
    if (!answer.startsWith(box.text())) return rowCell(s, QStringLiteral("cancella"));
    return rowCell(s, answer.mid(box.text().size(), 1));
}

TextBox* openBox(Screen& s) {
    for (const auto& c : s.controls())
        if (auto* box = dynamic_cast<TextBox*>(c.get()); box && box->isVisible() && box->isEnabled() && !box->isLocked()) return box;
    return nullptr;
}

// A drag by switches is two choices: the card, then its place. `held` says the card was chosen.
QWidget* cardThenPlace(QPointer<QWidget>& held, QWidget& card, QWidget& place) {
    if (held) {
        held = nullptr;
        return &place;
    }
    held = &card;
    return held;
}

template <class S>
Oracle on(std::function<QWidget*(S&, test::TestApp&)> f) {
    return [f](Screen& s, test::TestApp& t) { return f(dynamic_cast<S&>(s), t); };
}

struct FamilyCase {
    const char* family;
    ScreenId id;
    Oracle next;
};

const FamilyCase kFamilies[] = {
    {"voice", ScreenId::Form00, on<VoiceScreen>([](VoiceScreen& s, auto&) { return &s.Bottone(s.spokenNumber()).widget(); })},
    {"place", ScreenId::Form04, on<PlaceScreen>([](PlaceScreen& s, auto&) { return visible(s.place(s.askedNumber() - 1)); })},
    {"orderdigits", ScreenId::Form05, on<OrderDigitsScreen>([](OrderDigitsScreen& s, auto&) -> QWidget* {
         for (int i = 0; i < 9; ++i)
             if (s.Command1(i).caption() == QString::number(s.orderedCount() + 1)) return &s.Command1(i).widget();
         return nullptr;
     })},
    {"neighbours", ScreenId::Form06, [](Screen& s, test::TestApp& t) -> QWidget* {
         TextBox* box = openBox(s);
         return box ? typed(s, *box, QString::number(t.state().currentAnswer)) : nullptr;
     }},
    {"counting", ScreenId::Form12, on<CountingScreen>([](CountingScreen& s, test::TestApp& t) {
         return typed(s, s.Text1(), QString::number(t.state().currentAnswer));
     })},
    {"comparing", ScreenId::Form21, on<CompareNumbersScreen>([](CompareNumbersScreen& s, auto&) { return &s.Comando(s.answerIndex()).widget(); })},
    {"towers", ScreenId::Form16, on<TowersScreen>([](TowersScreen& s, auto&) {
         return s.coloredCount() < s.targetHeight() ? &s.Label5(s.coloredCount()).widget() : &s.BottoneConferma().widget();
     })},
    {"ordering", ScreenId::Form19, on<OrderQuantitiesScreen>([](OrderQuantitiesScreen& s, auto&) -> QWidget* {
         // Each card to its slot (the card's own), then its quantity typed in the box under it.
         static QPointer<QWidget> held;
         for (int i = 0; i < 5; ++i) {
             if (s.Text1(i).isVisible() && s.Text1(i).isEnabled()) return typed(s, s.Text1(i), s.Image1(i).tag);
             if (!s.Image1(i).isEnabled()) continue;
             return cardThenPlace(held, s.Image1(i).widget(), s.Image2(i).widget());
         }
         // All five in order and counted: the right answer is given on "avanti".
         return visible(s.BottoneAvanti());
     })},
    {"ordernumbers", ScreenId::form22, on<OrderNumbersScreen>([](OrderNumbersScreen& s, auto&) -> QWidget* {
         std::vector<int> left;
         for (int i = 0; i < s.taskSize(); ++i)
             if (s.ComandoNumero(i).isVisible() && s.ComandoNumero(i).isEnabled()) left.push_back(i);
         if (left.empty()) return nullptr;
         return &s.ComandoNumero(*std::min_element(left.begin(), left.end(), [&](int a, int b) { return s.number(a) < s.number(b); })).widget();
     })},
    {"words", ScreenId::form24, on<WordsScreen>([](WordsScreen& s, test::TestApp& t) {
         return typed(s, s.Text1(), QString::number(t.state().currentAnswer));
     })},
    {"fingers", ScreenId::Form26, on<FingersScreen>([](FingersScreen& s, auto&) {
         const int n = s.Label3().caption().toInt();
         const int first = std::min(n, 5);
         return &s.Command1(s.handsChosen() == 0 ? first : n - first).widget();
     })},
    {"pairs", ScreenId::Form37, on<PairsScreen>([](PairsScreen& s, auto&) -> QWidget* {
         // A card is chosen, then its place: the scanner is between the two while a card is held.
         static QPointer<QWidget> held;
         const int n = s.Label3().caption().toInt();
         for (int c = 0; c < 3; ++c) {
             Control& first = s.slot(2 * c);
             Control& second = s.slot(2 * c + 1);
             if (first.tag != QLatin1String("Vuota") && second.tag != QLatin1String("Vuota")) continue;
             Control& free = first.tag == QLatin1String("Vuota") ? first : second;
             if (held) {
                 QWidget* place = &free.widget();
                 held = nullptr;
                 return place;
             }
             const int wanted = first.tag == QLatin1String("Vuota") && second.tag == QLatin1String("Vuota") ? -1
                                : n - (first.tag == QLatin1String("Vuota") ? second.tag : first.tag).toInt();
             for (int i = 0; i < 6; ++i) {
                 const QString face = s.shown(s.card(i));
                 if (face.isEmpty() || !s.card(i).isVisible()) continue;
                 if (wanted >= 0 ? face.toInt() != wanted : [&] {
                         for (int j = 0; j < 6; ++j)
                             if (j != i && !s.shown(s.card(j)).isEmpty() && s.shown(s.card(j)).toInt() + face.toInt() == n) return false;
                         return true;
                     }())
                     continue;
                 held = &s.card(i).widget();
                 return held;
             }
         }
         return nullptr;
     })},
    {"makenumber", ScreenId::Form30, on<MakeNumberScreen>([](MakeNumberScreen& s, auto&) { return &s.Bottone(s.total() - s.shownAddend()).widget(); })},
    {"arithmetic", ScreenId::Form38, on<ArithmeticScreen>([](ArithmeticScreen& s, auto&) {
         return typed(s, s.Text1(), QString::number(s.expectedAnswer()));
     })},
    {"ordinals", ScreenId::Form46, on<OrdinalWordsScreen>([](OrdinalWordsScreen& s, auto&) -> QWidget* {
         static QPointer<QWidget> held;
         for (int i = 0; i < 9; ++i) {
             if (!s.Label4(i).caption().isEmpty()) continue;
             return cardThenPlace(held, s.Label3(i).widget(), s.Label4(i).widget());
         }
         return nullptr;
     })},
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.family; }

// Counts the keys pressed as the program's windows take them: once the count moves, the press has
// been handled, however late a busy PC reads its keys. (Releases cannot be counted: a message box
// the press opened blocks the window the release goes to.)
class KeysHandled : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWindowType() && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) ++presses;
        return false;
    }
};

class SwitchTest : public ::testing::Test {
protected:
    void SetUp() override { qApp->installEventFilter(&handled_); }
    void TearDown() override { qApp->removeEventFilter(&handled_); }
    // A switch pressed and released; back when the program has taken the press.
    void press(const char* key) {
        const int before = handled_.presses;
        RealInput::play([key](RealInput& in) { in.tap(key); }, 0);
        QElapsedTimer waited;
        waited.start();
        while (handled_.presses == before && waited.elapsed() < 20000) QTest::qWait(5);
        test::settle();
    }
    // The aids of a child who uses switches; one switch moves fast here, so the test is quick.
    void useSwitches(Aids::Scan scan) {
        t.app->aids.scan = scan;
        t.app->aids.stepSeconds = 0.3;
        t.makeStudentDisk();
    }
    // The window of the screen shown active, with the pointer out of the way: as a child finds it.
    void activate() {
        Screen* s = t.current();
        ASSERT_NE(s, nullptr);
        QApplication::setActiveWindow(s->window());
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(s->window(), 2000);
        // The keys go where the display's keyboard focus is: on Wayland the compositor gives it
        // to a new window a moment after it shows.
        for (int i = 0; i < 300 && QGuiApplication::focusWindow() != s->window()->windowHandle(); ++i) QTest::qWait(10);
        test::settle();
    }
    QWidget* frame() const {
        QWidget* f = t.current() ? t.current()->window()->findChild<QWidget*>(QString::fromLatin1(Scanner::kFrameName)) : nullptr;
        return f && f->isVisible() ? f : nullptr;
    }
    bool framed(QWidget* target) const {
        QWidget* f = frame();
        if (!f || !target) return false;
        const QRect inWindow(target->mapTo(f->parentWidget(), QPoint(0, 0)), target->size());
        return f->geometry().contains(inWindow) && (f->geometry().center() - inWindow.center()).manhattanLength() <= 4;
    }
    // Chooses `target` with the switches; false when the frame never reached it.
    bool choose(QWidget* target) {
        if (t.app->aids.scan == Aids::Scan::TwoSwitches) {
            for (int i = 0; i < 200; ++i) {
                if (framed(target)) {
                    press("Return");
                    return true;
                }
                press("space");
            }
            return false;
        }
        // As a child does: the switch goes down once the frame rests on the control, not in the
        // very millisecond it arrives (the display's clock and ours agree only to a few ms).
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            while (!framed(target)) {
                if (waited.elapsed() > 60000) return false;
                QTest::qWait(5);
            }
            QTest::qWait(40);
            if (framed(target)) break;
        }
        press("space");
        return true;
    }
    // Does the exercise shown until it is complete: false if it never got there.
    bool doExercise(ScreenId id, const Oracle& next, int maxChoices = 80) {
        for (int i = 0; i < maxChoices; ++i) {
            test::settle();
            if (t.navigator->currentId() != id) return true;
            Screen& s = *t.current();
            QWidget* target = nullptr;
            // The answer is in: Avanti, where the family waits for it.
            if (Control* avanti = s.control(QStringLiteral("BottoneAvanti")); avanti && t.state().correctCount >= 1 && avanti->isVisible() && avanti->isEnabled())
                target = &avanti->widget();
            else
                target = next(s, t);
            if (!target) {
                QTest::qWait(100);  // the screen moves on by itself
                continue;
            }
            if (!choose(target)) {
                ADD_FAILURE() << "the frame never came to " << target->metaObject()->className() << " " << target->objectName().toStdString() << " on "
                              << screenName(id).toStdString() << " (it is on \"" << t.navigator->scanner().highlighted().toStdString() << "\"; right "
                              << t.state().correctCount << ", errors " << t.state().errorCount << ")";
                return false;
            }
        }
        return t.navigator->currentId() != id;
    }
    test::TestApp t;

private:
    KeysHandled handled_;
};

class EveryFamilyBySwitches : public SwitchTest, public ::testing::WithParamInterface<std::tuple<FamilyCase, Aids::Scan>> {};

TEST_P(EveryFamilyBySwitches, AWholeExerciseOnThePath) {
    const auto& [c, scan] = GetParam();
    useSwitches(scan);
    t.guideNextExercise(1);
    t.show(c.id);
    activate();
    ASSERT_NE(frame(), nullptr) << "the frame is on the screen as it opens";
    ASSERT_TRUE(doExercise(c.id, c.next)) << "still on the exercise: right " << t.state().correctCount << ", errors " << t.state().errorCount;
    const int number = catalogue::of(c.id).number();
    const QByteArray record = t.readDiskFile(QStringLiteral("eseguito%1.kvr").arg(number, 2, 10, QLatin1Char('0')));
    EXPECT_FALSE(record.isEmpty()) << "the run's record";
    EXPECT_EQ(t.state().errorCount, 0) << "each choice was the one the child meant";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoSwitches, EveryFamilyBySwitches,
                         ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::Values(Aids::Scan::OneSwitch, Aids::Scan::TwoSwitches)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).family) +
                                    (std::get<1>(info.param) == Aids::Scan::OneSwitch ? "_OneSwitch" : "_TwoSwitches");
                         });

// One switch on a busy PC: the switch goes down while the right digit is framed, and the program
// gets to the key only after the frame has moved on (its event loop held up longer than a step).
// What was framed when the switch went down is chosen, also when the switch is the first key the
// program sees (the display's clock learnt from a click before it).
class ALatePress : public SwitchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ALatePress, ChoosesWhatWasFramedWhenTheSwitchWentDown) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "presses straight to the X server";
    const bool afterAClick = GetParam();
    useSwitches(Aids::Scan::OneSwitch);
    t.app->aids.stepSeconds = 0.5;
    t.guideNextExercise(1);
    t.show(ScreenId::Form00);
    activate();
    auto& s = t.screen<VoiceScreen>();
    // Input before the switch: a key, or a click on the screen's empty corner.
    if (afterAClick)
        RealInput::play([&](RealInput& in) { in.click(s.window()->mapToGlobal(QPoint(3, 3))); }, 200);
    else
        RealInput::play([](RealInput& in) { in.tap("Shift_L"); }, 200);
    Display* x = XOpenDisplay(nullptr);
    ASSERT_NE(x, nullptr);
    const KeyCode space = XKeysymToKeycode(x, XK_space);
    QWidget* right = &s.Bottone(s.spokenNumber()).widget();
    QElapsedTimer waited;
    waited.start();
    while (!framed(right) && waited.elapsed() < 30000) QTest::qWait(5);
    ASSERT_TRUE(framed(right));
    XTestFakeKeyEvent(x, space, True, CurrentTime);
    XTestFakeKeyEvent(x, space, False, CurrentTime);
    XSync(x, False);
    QThread::msleep(800);  // busy: the frame's next step falls due before the key is read
    QTest::qWait(300);
    XCloseDisplay(x);
    test::settle();
    EXPECT_EQ(t.state().errorCount, 0) << "the digit framed when the switch went down, not the next one";
    EXPECT_EQ(t.state().correctCount, 1);
}

INSTANTIATE_TEST_SUITE_P(SwitchTest, ALatePress, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AfterAClick" : "AfterAKey"); });

// A child who presses quickly and well: every press of the moving switch moves the frame once,
// however close together the presses come.
TEST_F(SwitchTest, QuickPressesEachMoveTheFrame) {
    useSwitches(Aids::Scan::TwoSwitches);
    t.guideNextExercise(1);
    t.show(ScreenId::Form00);
    activate();
    const Scanner& scanner = t.navigator->scanner();
    ASSERT_EQ(scanner.highlighted(), QStringLiteral("1"));
    for (const int apartMs : {250, 150}) {
        while (scanner.highlighted() != QLatin1String("1")) press("space");
        RealInput::play([&](RealInput& in) {
            for (int i = 0; i < 8; ++i) {
                // Down and up at once, as a switch interface (or xdotool) sends a tap.
                in.keyDown("space");
                in.keyUp("space");
                in.pause(apartMs);
            }
        });
        EXPECT_EQ(scanner.highlighted(), QStringLiteral("9")) << "8 presses " << apartMs << " ms apart";
    }
}

// A page of the path: from the progress page, each exercise on it in turn, back to the page after
// each, until every bar on the page is full.
class APathPageBySwitches : public SwitchTest, public ::testing::WithParamInterface<Aids::Scan> {};

TEST_P(APathPageBySwitches, EveryExerciseOnThePageDone) {
    // The child's aids, as the teacher set them on the disk; read as the path opens.
    t.makeStudentDisk();
    t.writeDiskFile(QString::fromLatin1(kAidsFile),
                    GetParam() == Aids::Scan::OneSwitch ? "scansione=uno\r\npasso=0.5\r\n" : "scansione=due\r\n");
    const struct {
        int index;
        const FamilyCase* family;
    } onPage[] = {{0, &kFamilies[0]}, {4, &kFamilies[1]}, {6, &kFamilies[3]}};
    for (const auto& e : onPage) t.writeSettings(0, e.index, QStringLiteral("Tempo non attivato"), 1, 100);
    // The teacher clicks "Percorso" on the menu; from the progress page on, the child's switches.
    t.show(ScreenId::FormMenu);
    activate();
    QWidget& percorso = t.current()->control(QStringLiteral("Command9"))->widget();
    RealInput::play([&](RealInput& in) { in.click(test::centreOf(percorso)); });
    ASSERT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    ASSERT_EQ(t.app->aids.scan, GetParam());
    activate();
    for (const auto& e : onPage) {
        ASSERT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
        auto& page = t.screen<ProgressPage>();
        ASSERT_TRUE(choose(&page.Command1(e.index).widget())) << e.family->family;
        test::settle();
        ASSERT_EQ(t.navigator->currentId(), e.family->id) << "its exercise opened";
        activate();
        ASSERT_TRUE(doExercise(e.family->id, e.family->next))
            << e.family->family << ": right " << t.state().correctCount << ", errors " << t.state().errorCount << ", framed "
            << t.navigator->scanner().highlighted().toStdString();
        activate();
    }
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    auto& page = t.screen<ProgressPage>();
    for (const auto& e : onPage) {
        EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito0%1.kvr").arg(e.index)).isEmpty()) << e.family->family;
        EXPECT_EQ(page.Shape2(e.index).widget().width(), page.Shape1(e.index).widget().width()) << "a full bar: " << e.family->family;
    }
    EXPECT_EQ(t.state().errorCount, 0);
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoSwitches, APathPageBySwitches, ::testing::Values(Aids::Scan::OneSwitch, Aids::Scan::TwoSwitches),
                         [](const auto& info) { return std::string(info.param == Aids::Scan::OneSwitch ? "OneSwitch" : "TwoSwitches"); });


// One PC, a class of three children one after the other, each with only what their aids allow:
// Anna with two switches (Space moves, Enter chooses), Bruno with one switch (his key is Enter),
// Carla with none (the mouse). Each goes from the menu to "Chi sei?", her or his name, an exercise
// of the path, out of it to free practice (the name given back at once), and back to the menu for
// the next child.
class AClassOfDifferentAids : public SwitchTest {
protected:
    struct Child {
        const char* name;
        const char* aids;  // nothing: none
        bool moves;        // Space moves the frame
        const char* chooses;
    };
    // The frame onto `target` and chosen, as this child can: Space when the child has it, else
    // waiting for the frame that moves by itself; the child's key on the target, or on the row
    // that holds it.
    bool chooseAs(const Child& c, QWidget* target) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            test::settle();
            QWidget* f = frame();
            if (!f || !target) return false;
            const QRect at(target->mapTo(f->parentWidget(), QPoint(0, 0)), target->size());
            if (f->geometry().contains(at)) {
                const bool exactly = framed(target);
                press(c.chooses);
                if (exactly) return true;
                continue;
            }
            if (c.moves)
                press("space");
            else
                QTest::qWait(20);
        }
        return false;
    }
    // The control used as this child can: with the switches, or a click.
    bool use(const Child& c, QWidget* target) {
        if (c.aids) return chooseAs(c, target);
        RealInput::play([&](RealInput& in) { in.click(test::centreOf(*target)); });
        test::settle();
        return true;
    }
};

TEST_F(AClassOfDifferentAids, EachChildInAndOutOfAnExerciseWithTheirOwnMeans) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    const Child children[] = {{"Anna", "scansione=due\r\n", true, "Return"},
                              {"Bruno", "scansione=uno\r\npasso=0,6\r\ntasti=invio\r\n", false, "Return"},
                              {"Carla", nullptr, false, nullptr}};
    classroom::addChildren(folder, {QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")});
    for (const Child& c : children) {
        disk::writeSettings(Drive::at(folder / c.name), disk::fileKey(0, 0), {.requiredCount = 5, .passPercentage = 100});
        if (c.aids) writeWholeBytes(folder / c.name / kAidsFile, c.aids);
    }
    t.app->classFolder = folder;
    t.show(ScreenId::FormMenu);
    activate();
    for (const Child& c : children) {
        SCOPED_TRACE(c.name);
        const bool switches = c.aids != nullptr;
        ASSERT_EQ(t.navigator->currentId(), ScreenId::FormMenu);
        // The menu and "Chi sei?": the class's scanning (Carla uses the mouse on it).
        ASSERT_TRUE(use(c, &t.screen<FormMenu>().Command9().widget())) << "Percorso";
        test::settle();
        ASSERT_EQ(t.navigator->currentId(), ScreenId::FormChiSei);
        activate();
        auto& chiSei = t.screen<ClassScreen>();
        QWidget* name = nullptr;
        for (int i = 0; i < chiSei.childCount(); ++i)
            if (chiSei.child(i).caption() == QLatin1String(c.name)) name = &chiSei.child(i).widget();
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(use(c, name));
        test::settle();
        ASSERT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
        activate();
        EXPECT_EQ(frame() != nullptr, switches) << "the child's own aids on the progress page";
        // The exercise, and out of it by "Esci" on the menu bar.
        QWidget* first = &t.screen<ProgressPage>().Command1(0).widget();
        ASSERT_TRUE(use(c, first));
        test::settle();
        ASSERT_EQ(t.navigator->currentId(), ScreenId::Form00);
        activate();
        EXPECT_EQ(frame() != nullptr, switches) << "the child's own aids on the exercise";
        EXPECT_TRUE(std::filesystem::exists(folder / c.name / ChildLock::kFileName));
        Screen& exercise = *t.current();
        t.dialogs.answers = {BoxAnswer::Yes};  // "Vuoi tornare al menù?"
        if (switches) {
            // The frame on the menu bar's "Esci".
            QElapsedTimer waited;
            waited.start();
            while (t.navigator->scanner().highlighted() != QLatin1String("Esci") && waited.elapsed() < 60000) {
                if (c.moves)
                    press("space");
                else
                    QTest::qWait(20);
            }
            ASSERT_EQ(t.navigator->scanner().highlighted(), QStringLiteral("Esci"));
            press(c.chooses);
        } else {
            QMenuBar* bar = exercise.menuBar();
            QAction* esci = nullptr;
            for (QAction* a : bar->actions())
                if (QString(a->text()).remove(QLatin1Char('&')).simplified() == QLatin1String("Esci")) esci = a;
            ASSERT_NE(esci, nullptr);
            RealInput::play([&](RealInput& in) { in.click(bar->mapToGlobal(bar->actionGeometry(esci).center())); });
        }
        test::settle();
        ASSERT_EQ(t.navigator->currentId(), ScreenId::FormMenuEsercizi0) << "free practice";
        EXPECT_FALSE(std::filesystem::exists(folder / c.name / ChildLock::kFileName)) << "the name given back as the path is left";
        activate();
        EXPECT_EQ(frame() != nullptr, switches) << "still the child's aids in free practice";
        QWidget* back = &t.screen<CataloguePage>().Command1().widget();
        ASSERT_TRUE(use(c, back)) << "indietro";
        test::settle();
        ASSERT_EQ(t.navigator->currentId(), ScreenId::FormMenu);
        EXPECT_FALSE(t.app->childChosen) << "the child has gone";
        activate();
    }
    EXPECT_EQ(t.state().errorCount, 0);
}

}  // namespace
}  // namespace contalino
