// Captions that are longer or shorter in another language fit their boxes and keep their places:
// the counters' titles of every exercise screen, the start screen's title, the credits.
#include "core/catalogue.h"
#include "core/language.h"
#include "core/routines.h"
#include "exercises/frame/exercisescreen.h"
#include "navigation/startscreens.h"
#include "support/fakes.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace contalino {
namespace {

// How wide a label's caption is drawn, at its widest line.
int drawnWidth(const QLabel& l) {
    const QFontMetrics fm(l.font());
    int w = 0;
    for (const QString& line : l.text().split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}
// Where a one-line caption is drawn across its label (its whole height).
QRect drawnRect(const QLabel& l) {
    const QRect r = l.contentsRect().translated(l.pos());
    const int w = drawnWidth(l);
    if (l.alignment() & Qt::AlignHCenter) return QRect(r.center().x() - w / 2, r.top(), w, r.height());
    if (l.alignment() & Qt::AlignRight) return QRect(r.right() + 1 - w, r.top(), w, r.height());
    return QRect(r.left(), r.top(), w, r.height());
}
int drawnCentre(const QLabel& l) { return drawnRect(l).center().x(); }

class CaptionsInLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        t.app->pcLanguage = QString::fromLatin1(GetParam());
        t.app->applyLanguage();
        ASSERT_EQ(language::current(), t.app->pcLanguage);
    }
    void TearDown() override { language::use(QStringLiteral("it"), test::programFolder()); }
    test::TestApp t;
};

TEST_P(CaptionsInLanguage, TheCountersTitlesFitTheirBoxesBesideTheirCounts) {
    for (const Exercise& e : catalogue::all()) {
        SCOPED_TRACE(screenName(e.screen()).toStdString());
        t.show(e.screen());
        auto& s = dynamic_cast<ExerciseScreen&>(*t.current());
        const std::pair<Label*, Label*> pairs[] = {{&s.Label1(), &s.EtichettaEsatti()}, {&s.Label2(), &s.EtichettaErrati()}};
        for (const auto& [title, count] : pairs) {
            const auto& l = static_cast<const QLabel&>(title->widget());
            EXPECT_LE(drawnWidth(l), l.contentsRect().width()) << "\"" << l.text().toStdString() << "\" is wider than its box";
            // Its count as a run starts ("0"), and as it is drawn after the first answers (" 88").
            for (const char* shown : {"0", " 88"}) {
                count->setCaption(QString::fromLatin1(shown));
                const QRect counted = drawnRect(static_cast<const QLabel&>(count->widget()));
                if (!counted.intersects(QRect(0, l.y(), 1 << 20, l.height()))) continue;  // not on its line
                EXPECT_FALSE(drawnRect(l).intersects(counted)) << "\"" << l.text().toStdString() << "\" meets its count \"" << shown << "\"";
            }
        }
    }
}

TEST_P(CaptionsInLanguage, TheStartScreensTitleFitsAndStandsWhereTheItalianOneDoes) {
    t.show(ScreenId::FormAvvio);
    auto* title = dynamic_cast<Label*>(t.current()->control(QStringLiteral("Label2"), 1));
    ASSERT_NE(title, nullptr);
    const auto& l = static_cast<const QLabel&>(title->widget());
    EXPECT_LE(drawnWidth(l), l.contentsRect().width()) << l.text().toStdString();
    // The Italian words begin where the design's box does, as they always have; every
    // language's title has its middle where the Italian one's is.
    const QRect design = t.current()->placeOf(Rect{2640, 360, 4935, 855}, true);
    const QFontMetrics fm(l.font());
    const int italianCentre = design.left() + fm.horizontalAdvance(QStringLiteral("Esercitazioni matematiche")) / 2;
    EXPECT_NEAR(drawnCentre(l), italianCentre, 2) << l.text().toStdString();
    if (GetParam() == std::string("it")) EXPECT_NEAR(drawnRect(l).left(), design.left(), 2);
    EXPECT_NEAR(drawnRect(l).top(), design.top(), 4) << "on the design's line";
}

TEST_P(CaptionsInLanguage, TheCreditsNameTheGroupInTheLanguage) {
    const QString credits = creditText();
    EXPECT_TRUE(credits.startsWith(GetParam() == std::string("en") ? QStringLiteral("Contalino Group") : QStringLiteral("Gruppo Contalino  \r\n")))
        << credits.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ItalianAndEnglish, CaptionsInLanguage, ::testing::Values("it", "en"));

}  // namespace
}  // namespace contalino
