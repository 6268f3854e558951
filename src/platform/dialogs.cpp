#include "platform/dialogs.h"

#include "platform/modalbox.h"
#include "platform/screen.h"
#include "platform/units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QAbstractButton>
#include <QLabel>
#include <QGridLayout>
#include <QLayout>
#include <QStyle>
#include <QRegularExpression>
#include <QScreen>
#include <QMessageBox>

#include <algorithm>

namespace contalino {

namespace {
// A key held down since before the box opened repeats into it; its repeats must not answer it.
class IgnoreHeldKeys : public QObject {
public:
    explicit IgnoreHeldKeys(QWidget& box) : box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        return w && w->window() == &box_ && static_cast<QKeyEvent*>(e)->isAutoRepeat();
    }

private:
    QWidget& box_;
};

// A message box that takes the width its look asks for: Qt's own sizing wraps a text at 500 px
// whatever the font, which cut a line at the screen's zoom.
class SizedBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    BoxLook look;

protected:
    // Qt sizes the box as it shows and whenever its layout asks (after a change of font): each
    // time, the look's size is put back.
    bool event(QEvent* e) override {
        const bool handled = QMessageBox::event(e);
        if ((e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show) && !sizing_) applyLook();
        return handled;
    }

private:
    void applyLook() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QLayout* l = layout();
        if (!label || !l) return;
        sizing_ = true;
        label->setWordWrap(true);
        const QFontMetrics fm(look.font);
        int textWidth = 0;
        for (const QString& line : text().split(QLatin1Char('\n'))) textWidth = std::max(textWidth, fm.horizontalAdvance(line) + 2);
        // A little room over the widest line: a label wraps a line that fits it to the pixel.
        textWidth = std::min(textWidth + fm.averageCharWidth(), look.textRoom.width());
        // What the box takes beside its text: the margins, and the icon's column when it has one.
        const int iconWidth = iconPixmap().isNull() ? 0 : iconPixmap().width() + look.margin;
        int width = 2 * look.margin + iconWidth + textWidth;
        const int buttonCount = int(buttons().size());
        for (QAbstractButton* b : buttons()) width = std::max(width, 2 * look.margin + buttonCount * (b->minimumWidth() + look.margin / 2));
        if (const QScreen* s = screen()) width = std::min(width, s->availableGeometry().width() * 95 / 100);
        if (auto* grid = qobject_cast<QGridLayout*>(l); grid && iconPixmap().isNull()) {
            // No icon: its column takes no room.
            grid->setColumnMinimumWidth(0, 0);
            grid->setHorizontalSpacing(0);
        }
        auto heightFor = [&](int w) { return l->hasHeightForWidth() ? l->totalHeightForWidth(w) : l->totalMinimumSize().height(); };
        if (size() != QSize(width, heightFor(width))) setFixedSize(width, heightFor(width));
        // The text's line as wide as it was fitted to, whatever the layout keeps beside it.
        l->activate();
        if (const int missing = textWidth - label->contentsRect().width(); missing > 0) {
            width += missing;
            setFixedSize(width, heightFor(width));
        }
        const int height = this->height();
        // In the middle of the screen it stands over (of the whole screen without one), never
        // past its edges.
        const QRect over = parentWidget() ? parentWidget()->geometry() : screen() ? screen()->availableGeometry() : QRect();
        if (over.isValid()) {
            QRect placed(over.center() - QPoint(width / 2, height / 2), QSize(width, height));
            if (const QScreen* s = screen()) {
                const QRect room = s->availableGeometry();
                placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - width + 1)));
                placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - height + 1)));
            }
            move(placed.topLeft());
        }
        sizing_ = false;
    }
    bool sizing_ = false;
};
}  // namespace

#ifndef __EMSCRIPTEN__
int answerOf(QMessageBox& box) { return box.exec(); }
#endif

QString fitText(const QString& text, const QFont& font, QSize room) {
    const QFontMetrics fm(font);
    const int width = std::max(1, room.width());
    QString out;
    static const QRegularExpression words(QStringLiteral("(\\s+)"));
    qsizetype at = 0;
    for (auto it = words.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += fm.elidedText(text.mid(at, m.capturedStart() - at), Qt::ElideRight, width);
        out += m.captured();
        at = m.capturedEnd();
    }
    out += fm.elidedText(text.mid(at), Qt::ElideRight, width);
    auto height = [&](const QString& t) { return fm.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, t).height(); };
    if (height(out) <= room.height()) return out;
    const QString ellipsis(QChar(0x2026));
    qsizetype lo = 0, hi = out.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (height(out.left(mid) + ellipsis) <= room.height())
            lo = mid;
        else
            hi = mid - 1;
    }
    return out.left(lo) + ellipsis;
}

BoxLook boxLook(const Screen* screen, QSize room) {
    BoxLook look;
    const double z = screen ? screen->zoom() : zoom::value();
    // The text as large as the screen's ordinary captions ("avanti", "Esatti").
    look.font = toQFont(Font{QStringLiteral("Arial"), 14.25, true});
    look.font.setPixelSize(std::max(14, int(std::lround(14.25 * 4.0 / 3.0 * z))));
    look.margin = std::max(11, zoom::px(180, z));
    look.iconSide = std::max(32, zoom::px(720, z));
    // A box no wider than nine tenths of the screen; within it the buttons as large as the
    // screen's smallest button, and never smaller than a button of 100 x 47 at the screen's zoom.
    const int widest = std::max(320, room.width() * 9 / 10);
    QSize button(zoom::px(1500, z), zoom::px(705, z));
    if (screen) {
        QSize smallest;
        for (const auto& c : screen->controls()) {
            const auto* b = dynamic_cast<const Button*>(c.get());
            if (!b || !b->isVisible() || b->widget().size().isEmpty()) continue;
            const QSize s = b->widget().size();
            if (smallest.isEmpty() || s.width() * s.height() < smallest.width() * smallest.height()) smallest = s;
        }
        button = button.expandedTo(smallest);
    }
    const int buttonRoom = (widest - 2 * look.margin - look.margin / 2) / 2;
    look.button = QSize(std::min(button.width(), buttonRoom), std::min(button.height(), room.height() / 6));
    // The text beside the icon, 500 px of the design wide at the screen's zoom; no taller than
    // 55 % of the screen, whatever a name read from a disk holds.
    const int textWidth = std::min(zoom::px(7500, z), widest - 3 * look.margin - look.iconSide);
    look.textRoom = QSize(std::max(120, textWidth), room.height() * 55 / 100 - look.button.height());
    return look;
}

BoxAnswer QtDialogs::message(const QString& text, BoxIcon icon, BoxButtons buttons) {
    // The screen on show: the active window, or the screen a window of another kind hides.
    const Screen* over = dynamic_cast<const Screen*>(QApplication::activeWindow());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = dynamic_cast<const Screen*>(w); !over && s && s->isVisible()) over = s;
    SizedBox box(QApplication::activeWindow() ? QApplication::activeWindow() : const_cast<Screen*>(over));
    box.setWindowTitle(QStringLiteral("Contalino"));
    box.setTextFormat(Qt::PlainText);
    IgnoreHeldKeys heldKeys(box);
    qApp->installEventFilter(&heldKeys);
    switch (icon) {
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case BoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    case BoxIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case BoxIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case BoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (buttons == BoxButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    QSize room(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) room = screen->availableGeometry().size();
    const BoxLook look = boxLook(over, room);
    box.setFont(look.font);
    // The icon painted at the box's size (the style's own is a small bitmap at every size).
    const qreal ratio = box.devicePixelRatioF();
    if (icon != BoxIcon::None) box.setIconPixmap(paintedBoxIcon(icon, look.iconSide, ratio));
    box.setText(fitText(text, look.font, look.textRoom));
    box.look = look;
    // The buttons' icons, where the style shows them, as tall as their text.
    const int iconSide = QFontMetrics(look.font).height();
    for (QAbstractButton* b : box.buttons()) {
        b->setFont(look.font);
        b->setMinimumSize(look.button);
        b->setIconSize(QSize(iconSide, iconSide));
        if (!b->icon().isNull()) b->setIcon(paintedButtonIcon(box.buttonRole(b) != QMessageBox::NoRole, iconSide, ratio));
    }
    if (QLayout* l = box.layout()) {
        l->setContentsMargins(look.margin, look.margin, look.margin, look.margin);
        l->setSpacing(look.margin / 2);
    }
    const int r = answerOf(box);
    qApp->removeEventFilter(&heldKeys);
    if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
    return r == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

}  // namespace contalino
