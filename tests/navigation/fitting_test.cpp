// Each screen zoomed to what it shows: on a whiteboard, a laptop and an old projector the
// controls stand large and in the middle of the screen, and stay there as the tasks change.
#include "navigation/screens.h"
#include "support/fakes.h"

#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace contalino {
namespace {

struct ScreenSize {
    int width, height;
};

void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class Fitting : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        zoom::set(zoom::fitting(GetParam().width, GetParam().height));
        Screen::setFitsContent(true);
    }
    void TearDown() override {
        Screen::setFitsContent(false);
        zoom::set(1.0);
    }

    // Shows a screen at the whole size as the program shows it full screen: sized before it
    // shows, so fitted as it shows, between its Load and its Activate.
    Screen& showAtFullSize(test::TestApp& t, ScreenId id) {
        t.navigator->setWindowSize(QSize(GetParam().width, GetParam().height));
        t.show(id);
        QCoreApplication::processEvents();
        return *t.current();
    }
};

// Where a screen shows things: its controls of the design area on show, and those waiting hidden
// in it (the sign a comparison puts in the middle, the bar of an exercise off the path), in
// the pixels of that area. A panel parked partly outside the area is not among them.
QRect contentShown(const Screen& s) {
    QRect box;
    for (const auto& c : s.controls()) {
        if (c->widget().parentWidget() != &s.client() || c->widget().size().isEmpty()) continue;
        const Rect r = c->rect();
        const bool parked = r.left < 0 || r.top < 0 || r.left + r.width > 12000 || r.top + r.height > 9000;
        if (c->isVisible() || !parked) box |= c->widget().geometry();
    }
    return box;
}

// The controls on show that stand, wholly or in part, outside the screen's area.
QStringList outside(const Screen& s) {
    QStringList names;
    const QRect room = s.client().rect();
    for (const auto& c : s.controls())
        if (c->widget().parentWidget() == &s.client() && c->widget().isVisible() && !c->widget().size().isEmpty() &&
            !room.contains(c->widget().geometry()))
            names << c->name() + QLatin1Char('(') + QString::number(c->index()) + QLatin1Char(')');
    return names;
}

TEST_P(Fitting, EveryScreenFillsTheScreenCentredAndKeepsItsControlsOnItAsTasksChange) {
    const bool table = qEnvironmentVariableIsSet("CONTALINO_FITTING_TABLE");
    for (int id = int(ScreenId::FormAvvio); id <= int(ScreenId::Form47); ++id) {
        test::TestApp t;
        Screen& s = showAtFullSize(t, ScreenId(id));
        const std::string name = screenName(ScreenId(id)).toStdString();
        const QRect room = s.client().rect();
        ASSERT_EQ(room.width(), GetParam().width) << name;
        const QRect shown = contentShown(s);
        ASSERT_FALSE(shown.isEmpty()) << name;
        const int left = shown.left() - room.left(), right = room.right() - shown.right();
        const int top = shown.top() - room.top(), bottom = room.bottom() - shown.bottom();
        const double wide = double(shown.width()) / room.width(), tall = double(shown.height()) / room.height();
        if (table)
            std::cout << name << " " << GetParam().width << "x" << GetParam().height << " content " << shown.x() << "," << shown.y() << " "
                      << shown.width() << "x" << shown.height() << " margins l" << left << " r" << right << " t" << top << " b" << bottom
                      << " fill " << int(wide * 100) << "% x " << int(tall * 100) << "%\n";
        if (table)
            for (const auto& c : s.controls())
                if (c->widget().parentWidget() == &s.client() && !c->isVisible())
                    std::cout << "   hidden " << c->name().toStdString() << "(" << c->index() << ") " << c->left() << "," << c->top() << " " << c->width() << "x" << c->height() << "\n";
        EXPECT_GE(std::max(wide, tall), 0.9) << name << ": fills " << wide << " of the width and " << tall << " of the height";
        // Centred within a few pixels along the side it fills, and in the middle along the other.
        const int few = std::max(6, room.height() / 60);
        EXPECT_LE(std::abs(left - right), few) << name << ": " << left << " px on the left, " << right << " on the right";
        EXPECT_LE(std::abs(top - bottom), few) << name << ": " << top << " px above, " << bottom << " below";
        EXPECT_TRUE(outside(s).isEmpty()) << name << ": " << outside(s).join(QLatin1Char(' ')).toStdString();

        // New tasks, again and again: the controls move, the zoom stays.
        if (isExercise(ScreenId(id))) {
            MenuCommand* azzera = s.menu(QStringLiteral("MenuAzzera"));
            ASSERT_NE(azzera, nullptr) << name;
            for (int run = 0; run < 12; ++run) {
                azzera->trigger();
                QCoreApplication::processEvents();
                EXPECT_TRUE(outside(s).isEmpty()) << name << ": " << outside(s).join(QLatin1Char(' ')).toStdString();
            }
            EXPECT_EQ(s.refits(), 0) << name << ": zoomed again as its controls moved";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SchoolScreens, Fitting, ::testing::Values(ScreenSize{1920, 1080}, ScreenSize{1366, 768}, ScreenSize{1024, 768}, ScreenSize{1680, 1050}));

}  // namespace
}  // namespace contalino
