// The row of keys a child who uses two switches types with, on the screen the X server has (the
// tests run it at 1024 x 768, 1280 x 1024 and 3840 x 2160), with the program's zoom and screens
// shown full screen as the program shows them: every key, "⌫" and "⏎" inside the screen, the
// frame on "⏎" in sight, and "Esatti", "Errati" and the face not covered.
#include "core/aids.h"
#include "core/language.h"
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

// The key the frame is on ("7", "cancella", "invio"), if it is on one.
QString framedKey(const Scanner& scanner) {
    const QWidget* w = scanner.highlightedWidget();
    return w ? w->property("scanKey").toString() : QString();
}

TEST(KeyRowOnTheScreen, EveryKeyIsInsideTheScreenAndTheCountersAndTheFaceStayInSight) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    SCOPED_TRACE(QStringLiteral("a screen of %1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
    for (const char* language : {"it", "en"}) {
        SCOPED_TRACE(language);
        test::TestApp t;
        t.app->pcLanguage = QString::fromLatin1(language);
        t.app->applyLanguage();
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
            if (key == QLatin1String("cancella") || key == QLatin1String("invio"))
                EXPECT_EQ(cell->text(), key == QLatin1String("invio") ? QStringLiteral("⏎") : QStringLiteral("⌫")) << "the sign, in every language";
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
        std::printf("The row at %d x %d: %d x %d px at %d,%d\n", screen.width(), screen.height(), row.width(), row.height(), row.x(), row.y());

        // The answer's digit, then "⏎", framed in sight and chosen: the answer is right.
        const QString answer = QString::number(t.state().currentAnswer);
        for (const QString& key : {answer, QStringLiteral("invio")}) {
            for (int i = 0; i < 20 && framedKey(scanner) != key; ++i) RealInput::play([](RealInput& in) { in.tap("space"); }, 150);
            ASSERT_EQ(framedKey(scanner), key);
            ASSERT_NE(scanner.frame(), nullptr);
            EXPECT_TRUE(screen.contains(globalRect(*scanner.frame()))) << "the frame on " << key.toStdString() << " is in sight";
            RealInput::play([](RealInput& in) { in.tap("Return"); }, 300);
        }
        EXPECT_EQ(t.state().correctCount, 1) << "confirmed with the row's own key";
        Screen::setFitsContent(false);
        zoom::set(1.0);
    }
    language::use(QStringLiteral("it"), test::programFolder());
}

}  // namespace
}  // namespace contalino
