// The row of keys a child who uses two switches types with, on the screen the X server has (the
// tests run it at 1024 x 768, 1280 x 1024 and 3840 x 2160), with the program's zoom and screens
// shown full screen as the program shows them: every key, "⌫" and "⏎" inside the screen, the
// frame on "⏎" in sight, and "Esatti", "Errati" and the face not covered.
#include "core/aids.h"
#include "exercises/words/wordsscreen.h"
#include "navigation/scanning.h"
#include "navigation/screens.h"
#include "support/fakes.h"
#include "x11/realinput.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::RealInput;

QRect globalRect(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

TEST(KeyRowOnTheScreen, EveryKeyIsInsideTheScreenAndTheCountersAndTheFaceStayInSight) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    SCOPED_TRACE(QStringLiteral("a screen of %1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
    test::TestApp t;
    // As the program shows its screens: zoomed to the screen, each fitted to its content, full screen.
    zoom::set(zoom::fitting(screen.width(), screen.height()));
    Screen::setFitsContent(true);
    t.navigator = std::make_unique<ScreenNavigator>(*t.app, [] {}, true);
    t.app->navigator = t.navigator.get();
    t.app->aids.scan = Aids::Scan::TwoSwitches;
    t.show(ScreenId::form24);  // "Scrivi il numero in cifre"
    auto& s = t.screen<WordsScreen>();
    test::presentToChild(s);
    const Scanner& scanner = t.navigator->scanner();

    // Space moves the frame to the box; Enter opens the row.
    for (int i = 0; i < 20 && scanner.highlightedWidget() != &s.Text1().widget(); ++i)
        RealInput::play([](RealInput& in) { in.tap("space"); }, 150);
    ASSERT_EQ(scanner.highlightedWidget(), &s.Text1().widget()) << "the frame reached the box";
    RealInput::play([](RealInput& in) { in.tap("Return"); }, 300);

    QStringList keys;
    QRect row;
    for (QLabel* cell : s.findChildren<QLabel*>()) {
        const QString key = cell->property("scanKey").toString();
        if (key.isEmpty() || !cell->isVisible()) continue;
        keys << key;
        const QRect r = globalRect(*cell);
        row |= r;
        EXPECT_TRUE(screen.contains(r)) << key.toStdString() << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
    EXPECT_EQ(keys.size(), 12) << keys.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(keys.contains(QStringLiteral("0")) && keys.contains(QStringLiteral("invio")) && keys.contains(QStringLiteral("cancella")));
    const std::pair<const char*, const QWidget*> frameControls[] = {
        {"Esatti", &s.Label1().widget()},          {"its count", &s.EtichettaEsatti().widget()},
        {"Errati", &s.Label2().widget()},          {"its count", &s.EtichettaErrati().widget()},
        {"the face (yes)", &s.ComandoIconaSi().widget()}, {"the face (no)", &s.ComandoIconaNo().widget()},
        {"the box", &s.Text1().widget()},
    };
    for (const auto& [what, w] : frameControls) EXPECT_FALSE(row.intersects(globalRect(*w))) << "the row covers " << what;
    RecordProperty("rowWidth", row.width());
    std::printf("The row at %d x %d: %d x %d px at %d,%d\n", screen.width(), screen.height(), row.width(), row.height(), row.x(), row.y());

    // The frame goes to "⏎" and is seen there.
    for (int i = 0; i < 20 && scanner.highlighted() != QLatin1String("invio"); ++i)
        RealInput::play([](RealInput& in) { in.tap("space"); }, 150);
    ASSERT_EQ(scanner.highlighted(), QStringLiteral("invio"));
    ASSERT_NE(scanner.frame(), nullptr);
    EXPECT_TRUE(screen.contains(globalRect(*scanner.frame()))) << "the frame on the confirming key is in sight";
    Screen::setFitsContent(false);
    zoom::set(1.0);
}

}  // namespace
}  // namespace contalino
