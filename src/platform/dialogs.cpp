#include "platform/dialogs.h"

#include "platform/units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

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
}  // namespace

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

BoxAnswer QtDialogs::message(const QString& text, BoxIcon icon, BoxButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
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
    // Large enough for a child to read, at the program's zoom.
    QFont f = box.font();
    f.setPixelSize(std::max(14, int(16 * zoom::value())));
    box.setFont(f);
    QSize room(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) room = screen->availableGeometry().size();
    // Room for the text inside the box beside the icon and above the buttons. A message box wraps
    // a long text at half the screen's width (500 px at most), less its icon and margins: the text
    // is fitted to that, so the box never grows past the screen's height.
    const int wrapWidth = std::max(120, std::min(room.width() / 2, 500) - 110);
    box.setText(fitText(text, f, QSize(wrapWidth, room.height() * 55 / 100)));
    const int r = box.exec();
    qApp->removeEventFilter(&heldKeys);
    if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
    return r == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

void installItalianTranslation() {
    auto* t = new QTranslator(qApp);
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (t->load(QStringLiteral("qtbase_it"), dir) || t->load(QStringLiteral("qtbase_it"), QApplication::applicationDirPath() + QStringLiteral("/translations")))
        QApplication::installTranslator(t);
    else
        delete t;
}

}  // namespace contalino
