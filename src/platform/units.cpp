#include "platform/units.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <optional>

namespace contalino {

QColor toQColor(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

namespace zoom {
namespace {
double g_zoom = 1.0;
}
double value() { return g_zoom; }
void set(double z) { g_zoom = z > 0 ? z : 1.0; }
double fitting(int w, int h) {
    if (w <= 0 || h <= 0) return 1.0;
    return std::min(w / 800.0, h / 600.0);
}
int px(double twips) { return int(std::lround(twips / 15.0 * g_zoom)); }
}  // namespace zoom

QFont toQFont(const Font& f) {
    QFont q(f.name);
    // "MS Sans Serif" has no free twin; the program's other face reads well in its place.
    if (f.name == QLatin1String("MS Sans Serif")) q.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    q.setPixelSize(std::max(1, int(std::lround(f.points * 4.0 / 3.0 * zoom::value()))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

namespace {
std::optional<QCursor>& customCursor() {
    static std::optional<QCursor> c;
    return c;
}
}  // namespace

QCursor cursorFor(Pointer p) {
    switch (p) {
    case Pointer::Hourglass: return QCursor(Qt::WaitCursor);
    case Pointer::Custom: return customCursor() ? *customCursor() : QCursor(Qt::PointingHandCursor);
    case Pointer::Default: break;
    }
    return QCursor(Qt::ArrowCursor);
}

void installCustomCursor(const QString& picturePath) {
    QPixmap p(picturePath);
    if (p.isNull()) return;
    const int side = std::max(24, zoom::px(32 * 15));
    p = p.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    customCursor() = QCursor(p, side / 6, side / 6);
}

}  // namespace contalino
