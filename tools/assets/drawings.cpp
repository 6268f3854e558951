#include "assets.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace assets {

// ------------------------------------------------------------------ hands

// A line drawing: black lines on white, as a child's workbook draws hands.
const QColor kSkin(255, 255, 255), kSkinLine(0, 0, 0);

// One hand, palm towards the child, thumb on the right, with `raised` fingers up as a child shows
// them: 1 the thumb, 2 thumb and index, 3 thumb, index and middle, 4 the four fingers without the
// thumb, 5 the open hand.
void drawHand(QPainter& p, const QRectF& r, int raised, bool mirrored) {
    p.save();
    p.translate(r.topLeft());
    if (mirrored) {
        p.translate(r.width(), 0);
        p.scale(-1, 1);
    }
    const double w = r.width(), h = r.height();
    p.setPen(QPen(kSkinLine, std::max(2.5, w / 45)));
    p.setBrush(kSkin);
    // Fingers: index, middle, ring, little from right to left; a raised one is long, a folded one a stub.
    const double fw = w * 0.14;
    const double xs[4] = {w * 0.58, w * 0.42, w * 0.26, w * 0.11};
    const double lengths[4] = {0.42, 0.46, 0.42, 0.34};
    const double palmTop = h * 0.48;
    // Fingers up: index from 2, middle from 3, ring and little from 4 (4 has no thumb).
    const bool thumbUp = raised >= 1 && raised != 4;
    for (int f = 3; f >= 0; --f) {
        const bool up = raised == 4 || raised >= f + 2;
        const double len = up ? h * lengths[f] : h * 0.07;
        QRectF finger(xs[f], palmTop - len, fw, len + h * 0.12);
        p.drawRoundedRect(finger, fw / 2, fw / 2);
        if (up) {  // a nail
            p.save();
            p.setPen(QPen(kSkinLine, std::max(1.5, w / 90)));
            p.drawRoundedRect(QRectF(finger.left() + fw * 0.22, finger.top() + fw * 0.2, fw * 0.56, fw * 0.5), fw * 0.2, fw * 0.2);
            p.restore();
        }
    }
    // Palm and wrist.
    p.drawRoundedRect(QRectF(w * 0.08, palmTop, w * 0.66, h * 0.36), w * 0.12, w * 0.12);
    p.drawRect(QRectF(w * 0.22, palmTop + h * 0.34, w * 0.4, h * 0.16));
    // Thumb: up and out when raised, folded over the palm otherwise.
    p.save();
    if (thumbUp) {
        p.translate(w * 0.72, palmTop + h * 0.22);
        p.rotate(35);  // up and outwards
        p.drawRoundedRect(QRectF(-fw / 2, -h * 0.30, fw * 1.05, h * 0.32), fw / 2, fw / 2);
    } else {
        p.translate(w * 0.40, palmTop + h * 0.12);
        p.rotate(-80);
        p.drawRoundedRect(QRectF(-fw / 2, -w * 0.30, fw * 1.05, w * 0.32), fw / 2, fw / 2);
    }
    p.restore();
    p.restore();
}

QImage handsPicture(int fingers) {
    if (fingers <= 5) {
        QImage img = canvas(200, 240);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawHand(p, QRectF(10, 10, 180, 220), fingers, false);
        return img;
    }
    QImage img = canvas(400, 240);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawHand(p, QRectF(10, 10, 180, 220), 5, true);
    drawHand(p, QRectF(210, 10, 180, 220), fingers - 5, false);
    return img;
}

// ------------------------------------------------------------------ starfish, children, cards

QImage starfish(int side) {
    QImage img = canvas(side, side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QPointF c(side / 2.0, side / 2.0 + side * 0.04);
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rad = (i % 2 == 0) ? side * 0.46 : side * 0.2;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(190, 80, 20), side / 40.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 140, 50));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 120));
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        for (int k = 1; k <= 3; ++k) {
            const double rad = side * 0.08 * k;
            p.drawEllipse(QPointF(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a)), side * 0.025, side * 0.025);
        }
    }
    return img;
}

// The plain version of an ordinal picture: the same outline, without its colours.
QImage plainVersion(const QImage& coloured) {
    QImage img = coloured.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(line[x]);
            const int light = 150 + g * 105 / 255;
            line[x] = qRgba(light, light, light, qAlpha(line[x]));
        }
    }
    return img;
}

// A child standing, with an empty name tag on the chest where the number is written.
QImage child(int which) {
    const QColor shirts[4] = {QColor(230, 70, 70), QColor(60, 140, 230), QColor(70, 180, 90), QColor(240, 170, 40)};
    const QColor hair[4] = {QColor(90, 50, 20), QColor(240, 200, 90), QColor(30, 20, 10), QColor(180, 80, 30)};
    QImage img = canvas(200, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(60, 40, 30), 3);
    p.setPen(outline);
    // Legs and shoes.
    p.setBrush(QColor(50, 60, 120));
    p.drawRoundedRect(QRectF(62, 226, 30, 56), 8, 8);
    p.drawRoundedRect(QRectF(108, 226, 30, 56), 8, 8);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QRectF(52, 274, 44, 22));
    p.drawEllipse(QRectF(104, 274, 44, 22));
    // Arms.
    p.setBrush(kSkin);
    p.drawRoundedRect(QRectF(18, 110, 26, 100), 12, 12);
    p.drawRoundedRect(QRectF(156, 110, 26, 100), 12, 12);
    // Body.
    p.setBrush(shirts[which % 4]);
    p.drawRoundedRect(QRectF(36, 100, 128, 136), 26, 26);
    // Head, hair, face.
    p.setBrush(kSkin);
    p.drawEllipse(QRectF(58, 12, 84, 90));
    p.setBrush(hair[which % 4]);
    p.drawChord(QRectF(54, 6, 92, 70), 0, 180 * 16);
    if (which % 2 == 1) {  // pigtails
        p.drawEllipse(QRectF(38, 40, 26, 30));
        p.drawEllipse(QRectF(136, 40, 26, 30));
    }
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(86, 58), 4, 5);
    p.drawEllipse(QPointF(114, 58), 4, 5);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(84, 62, 32, 22), 200 * 16, 140 * 16);
    // The empty name tag, where Form03's Label4 writes the number over the picture (the label
    // stands at 0.43, 0.59 of the picture, a third of its height).
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.drawRoundedRect(QRectF(50, 134, 74, 90), 8, 8);
    return img;
}

// Pip places of 1..9 objects on a card, in a 3 x 3 grid.
const std::vector<std::vector<int>>& cardPips() {
    static const std::vector<std::vector<int>> pips = {
        {}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}, {0, 2, 3, 4, 5, 6, 8},
        {0, 1, 2, 3, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    return pips;
}

QImage card(const QString& glyph, int count) {
    QImage img(300, 420, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 140), 10));
    p.setBrush(QColor(255, 253, 240));
    p.drawRoundedRect(QRectF(8, 8, 284, 404), 26, 26);
    const double cw = 84, ch = 116;
    for (int cell : cardPips()[std::size_t(count)]) {
        const int row = cell / 3, col = cell % 3;
        drawEmoji(p, glyph, QRectF(24 + col * cw, 36 + row * ch, cw, ch));
    }
    return img;
}

}  // namespace assets
