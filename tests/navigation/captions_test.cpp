// Every caption of every screen is drawn whole at the screen sizes schools have: nothing cut at
// the top, the bottom or the sides of its control.
#include "navigation/screens.h"
#include "support/fakes.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace contalino {
namespace {

struct ScreenSize {
    int width, height;
};

void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class Captions : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override { zoom::set(zoom::fitting(GetParam().width, GetParam().height)); }
    void TearDown() override { zoom::set(1.0); }
};

bool inside(const QRect& inner, const QRect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}

// Where the letters of a label's caption fall. A caption on one line is measured by its ink (a
// large digit in a tight box shows whole even when its line's leading does not fit); wrapped
// captions by their lines. The underscores that end a task line (" 6 +  3 = _________") run on
// under the answer box by design and are left out.
QRect inkOf(const QLabel& q, QString text) {
    while (text.endsWith(QLatin1Char('_'))) text.chop(1);
    QRect room = q.contentsRect();
    // A framed label indents its text by half an "x" from the edges it is aligned to, the top
    // edge included.
    const int indent = q.indent() >= 0 ? q.indent() : (q.frameWidth() > 0 ? QFontMetrics(q.font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    if (q.alignment() & Qt::AlignTop) room.setTop(room.top() + indent);
    if (q.alignment() & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (q.alignment() & Qt::AlignRight) room.setRight(room.right() - indent);
    const QFontMetrics fm(q.font());
    const int flags = int(q.alignment()) | (q.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect lines = fm.boundingRect(room, flags, text);
    if (lines.height() > fm.lineSpacing() * 3 / 2) return lines;  // wrapped onto several lines
    const int y = (q.alignment() & Qt::AlignVCenter) ? room.top() + (room.height() - fm.height()) / 2 : room.top();
    const QRect ink = fm.tightBoundingRect(text);
    return ink.translated(lines.left(), y + fm.ascent());
}

TEST_P(Captions, FitTheirControls) {
    int checked = 0;
    for (int id = int(ScreenId::FormAvvio); id <= int(ScreenId::Form47); ++id) {
        test::TestApp t;
        t.show(ScreenId(id));
        for (const auto& c : t.current()->controls()) {
            const QString where = screenName(ScreenId(id)) + QLatin1Char('.') + c->name() + QLatin1Char('(') + QString::number(c->index()) + QLatin1Char(')');
            if (const auto* b = dynamic_cast<const Button*>(c.get()); b && !b->caption().trimmed().isEmpty()) {
                const CaptionLayout l = b->captionLayout();
                EXPECT_TRUE(inside(l.needed, l.area)) << where.toStdString() << " \"" << b->caption().toStdString() << "\" needs "
                                                      << l.needed.width() << "x" << l.needed.height() << ", has " << l.area.width() << "x"
                                                      << l.area.height();
                EXPECT_TRUE(inside(l.area, b->widget().rect())) << where.toStdString();
                ++checked;
            } else if (const auto* lab = dynamic_cast<const Label*>(c.get()); lab && !lab->caption().trimmed().isEmpty() && lab->isVisible()) {
                const auto& q = static_cast<const QLabel&>(lab->widget());
                const QRect needed = inkOf(q, lab->caption());
                const QRect room = q.contentsRect();
                EXPECT_TRUE(inside(needed, room)) << where.toStdString() << " \"" << lab->caption().toStdString() << "\" needs " << needed.width()
                                                  << "x" << needed.height() << ", has " << room.width() << "x" << room.height();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 300);
}

INSTANTIATE_TEST_SUITE_P(SchoolScreens, Captions, ::testing::Values(ScreenSize{800, 600}, ScreenSize{1280, 1024}, ScreenSize{1366, 768}, ScreenSize{1920, 1080}));

}  // namespace
}  // namespace contalino
