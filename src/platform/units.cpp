#include "platform/units.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <optional>

namespace contalino {

namespace {
double relativeLuminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor disabledCaptionColour(const QColor& face) {
    constexpr double kNeeded = 4.6;  // WCAG's 4.5 with a little room for rounding
    // At this threshold black and white serve about equally: against luminance 0.18 black gives
    // 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 = about 4.57. A lighter face therefore reaches 4.6
    // by darkening, while one just below 0.18 may run through all steps and get white, still above
    // 4.5.
    const bool darken = relativeLuminance(face) > 0.18;
    for (int step = 1; step <= 100; ++step) {
        const double k = step / 100.0;
        const QColor c = darken ? QColor::fromRgbF(float(face.redF() * (1 - k)), float(face.greenF() * (1 - k)), float(face.blueF() * (1 - k)))
                                : QColor::fromRgbF(float(face.redF() + (1 - face.redF()) * k), float(face.greenF() + (1 - face.greenF()) * k),
                                                   float(face.blueF() + (1 - face.blueF()) * k));
        if (contrastRatio(c, face) >= kNeeded) return c;
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}

QColor toQColor(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

namespace zoom {
namespace {
double g_zoom = 1.0;
double g_program = 1.0;
}
double value() { return g_zoom; }
void set(double z) { g_zoom = g_program = z > 0 ? z : 1.0; }
double program() { return g_program; }
void setCurrent(double z) { g_zoom = z > 0 ? z : g_program; }
int px(double twips, double z) { return int(std::lround(twips / 15.0 * z)); }
double fitting(int w, int h) {
    if (w <= 0 || h <= 0) return 1.0;
    return std::min(w / 800.0, h / 600.0);
}
int px(double twips) { return int(std::lround(twips / 15.0 * g_zoom)); }
}  // namespace zoom

QFont toQFont(const Font& f) {
    QFont q(f.name);
    // "MS Sans Serif" has no free twin; the program's other face reads well in its place. Arial's
    // twin of the same metrics is named after it, for a system that has one and not the other.
    if (f.name == QLatin1String("MS Sans Serif") || f.name == QLatin1String("Arial"))
        q.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // At zoom 1, 8.25 points become 11 pixels. The minimum is 1 because Qt refuses a pixel size of
    // 0 or less.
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
    // A picture that cannot be loaded leaves the cursor as it was.
    if (p.isNull()) return;
    const int side = std::max(24, zoom::px(32 * 15));
    p = p.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    customCursor() = QCursor(p, side / 6, side / 6);
}

}  // namespace contalino
