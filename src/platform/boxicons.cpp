// The message boxes' icons and their buttons' icons, painted at the size they are shown: crisp
// on a 4K board, where the style's small bitmaps scaled up were blocky.
#include "platform/dialogs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace contalino {

namespace {

// A sign (a letter of a bold face) filled in the middle of `area`, `height` tall.
void paintSign(QPainter& p, const QString& sign, const QRectF& area, double height, const QColor& colour) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setBold(true);
    f.setPixelSize(std::max(1, int(std::lround(height))));
    QPainterPath path;
    path.addText(0, 0, f, sign);
    const QRectF r = path.boundingRect();
    const double scale = height / std::max(1.0, r.height());
    QTransform t;
    t.translate(area.center().x(), area.center().y());
    t.scale(scale, scale);
    t.translate(-r.center().x(), -r.center().y());
    p.fillPath(t.map(path), colour);
}

}  // namespace

QPixmap paintedBoxIcon(BoxIcon icon, int side, qreal devicePixelRatio) {
    if (icon == BoxIcon::None || side <= 0) return {};
    const int px = std::max(1, int(std::lround(side * devicePixelRatio)));
    QPixmap out(px, px);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = px, line = std::max(1.0, s / 40.0);
    const QRectF disc(s * 0.05, s * 0.05, s * 0.9, s * 0.9);
    switch (icon) {
    case BoxIcon::Information:
    case BoxIcon::Question:
        p.setPen(QPen(QColor(0x1A, 0x4F, 0x9C), line));
        p.setBrush(QColor(0x2A, 0x6F, 0xD6));
        p.drawEllipse(disc);
        paintSign(p, icon == BoxIcon::Information ? QStringLiteral("i") : QStringLiteral("?"), disc, s * 0.58, Qt::white);
        break;
    case BoxIcon::Critical: {
        p.setPen(QPen(QColor(0x9C, 0x1A, 0x1A), line));
        p.setBrush(QColor(0xD6, 0x2A, 0x2A));
        p.drawEllipse(disc);
        p.setPen(QPen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap));
        const double a = s * 0.32, b = s * 0.68;
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(b, a), QPointF(a, b));
        break;
    }
    case BoxIcon::Exclamation: {
        QPainterPath triangle;
        triangle.moveTo(s * 0.5, s * 0.06);
        triangle.lineTo(s * 0.96, s * 0.9);
        triangle.lineTo(s * 0.04, s * 0.9);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(0x8A, 0x6D, 0x00), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xF5, 0xC2, 0x11));
        p.drawPath(triangle);
        paintSign(p, QStringLiteral("!"), QRectF(0, s * 0.3, s, s * 0.56), s * 0.46, Qt::black);
        break;
    }
    case BoxIcon::None: break;
    }
    p.end();
    out.setDevicePixelRatio(devicePixelRatio);
    return out;
}

QIcon paintedButtonIcon(bool yes, int side, qreal devicePixelRatio) {
    const int px = std::max(1, int(std::lround(side * devicePixelRatio)));
    QPixmap out(px, px);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = px;
    p.setPen(QPen(yes ? QColor(0x1E, 0x8A, 0x2E) : QColor(0xC0, 0x1C, 0x28), std::max(1.5, s * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (yes) {
        const QPointF tick[] = {{s * 0.15, s * 0.55}, {s * 0.4, s * 0.8}, {s * 0.85, s * 0.22}};
        p.drawPolyline(tick, 3);
    } else {
        p.drawLine(QPointF(s * 0.2, s * 0.2), QPointF(s * 0.8, s * 0.8));
        p.drawLine(QPointF(s * 0.8, s * 0.2), QPointF(s * 0.2, s * 0.8));
    }
    p.end();
    out.setDevicePixelRatio(devicePixelRatio);
    return QIcon(out);
}

}  // namespace contalino
