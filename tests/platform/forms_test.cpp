#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/inputrules.h"
#include "support/gui.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScreen>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QImageReader>
#include <QDir>

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace contalino {
namespace {

TEST(Zoom, FitsTheReferenceIntoTheScreenKeepingItsAspect) {
    EXPECT_DOUBLE_EQ(zoom::fitting(800, 600), 1.0);
    EXPECT_DOUBLE_EQ(zoom::fitting(1920, 1080), 1.8);
    EXPECT_DOUBLE_EQ(zoom::fitting(1600, 1200), 2.0);
    EXPECT_DOUBLE_EQ(zoom::fitting(3840, 2160), 3.6);
    zoom::set(1.8);
    EXPECT_EQ(zoom::px(1500), 180);
    EXPECT_EQ(toQFont({QStringLiteral("Arial"), 18, true}).pixelSize(), 43);  // 18 pt x 4/3 x 1.8
    zoom::set(1.0);
    EXPECT_EQ(zoom::px(1500), 100);
}

TEST(Colours, AreWrittenBlueGreenRed) {
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0x00C000), QColor(0, 192, 0));
    EXPECT_EQ(toQColor(0xFF0000), QColor(0, 0, 255));
}

class FormsTest : public ::testing::Test {
protected:
    FormsTest() : screen(QStringLiteral("Prova")) {
        zoom::set(1.0);
        screen.resize(800, 600);
        screen.show();
    }
    Screen screen;
};

TEST_F(FormsTest, ControlsKeepTwipGeometryAndTags) {
    Label& l = screen.add<Label>(QStringLiteral("Label1"), LabelDesign{.caption = QStringLiteral("Esatti"), .rect = {480, 5010, 735, 375}});
    EXPECT_EQ(l.left(), 480);
    EXPECT_EQ(l.widget().geometry(), QRect(32, 334, 49, 25));
    l.setLeft(0);
    EXPECT_EQ(l.left(), 0);
    l.tag = QStringLiteral("pieno");
    EXPECT_EQ(screen.control(QStringLiteral("Label1"))->tag, QStringLiteral("pieno"));
}

TEST_F(FormsTest, LabelsShowTextFromOutsideAsPlainText) {
    Label& l = screen.add<Label>(QStringLiteral("L"), LabelDesign{.caption = QStringLiteral("<b>Anna</b>")});
    EXPECT_EQ(static_cast<QLabel&>(l.widget()).textFormat(), Qt::PlainText);
}

TEST_F(FormsTest, ButtonsExposeTheirCaptionWithoutTheAccessKeyMarker) {
    Button& b = screen.add<Button>(QStringLiteral("B"), ButtonDesign{.caption = QStringLiteral("&Riascolta")});
    EXPECT_EQ(b.widget().accessibleName(), QStringLiteral("Riascolta"));
    Image& i = screen.add<Image>(QStringLiteral("I"), ImageDesign{.accessibleName = QStringLiteral("sì")});
    EXPECT_EQ(i.widget().accessibleName(), QStringLiteral("sì"));
}

TEST_F(FormsTest, OptionButtonsSetFromTheProgramRunTheirClickAndHiddenMenusDoNothing) {
    OptionButton& a = screen.add<OptionButton>(QStringLiteral("Option1"), OptionDesign{.caption = QStringLiteral("uno")}, 0);
    int clicks = 0;
    a.onClick = [&] { ++clicks; };
    a.setValue(true);
    a.setValue(true);  // already set: no second click
    EXPECT_TRUE(a.value());
    EXPECT_EQ(clicks, 1);

    MenuCommand& m = screen.addMenu(QStringLiteral("mnuEsci"), QStringLiteral("&Esci"));
    int runs = 0;
    m.onClick = [&] { ++runs; };
    m.trigger();
    m.setVisible(false);
    m.trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(m.isVisible());
}

TEST_F(FormsTest, KeyPreviewSeesKeysFirstAndKeyPressMayChangeOrDiscardThem) {
    TextBox& box = screen.add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.rect = {0, 0, 3000, 600}});
    std::vector<int> seenByScreen, seenByBox;
    screen.keyPreview = true;
    screen.onKeyPress = [&](int& a) {
        seenByScreen.push_back(a);
        if (a == 'x') a = 0;  // discarded
    };
    box.onKeyPress = [&](int& a) {
        seenByBox.push_back(a);
        if (a >= 'a' && a <= 'z') a -= 32;  // capitals
    };
    test::typeText(box, QStringLiteral("axb"));
    EXPECT_EQ(box.text(), QStringLiteral("AB"));
    EXPECT_EQ(seenByScreen, (std::vector<int>{'a', 'x', 'b'}));
    EXPECT_EQ(seenByBox, (std::vector<int>{'a', 'b'}));

    int keyUpCode = 0;
    box.onKeyUp = [&](int& code, int) { keyUpCode = code; };
    test::pressKey(box, Qt::Key_Return, QStringLiteral("\r"));
    test::releaseKey(box, Qt::Key_Return);
    EXPECT_EQ(seenByBox.back(), 13);
    EXPECT_EQ(keyUpCode, 13);
}

TEST_F(FormsTest, AKeyOnAButtonReachesTheScreenOnce) {
    Button& b = screen.add<Button>(QStringLiteral("B"), ButtonDesign{.caption = QStringLiteral("1")});
    int presses = 0;
    screen.keyPreview = true;
    screen.onKeyPress = [&](int&) { ++presses; };
    test::pressKey(b, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(presses, 1);
}

TEST_F(FormsTest, AHeldKeyIsOneKeyDownOneKeyPressOneKeyUpAndOneButtonPress) {
    TextBox& box = screen.add<TextBox>(QStringLiteral("Text1"), TextBoxDesign{.rect = {0, 0, 3000, 600}});
    Button& avanti = screen.add<Button>(QStringLiteral("BottoneAvanti"), ButtonDesign{.caption = QStringLiteral("avanti"), .rect = {0, 900, 1500, 600}});
    int downs = 0, presses = 0, ups = 0, previewed = 0, clicks = 0;
    screen.keyPreview = true;
    screen.onKeyDown = [&](int&, int) { ++previewed; };
    box.onKeyDown = [&](int&, int) { ++downs; };
    box.onKeyPress = [&](int&) { ++presses; };
    box.onKeyUp = [&](int&, int) { ++ups; };
    avanti.onClick = [&] { ++clicks; };
    test::holdKey(box.widget(), Qt::Key_Return, QStringLiteral("\r"), 25);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(previewed, 1);
    test::holdKey(box.widget(), Qt::Key_7, QStringLiteral("7"), 10);
    EXPECT_EQ(box.text(), QStringLiteral("7")) << "a held digit types once";
    test::holdKey(avanti.widget(), Qt::Key_Return, QStringLiteral("\r"), 25);
    EXPECT_EQ(clicks, 1);
    test::holdKey(screen, Qt::Key_5, QStringLiteral("5"), 10);
    EXPECT_EQ(previewed, 3) << "the screen's own keys: one press per held key";
}

TEST(MessageBoxes, AKeyHeldIntoABoxDoesNotAnswerIt) {
    QtDialogs dialogs;
    bool stillOpenAfterRepeats = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        for (int i = 0; i < 20; ++i) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QCoreApplication::sendEvent(target, &release);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QCoreApplication::sendEvent(target, &press);
        }
        stillOpenAfterRepeats = box->isVisible();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(target, &press);  // a fresh press answers it
        if (box->isVisible()) box->close();
    });
    dialogs.message(QStringLiteral("Hai terminato questo esercizio, Anna."), BoxIcon::None, BoxButtons::Ok);
    EXPECT_TRUE(stillOpenAfterRepeats);
}

TEST(MessageBoxes, ALongNameIsCutToFitTheScreen) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(29);
    const QSize room(1152, 648);
    const QFontMetrics fm(font);
    auto height = [&](const QString& t) { return fm.boundingRect(QRect(0, 0, room.width(), 1 << 24), Qt::TextWordWrap, t).height(); };
    QString blanks;
    for (int i = 0; i < 2000; ++i) blanks += QStringLiteral("Anna ");
    const QString longWord(10000, QLatin1Char('x'));
    const QString shortText = QStringLiteral("Ciao Anna. Ti mostro l'elenco dei tuoi esercizi.");
    for (const QString& name : {blanks, longWord}) {
        const QString fitted = fitText(QStringLiteral("Ciao ") + name + QStringLiteral(". Ti mostro l'elenco dei tuoi esercizi."), font, room);
        EXPECT_LE(height(fitted), room.height());
        EXPECT_LE(fm.boundingRect(QRect(0, 0, room.width(), 1 << 24), Qt::TextWordWrap, fitted).width(), room.width());
        EXPECT_TRUE(fitted.startsWith(QStringLiteral("Ciao ")));
        EXPECT_TRUE(fitted.contains(QChar(0x2026))) << "the cut is shown";
    }
    EXPECT_EQ(fitText(shortText, font, room), shortText);
}

// The box as shown: inside the screen, with its button reachable, whatever the name.
TEST(MessageBoxes, ABoxWithALongNameStaysInsideTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QString blanks;
    for (int i = 0; i < 2000; ++i) blanks += QStringLiteral("Anna ");
    for (const double z : {1.0, 1.7})
    for (const QString& name : {blanks, QString(10000, QLatin1Char('x')), QStringLiteral("Anna")}) {
        zoom::set(z);
        QtDialogs dialogs;
        QRect frame, button;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            frame = box->frameGeometry();
            if (auto* b = box->findChild<QAbstractButton*>()) button = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            box->close();
        });
        dialogs.message(QStringLiteral("Ciao ") + name + QStringLiteral(". Ti mostro l'elenco dei tuoi esercizi."), BoxIcon::None, BoxButtons::Ok);
        EXPECT_TRUE(screen.contains(frame)) << frame.width() << "x" << frame.height() << " at " << frame.x() << "," << frame.y();
        EXPECT_TRUE(screen.contains(button)) << button.x() << "," << button.y();
    }
    zoom::set(1.0);
}

// On a 4K board a box's icon is drawn at the box's size, with edges as sharp as at any size (a
// small bitmap scaled up has edges many pixels wide), and the buttons' icons are as tall as
// their text.
TEST(MessageBoxes, TheIconsAreCrispAtTheBoxsSizeOnA4KBoard) {
    zoom::set(zoom::fitting(3840, 2160));
    const int side = boxLook(nullptr, QSize(3840, 2160)).iconSide;
    ASSERT_GT(side, 150);
    for (const BoxIcon icon : {BoxIcon::Information, BoxIcon::Question, BoxIcon::Critical, BoxIcon::Exclamation}) {
        SCOPED_TRACE(int(icon));
        QtDialogs dialogs;
        QImage drawn;
        int textHeight = 0;
        std::vector<int> buttonIcons;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            for (auto* label : box->findChildren<QLabel*>())
                if (!label->pixmap().isNull()) drawn = label->pixmap().toImage();  // the icon's label
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) textHeight = QFontMetrics(label->font()).height();
            for (auto* b : box->findChildren<QAbstractButton*>())
                if (b->isVisible()) buttonIcons.push_back(b->iconSize().height());
            box->close();
        });
        dialogs.message(QStringLiteral("Vuoi uscire dal programma?"), icon, icon == BoxIcon::Question ? BoxButtons::YesNo : BoxButtons::Ok);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn.width(), int(std::lround(side * drawn.devicePixelRatio())));
        // The pixels between transparent and opaque: an edge's anti-aliasing, one or two pixels
        // wide around the shape and its sign.
        int blurred = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (const int a = qAlpha(drawn.pixel(x, y)); a > 24 && a < 232) ++blurred;
        EXPECT_LT(blurred, 8 * drawn.width()) << "edges of " << blurred << " pixels on an icon of " << drawn.width();
        ASSERT_FALSE(buttonIcons.empty());
        for (int h : buttonIcons) EXPECT_GE(h, textHeight) << "a button's icon as tall as its text";
    }
    zoom::set(1.0);
}

// Over a screen zoomed to its content a box is as large as the screen's own things: its text as
// large as the screen's captions, its buttons as large as the screen's smallest button (as
// far as the box's width allows), in the middle of the screen; Enter, Esc and the access keys
// answer it as before.
TEST(MessageBoxes, ABoxOverAZoomedScreenIsAsLargeAsTheScreensOwnThings) {
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    Screen::setFitsContent(true);
    Screen s(QStringLiteral("Prova"));
    Button& small = s.add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = QStringLiteral("&avanti"), .rect = {4000, 3000, 1600, 800}});
    s.add<Label>(QStringLiteral("Label1"), LabelDesign{.caption = QStringLiteral("Esatti"), .rect = {2000, 1000, 6000, 900},
                                                       .font = {QStringLiteral("Arial"), 14.25, true}});
    s.resize(room);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s, 2000));
    s.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_GT(s.zoom(), 1.2) << "the small design is shown large";
    const int captionPx = small.widget().font().pixelSize();
    struct Case {
        const char* what;
        BoxButtons buttons;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        BoxAnswer answer;
    };
    for (const Case& c : {Case{"Enter", BoxButtons::YesNo, Qt::Key_Return, Qt::NoModifier, BoxAnswer::Yes},
                          Case{"Esc", BoxButtons::YesNo, Qt::Key_Escape, Qt::NoModifier, BoxAnswer::No},
                          Case{"Alt+N", BoxButtons::YesNo, Qt::Key_N, Qt::AltModifier, BoxAnswer::No},
                          Case{"Enter on OK", BoxButtons::Ok, Qt::Key_Return, Qt::NoModifier, BoxAnswer::Ok}}) {
        QtDialogs dialogs;
        QRect frame;
        int textPx = 0;
        std::vector<QSize> buttons;
        bool closedByKey = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QCoreApplication::processEvents();
            frame = box->geometry();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) textPx = label->font().pixelSize();
            for (auto* b : box->findChildren<QAbstractButton*>())
                if (b->isVisible()) buttons.push_back(b->size());
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box, 2000));
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(target, c.key, c.modifiers);
            closedByKey = QTest::qWaitFor([&] { return !box->isVisible(); }, 1000);  // an access key clicks as the eye sees it
            if (box->isVisible()) box->close();
        });
        const BoxAnswer answer = dialogs.message(QStringLiteral("Vuoi uscire dal programma?"), BoxIcon::Question, c.buttons);
        EXPECT_TRUE(closedByKey) << c.what;
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_GE(textPx, captionPx) << c.what;
        ASSERT_FALSE(buttons.empty()) << c.what;
        const int widthRoom = (frame.width() - 3 * zoom::px(180, s.zoom())) / 2;
        for (const QSize& b : buttons) {
            EXPECT_GE(b.height(), small.widget().height()) << c.what;
            EXPECT_GE(b.width(), std::min(small.widget().width(), widthRoom)) << c.what;
        }
        const QPoint middle = s.geometry().center();
        EXPECT_LE(std::abs(frame.center().x() - middle.x()), 4) << c.what;
        EXPECT_LE(std::abs(frame.center().y() - middle.y()), 4) << c.what;
    }
    Screen::setFitsContent(false);
    zoom::set(1.0);
}

TEST_F(FormsTest, DraggingDropsTheSourceOnTheTargetUnderThePointer) {
    Image& card = screen.add<Image>(QStringLiteral("Image1"), ImageDesign{.rect = {120, 120, 1200, 1500}});
    card.setDragAutomatic(true);
    Label& slot = screen.add<Label>(QStringLiteral("Label6"), LabelDesign{.rect = {4000, 3000, 1500, 1500}});
    Label& other = screen.add<Label>(QStringLiteral("Label7"), LabelDesign{.rect = {6000, 3000, 1500, 1500}, .visible = true});
    std::vector<QString> drops;
    slot.onDragDrop = [&](Control& source, int, int) { drops.push_back(QStringLiteral("slot:") + source.name()); };
    other.setEnabled(false);
    other.onDragDrop = [&](Control&, int, int) { drops.push_back(QStringLiteral("disabled")); };

    test::drag(card, slot);
    EXPECT_EQ(drops, (std::vector<QString>{QStringLiteral("slot:Image1")}));
    EXPECT_EQ(card.left(), 120) << "the source never moves by itself";

    test::drag(card, other);                 // a disabled target receives nothing
    test::dragTo(card, screen, 9000, 8000);  // nor does the bare screen
    EXPECT_EQ(drops.size(), 1u);

    card.setEnabled(false);  // a disabled control does not drag
    test::drag(card, slot);
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(FormsTest, TheOutlineFollowsThePointerWhileDragging) {
    Image& card = screen.add<Image>(QStringLiteral("Image1"), ImageDesign{.rect = {150, 150, 1500, 1500}});
    card.setDragAutomatic(true);
    QWidget& w = card.widget();
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(screen.isDragging());
    QTest::mouseMove(&w, QPoint(60, 40));
    EXPECT_TRUE(screen.dragOutline()->isVisible());
    EXPECT_EQ(screen.dragOutline()->geometry(), QRect(10 + 50, 10 + 30, 100, 100));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_FALSE(screen.isDragging());
    EXPECT_FALSE(screen.dragOutline()->isVisible());
}

TEST(Assets, EveryPictureAndSoundIsThereAndDecodes) {
    const QString folder = test::programFolder();
    QStringList pictures;
    for (int n = 1; n <= 20; ++n) pictures << QStringLiteral("gif/%1.gif").arg(n);
    for (int n = 0; n <= 9; ++n) pictures << QStringLiteral("gif/m%1.gif").arg(n);
    for (int n = 1; n <= 9; ++n) pictures << QStringLiteral("gif/%1a.gif").arg(n) << QStringLiteral("gif/%1b.gif").arg(n);
    for (int n = 3; n <= 6; ++n) pictures << QStringLiteral("gif/bimbi/%1.gif").arg(n);
    for (char letter : std::string("abcdefghilmn"))
        for (int n = 0; n <= 9; ++n) pictures << QStringLiteral("jpg/%1%2.jpg").arg(QLatin1Char(letter)).arg(n);
    EXPECT_EQ(pictures.size(), 20 + 10 + 18 + 4 + 120);
    for (const QString& p : pictures) {
        QImageReader reader(folder + QLatin1Char('/') + p);
        const QByteArray expected = p.endsWith(QLatin1String(".gif")) ? "gif" : "jpeg";
        EXPECT_EQ(reader.format(), expected) << p.toStdString();
        EXPECT_FALSE(reader.read().isNull()) << p.toStdString();
    }
    QStringList sounds{QStringLiteral("suoni/no.wav"), QStringLiteral("suoni/suono.wav")};
    for (int k = 1; k <= 4; ++k) sounds << QStringLiteral("suoni/si%1.wav").arg(k);
    for (int n = 1; n <= 9; ++n) sounds << QStringLiteral("VOCI/%1.wav").arg(n);
    for (const QString& s : sounds) {
        QFile f(folder + QLatin1Char('/') + s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s.toStdString();
        const QByteArray head = f.read(44);
        EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") << s.toStdString();
        EXPECT_GT(f.size(), 2000) << s.toStdString() << " is too short to be heard";
    }
    // Every sound at one loudness, and the voices start at once: the silence before the word is trimmed.
    for (const QString& s : sounds) {
        QFile f(folder + QLatin1Char('/') + s);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll().mid(44);
        std::vector<double> samples;
        for (qsizetype i = 0; i + 1 < data.size(); i += 2) samples.push_back(qint16(quint8(data[i]) | (quint8(data[i + 1]) << 8)) / 32768.0);
        double sum = 0;
        for (double v : samples) sum += v * v;
        const double rmsDb = 20 * std::log10(std::sqrt(sum / double(samples.size())));
        EXPECT_NEAR(rmsDb, -18.0, 1.0) << s.toStdString();
        if (s.startsWith(QLatin1String("VOCI"))) {
            // Speech: the 5 ms windows within 35 dB of the word's loudest. It starts within 30 ms
            // of the file's start ("Riascolta" answers at once) and lasts 0.45 s or more, long
            // enough for a child of five to hear the word whole.
            const std::size_t window = 22050 / 200;
            std::vector<double> rms;
            for (std::size_t at = 0; at + window <= samples.size(); at += window) {
                double e = 0;
                for (std::size_t i = at; i < at + window; ++i) e += samples[i] * samples[i];
                rms.push_back(std::sqrt(e / double(window)));
            }
            ASSERT_FALSE(rms.empty()) << s.toStdString();
            const double loudest = *std::max_element(rms.begin(), rms.end());
            std::size_t first = rms.size(), last = 0;
            for (std::size_t w = 0; w < rms.size(); ++w)
                if (rms[w] >= loudest * std::pow(10.0, -35.0 / 20)) first = std::min(first, w), last = w;
            EXPECT_LE(double(first * window) / 22050, 0.030) << s.toStdString() << " starts late";
            EXPECT_GE(double((last + 1 - first) * window) / 22050, 0.45) << s.toStdString() << " is too short to be heard whole";
        }
    }
    // "tre" has the closed /e/ of standard Italian (tré): the build's report lists each word's phones.
    QFile report(folder + QStringLiteral("/assets-report.txt"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(report.readAll());
    if (lines.contains(QStringLiteral("festival")))
        EXPECT_TRUE(lines.contains(QStringLiteral("\"tre\"\tspeech from")) && lines.contains(QStringLiteral("phones t r e1"))) << lines.toStdString();
    // The twenty counting pictures are twenty different objects.
    QSet<QByteArray> distinct;
    for (int n = 1; n <= 20; ++n) {
        QFile f(folder + QStringLiteral("/gif/%1.gif").arg(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        distinct.insert(f.readAll());
    }
    EXPECT_EQ(distinct.size(), 20);
}

}  // namespace
}  // namespace contalino

#include "platform/sound.h"

namespace contalino {
namespace {

TEST(SoundRules, ANewSoundStopsTheOldTheSameOneGoesOnAndMissingFilesAreSilent) {
    const struct {
        bool output, exists, same, playing;
        long long ms;
        Playback expected;
    } cases[] = {
        {true, true, false, false, -1, Playback::Start},        // the first sound
        {true, true, false, true, 200, Playback::Start},        // another sound stops the one playing
        {true, true, true, true, 200, Playback::KeepCurrent},   // the same sound twice in a row is heard once
        {true, true, true, false, 200, Playback::Start},        // ... but again once it has ended
        {true, true, true, true, 3500, Playback::Start},        // a back end that never reports the end
        {true, false, false, true, 200, Playback::Silence},     // a missing file
        {false, true, false, false, -1, Playback::Silence},     // no audio device
    };
    for (const auto& c : cases)
        EXPECT_EQ(decidePlayback(c.output, c.exists, c.same, c.playing, c.ms), c.expected)
            << c.output << c.exists << c.same << c.playing << " " << c.ms;
}

}  // namespace
}  // namespace contalino

// ---------------------------------------------------------------- a held key is one press

namespace contalino {
namespace {

// Sent: a release as the X server sent it, read before the windows (which may never get it).
enum class Ev { Press, Release, Sent };
struct KeyStep {
    Ev ev;
    std::uint64_t ms;
    bool flagged;
    bool accepted;
};
struct HoldCase {
    const char* name;
    std::vector<KeyStep> steps;
    bool repeatsFlagged = false;  // the platform flags every repeat (Wayland, Windows)
};

class KeyHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(KeyHold, OnlyTheFirstPressAndTheLastReleaseCount) {
    KeyHoldTracker tracker;
    tracker.setRepeatsFlagged(GetParam().repeatsFlagged);
    int i = 0;
    for (const KeyStep& s : GetParam().steps) {
        if (s.ev == Ev::Sent) {
            tracker.releaseSent(36, s.ms);
        } else {
            const bool got = s.ev == Ev::Press ? tracker.acceptPress(36, s.ms, s.flagged) : tracker.acceptRelease(36, s.ms, s.flagged);
            EXPECT_EQ(got, s.accepted) << "step " << i;
        }
        ++i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AsTheServerSendsThem, KeyHold,
    ::testing::Values(
        // Detectable auto-repeat: presses without releases, none flagged by Qt.
        HoldCase{"PressesWithoutReleases",
                 {{Ev::Press, 1000, false, true}, {Ev::Press, 1660, false, false}, {Ev::Press, 1700, false, false}, {Ev::Release, 1733, false, true}}},
        // Release/press pairs sharing a timestamp, the flag missed on one pair.
        HoldCase{"PairsWithAMissedFlag",
                 {{Ev::Press, 1000, false, true},
                  {Ev::Release, 1660, true, false},
                  {Ev::Press, 1660, true, false},
                  {Ev::Release, 1700, false, true},
                  {Ev::Press, 1700, false, false},
                  {Ev::Release, 1790, false, true}}},
        // The same press seen twice (a shortcut check, then the window) keeps its answer.
        HoldCase{"SamePressAskedTwice", {{Ev::Press, 1000, false, true}, {Ev::Press, 1000, false, true}, {Ev::Release, 1100, false, true}}},
        // Two quick presses of one key are two presses.
        HoldCase{"TwoTaps", {{Ev::Press, 1000, false, true}, {Ev::Release, 1080, false, true}, {Ev::Press, 1200, false, true}}},
        // Qt on Wayland: the repeats of a hold (release/press pairs, flagged) carry the timestamp
        // of the press that began it.
        HoldCase{"WaylandRepeatsCarryTheFirstPressTime",
                 {{Ev::Press, 1000, false, true},
                  {Ev::Release, 1000, true, false},
                  {Ev::Press, 1000, true, false},
                  {Ev::Release, 1000, true, false},
                  {Ev::Press, 1000, true, false},
                  {Ev::Release, 3000, false, true},
                  {Ev::Press, 3200, false, true}}},
        // A release the program never saw (the keyboard was elsewhere) does not block the key.
        HoldCase{"MissedRelease", {{Ev::Press, 1000, false, true}, {Ev::Press, 9000, false, true}, {Ev::Press, 9040, false, false}}},
        // A quick tap opened a message box: its release went to the window the box blocks, and
        // only the server's copy was read. The next press is new; a repeat the server sent in
        // the millisecond of a release (read after it) is not.
        HoldCase{"ReleaseLostToABlockedWindow", {{Ev::Press, 1000, false, true}, {Ev::Sent, 1005, false, true}, {Ev::Press, 1300, false, true}}},
        HoldCase{"RepeatInTheMillisecondOfTheRelease",
                 {{Ev::Press, 1000, false, true}, {Ev::Press, 1660, false, false}, {Ev::Sent, 1700, false, true}, {Ev::Press, 1700, false, false}}},
        // Where every repeat is flagged, a press soon after one whose release was lost (a message
        // box blocked its window) is new; the repeats of a hold after it are not.
        HoldCase{"LostReleaseWhereRepeatsAreFlagged",
                 {{Ev::Press, 1000, false, true}, {Ev::Press, 1300, false, true}, {Ev::Press, 1300, true, false}, {Ev::Release, 1900, false, true}},
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace contalino

// ---------------------------------------------------------------- disabled captions

namespace contalino {
namespace {

// A finished exercise's button (green, disabled) and a disabled "avanti" (red) still read: the
// caption's ink against the face is at least 4.5 : 1, in a shade of the face, not black.
TEST(DisabledCaptions, ReadAtLeastFourAndAHalfToOneOnEveryFace) {
    Screen screen(QStringLiteral("Prova"));
    for (const Colour face : {Colour(0xE0E0E0), Colour(0x80FF80), Colour(0x00C000), Colour(0x0000FF), Colour(0xC8D0D4), Colour(0xFFFFFF)}) {
        const QColor faceColour = toQColor(face);
        const QColor ink = disabledCaptionColour(faceColour);
        EXPECT_GE(contrastRatio(ink, faceColour), 4.5) << std::hex << face;
        EXPECT_NE(ink, QColor(Qt::black)) << std::hex << face;
        // As drawn: the darkest pixel of a disabled button's caption.
        Button& b = screen.add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = QStringLiteral("avanti"), .rect = {0, 0, 3000, 900},
                                                                             .back = face, .enabled = false});
        const QImage shot = b.widget().grab().toImage();
        const CaptionLayout l = b.captionLayout();
        double best = 1;
        for (int y = l.needed.top(); y <= l.needed.bottom(); ++y)
            for (int x = l.needed.left(); x <= l.needed.right(); ++x) best = std::max(best, contrastRatio(shot.pixelColor(x, y), faceColour));
        EXPECT_GE(best, 4.5) << std::hex << face;
    }
}

}  // namespace
}  // namespace contalino
