// Makes the program's pictures and sounds at build time:
//   <program folder>/suoni, /VOCI, /gif, /gif/bimbi, /jpg   the asset folders the screens load by path
//   <designs folder>/*.png                                   pictures stored with the screen designs
// Pictures are glyphs of the Noto Color Emoji font or shapes drawn here; voices are spoken by
// Festival (espeak-ng where Festival is missing), trimmed with sox; effect sounds are synthesised;
// every sound levelled to one loudness. Nothing is downloaded.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTextStream>

#include <gif_lib.h>

#include "core/childpictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "assets: %s\n", qPrintable(what));
    std::exit(1);
}

QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// One emoji drawn to fill a square of the given side.
QImage emoji(const QString& glyph, int side) {
    QImage img = canvas(side, side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(int(side * 0.78));
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, glyph);
    return img;
}

void drawEmoji(QPainter& p, const QString& glyph, const QRectF& r) {
    const int side = int(std::ceil(std::min(r.width(), r.height())));
    if (side <= 0) return;
    const QImage e = emoji(glyph, side * 2);
    p.drawImage(QRectF(r.center().x() - side / 2.0, r.center().y() - side / 2.0, side, side), e);
}

// A palette for one picture: median cut over its opaque pixels (at most 255 colours, the 256th
// is the transparent one). No error diffusion: an enlarged picture shows clean flat colours and
// smooth edges instead of speckles.
QVector<QRgb> medianCutPalette(const QImage& argb, int colours) {
    std::vector<QRgb> pixels;
    pixels.reserve(std::size_t(argb.width() * argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0) pixels.push_back(line[x]);
    }
    if (pixels.empty()) return {qRgb(255, 255, 255)};
    struct Box {
        std::size_t begin, end;
    };
    std::vector<Box> boxes{{0, pixels.size()}};
    auto channel = [](QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); };
    while (int(boxes.size()) < colours) {
        // Split the box with the widest channel range at its median.
        int bestBox = -1, bestChannel = 0, bestRange = 0;
        for (int b = 0; b < int(boxes.size()); ++b) {
            if (boxes[std::size_t(b)].end - boxes[std::size_t(b)].begin < 2) continue;
            for (int k = 0; k < 3; ++k) {
                int lo = 255, hi = 0;
                for (std::size_t i = boxes[std::size_t(b)].begin; i < boxes[std::size_t(b)].end; ++i) {
                    lo = std::min(lo, channel(pixels[i], k));
                    hi = std::max(hi, channel(pixels[i], k));
                }
                if (hi - lo > bestRange) bestRange = hi - lo, bestBox = b, bestChannel = k;
            }
        }
        if (bestBox < 0 || bestRange == 0) break;
        Box box = boxes[std::size_t(bestBox)];
        const std::size_t mid = box.begin + (box.end - box.begin) / 2;
        std::nth_element(pixels.begin() + std::ptrdiff_t(box.begin), pixels.begin() + std::ptrdiff_t(mid), pixels.begin() + std::ptrdiff_t(box.end),
                         [&](QRgb a, QRgb b) { return channel(a, bestChannel) < channel(b, bestChannel); });
        boxes[std::size_t(bestBox)] = {box.begin, mid};
        boxes.push_back({mid, box.end});
    }
    QVector<QRgb> palette;
    for (const Box& b : boxes) {
        double r = 0, g = 0, bl = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) r += qRed(pixels[i]), g += qGreen(pixels[i]), bl += qBlue(pixels[i]);
        const double n = double(b.end - b.begin);
        palette.push_back(qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(bl / n))));
    }
    return palette;
}

// GIF with one transparent colour, written with giflib.
void saveGif(const QImage& source, const QString& path) {
    QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    // Fully transparent pixels share one colour so that the palette keeps its room for the picture.
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) < 110) line[x] = qRgba(0, 0, 0, 0);
            else line[x] = qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
        }
    }
    const QVector<QRgb> table = medianCutPalette(argb, 255);
    const int transparent = int(table.size());  // the entry after the picture's colours
    // Each pixel gets its nearest palette colour, without dithering; transparent ones the
    // transparent entry.
    QHash<QRgb, GifByteType> nearest;
    auto indexOf = [&](QRgb c) -> GifByteType {
        if (qAlpha(c) == 0) return GifByteType(transparent);
        if (auto it = nearest.constFind(c); it != nearest.cend()) return *it;
        int best = 0, bestDistance = 1 << 30;
        for (int i = 0; i < table.size(); ++i) {
            const int dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]), db = qBlue(c) - qBlue(table[i]);
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestDistance) bestDistance = d, best = i;
        }
        nearest.insert(c, GifByteType(best));
        return GifByteType(best);
    };
    int size = 2;
    while (size < table.size() + 1) size *= 2;
    std::vector<GifColorType> colours(std::size_t(size), GifColorType{255, 255, 255});
    for (int i = 0; i < table.size(); ++i)
        colours[std::size_t(i)] = GifColorType{GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i]))};

    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif) fail(QStringLiteral("cannot write ") + path);
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, argb.width(), argb.height(), 8, 0, map) == GIF_ERROR) fail(QStringLiteral("gif screen ") + path);
    {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.TransparentColor = transparent;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
    }
    if (EGifPutImageDesc(gif, 0, 0, argb.width(), argb.height(), false, nullptr) == GIF_ERROR) fail(QStringLiteral("gif image ") + path);
    std::vector<GifByteType> row(std::size_t(argb.width()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) row[std::size_t(x)] = indexOf(src[x]);
        if (EGifPutLine(gif, row.data(), argb.width()) == GIF_ERROR) fail(QStringLiteral("gif line ") + path);
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) == GIF_ERROR) fail(QStringLiteral("gif close ") + path);
}

void savePng(const QImage& img, const QString& path) {
    if (!img.save(path, "PNG")) fail(QStringLiteral("cannot write ") + path);
}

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

// ------------------------------------------------------------------ sounds

void saveWav(const QString& path, const std::vector<double>& samples, int rate = 22050) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write ") + path);
    const quint32 dataBytes = quint32(samples.size() * 2);
    auto u32 = [&](quint32 v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF");
    u32(36 + dataBytes);
    f.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    f.write("data");
    u32(dataBytes);
    for (double s : samples) {
        const qint16 v = qint16(std::lround(std::clamp(s, -1.0, 1.0) * 30000));
        f.write(reinterpret_cast<const char*>(&v), 2);
    }
}

// Notes (Hz, seconds) played one after the other with a soft attack and decay.
std::vector<double> melody(const std::vector<std::pair<double, double>>& notes, double brightness, int rate = 22050) {
    std::vector<double> out;
    for (auto [freq, dur] : notes) {
        const int n = int(dur * rate);
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / rate;
            const double env = std::min(1.0, t / 0.01) * std::exp(-t * 5.0);
            const double s = std::sin(2 * M_PI * freq * t) + brightness * std::sin(4 * M_PI * freq * t) * 0.5;
            out.push_back(0.45 * env * s);
        }
    }
    for (int i = 0; i < rate / 20; ++i) out.push_back(0);
    return out;
}

std::vector<double> buzz(int rate = 22050) {
    std::vector<double> out;
    const int n = int(0.45 * rate);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double env = std::min(1.0, t / 0.01) * std::min(1.0, (0.45 - t) / 0.05);
        const double saw = 2 * std::fmod(t * 140, 1.0) - 1;
        const double saw2 = 2 * std::fmod(t * 147, 1.0) - 1;
        out.push_back(0.28 * env * (saw + saw2));
    }
    return out;
}

// 16-bit mono PCM samples of a WAV file, scaled to -1..1; its rate in `rate`.
std::vector<double> loadWav(const QString& path, int& rate) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read ") + path);
    const QByteArray b = f.readAll();
    auto u16 = [&](qsizetype at) { return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8)); };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") fail(path + QStringLiteral(" is not a WAV file"));
    std::vector<double> out;
    int channels = 1, bits = 16;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = qsizetype(u32(at + 4));
        if (id == "fmt ") {
            channels = u16(at + 10);
            rate = int(u32(at + 12));
            bits = u16(at + 22);
        } else if (id == "data") {
            if (bits != 16 || channels != 1) fail(path + QStringLiteral(" is not 16-bit mono"));
            for (qsizetype i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2) out.push_back(qint16(u16(i)) / 32768.0);
        }
        at += 8 + size + (size & 1);
    }
    return out;
}

struct Levels {
    double seconds, peak, rms;
};
Levels levelsOf(const std::vector<double>& samples, int rate) {
    double peak = 0, sum = 0;
    for (double v : samples) peak = std::max(peak, std::abs(v)), sum += v * v;
    return {double(samples.size()) / rate, peak, samples.empty() ? 0 : std::sqrt(sum / double(samples.size()))};
}

// Every sound of the program at one loudness: an RMS of -18 dBFS, the peak held below -1 dBFS.
std::vector<double> levelled(std::vector<double> samples) {
    constexpr double kTargetRms = 0.126, kMostPeak = 0.89;
    const Levels l = levelsOf(samples, 1);
    if (l.rms <= 0) return samples;
    const double gain = std::min(kTargetRms / l.rms, kMostPeak / l.peak);
    for (double& v : samples) v *= gain;
    return samples;
}

// One line per sound in assets-report.txt: duration, peak and RMS (dBFS) before and after.
QStringList g_report;
void report(const QString& name, const Levels& before, const Levels& after) {
    auto db = [](double v) { return v > 0 ? 20 * std::log10(v) : -120.0; };
    g_report << QStringLiteral("%1\t%2 s -> %3 s\tpeak %4 -> %5 dBFS\tRMS %6 -> %7 dBFS")
                    .arg(name, -12)
                    .arg(before.seconds, 0, 'f', 2)
                    .arg(after.seconds, 0, 'f', 2)
                    .arg(db(before.peak), 0, 'f', 1)
                    .arg(db(after.peak), 0, 'f', 1)
                    .arg(db(before.rms), 0, 'f', 1)
                    .arg(db(after.rms), 0, 'f', 1);
}

void saveLevelled(const QString& path, const std::vector<double>& samples, int rate = 22050) {
    const std::vector<double> out = levelled(samples);
    report(QFileInfo(path).fileName(), levelsOf(samples, rate), levelsOf(out, rate));
    saveWav(path, out, rate);
}

// Where speech is in a recording: from the first to the last 5 ms window within 35 dB of the
// loudest one (in samples). Relative to the word's own loudness, so levelling does not move it.
struct Speech {
    std::size_t begin = 0, end = 0;
};
Speech speechIn(const std::vector<double>& samples, int rate) {
    const std::size_t window = std::size_t(rate / 200);
    std::vector<double> rms;
    for (std::size_t at = 0; window > 0 && at + window <= samples.size(); at += window) {
        double energy = 0;
        for (std::size_t i = at; i < at + window; ++i) energy += samples[i] * samples[i];
        rms.push_back(std::sqrt(energy / double(window)));
    }
    const double loudest = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
    Speech s{samples.size(), 0};
    for (std::size_t w = 0; w < rms.size(); ++w)
        if (loudest > 0 && rms[w] >= loudest * std::pow(10.0, -35.0 / 20)) {
            s.begin = std::min(s.begin, w * window);
            s.end = (w + 1) * window;
        }
    if (s.end == 0) s.begin = 0;
    return s;
}

// The stressed Italian number words as a child should hear them: Festival's lexicon says "tre"
// with an open /E/; standard Italian has a closed /e/ (tré).
const char* const kLexicon = "(lex.add.entry '(\"tre\" nil (((t r e1) 1))))";

// A number word spoken by Festival's Italian voice (festvox-italp16k), espeak-ng where Festival is
// missing. For a child of five every word lasts 0.5 s of speech or more: the voice's own duration
// control lengthens the vowels (the consonants keep their pace, so the word does not sound slowed),
// a little more each time until the word is long enough. The silence before the word is cut to
// 10 ms, so that "Riascolta" answers at once; a short tail stays. The phones used go to the report.
void speak(const QString& word, const QString& path) {
    const QString raw = path + QStringLiteral(".raw.wav"), converted = path + QStringLiteral(".22k.wav"), script = path + QStringLiteral(".scm");
    QString how = QStringLiteral("espeak");
    QString phones;
    std::vector<double> samples;
    int rate = 22050;
    auto load = [&](const QString& file) {
        // One format for every voice: 22 050 Hz, mono, 16 bits (sox), else as it came.
        const bool sox = !QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty() &&
                         QProcess::execute(QStringLiteral("sox"), {file, QStringLiteral("-r"), QStringLiteral("22050"), QStringLiteral("-c"), QStringLiteral("1"),
                                                                   QStringLiteral("-b"), QStringLiteral("16"), converted}) == 0;
        samples = loadWav(sox ? converted : file, rate);
    };
    if (!QStandardPaths::findExecutable(QStringLiteral("festival")).isEmpty()) {
        for (double vowels = 1.4; vowels <= 5.01; vowels += 0.3) {
            QFile f(script);
            if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write ") + script);
            f.write(QStringLiteral("(voice_lp_diphone)\n%1\n(Parameter.set 'Duration_Stretch 1.25)\n"
                                   "(set! utt (eval (list 'Utterance 'Text \"%2\")))\n"
                                   "(Initialize utt) (Text utt) (Token_POS utt) (Token utt) (POS utt) (Phrasify utt) (Word utt)\n"
                                   "(Pauses utt) (Intonation utt) (PostLex utt)\n"
                                   "(mapcar (lambda (s) (if (string-equal (item.feat s \"ph_vc\") \"+\") (item.set_feat s \"dur_stretch\" %3)))\n"
                                   "        (utt.relation.items utt 'Segment))\n"
                                   "(Duration utt) (Int_Targets utt) (Wave_Synth utt)\n"
                                   "(print (mapcar (lambda (s) (item.name s)) (utt.relation.items utt 'Segment)))\n"
                                   "(utt.save.wave utt \"%4\" 'riff)\n")
                        .arg(QLatin1String(kLexicon), word)
                        .arg(vowels, 0, 'f', 2)
                        .arg(raw)
                        .toLatin1());
            f.close();
            QProcess festival;
            QFile::remove(raw);
            festival.start(QStringLiteral("festival"), {QStringLiteral("-b"), script});
            // Festival fails on some lengths of some words: the next length is tried.
            if (!festival.waitForFinished(60000) || festival.exitStatus() != QProcess::NormalExit || festival.exitCode() != 0 ||
                QFileInfo(raw).size() < 1000)
                continue;
            phones = QString::fromLatin1(festival.readAllStandardOutput()).simplified().remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('"'));
            phones.remove(QRegularExpression(QStringLiteral("(^# | #$)")));
            load(raw);
            how = QStringLiteral("festival, vowels x%1").arg(vowels, 0, 'f', 1);
            const Speech s = speechIn(samples, rate);
            if (double(s.end - s.begin) / rate >= 0.5) break;
        }
        QFile::remove(script);
    }
    if (samples.empty()) {
        const int rc = QProcess::execute(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("it"), QStringLiteral("-s"), QStringLiteral("110"),
                                                                       QStringLiteral("-p"), QStringLiteral("60"), QStringLiteral("-w"), raw, word});
        if (rc != 0 || !QFile::exists(raw)) fail(QStringLiteral("neither Festival nor espeak-ng could speak ") + word);
        load(raw);
    }
    const std::vector<double> before = samples;
    const Speech s = speechIn(samples, rate);
    const std::size_t lead = std::size_t(rate / 100), tail = std::size_t(rate * 6 / 100);
    const std::size_t from = s.begin > lead ? s.begin - lead : 0, to = std::min(samples.size(), s.end + tail);
    const std::vector<double> out = levelled(std::vector<double>(samples.begin() + std::ptrdiff_t(from), samples.begin() + std::ptrdiff_t(to)));
    const Speech kept = speechIn(out, rate);
    report(QFileInfo(path).fileName() + QLatin1Char(' ') + how, levelsOf(before, rate), levelsOf(out, rate));
    g_report << QStringLiteral("%1 \"%2\"\tspeech from %3 ms for %4 s\tphones %5")
                    .arg(QFileInfo(path).fileName(), word)
                    .arg(qRound(1000.0 * double(kept.begin) / rate))
                    .arg(double(kept.end - kept.begin) / rate, 0, 'f', 2)
                    .arg(phones.isEmpty() ? QStringLiteral("(espeak-ng)") : phones);
    saveWav(path, out, rate);
    QFile::remove(raw);
    QFile::remove(converted);
}

QString mkdir(const QString& base, const QString& sub) {
    const QString dir = base + QLatin1Char('/') + sub;
    if (!QDir().mkpath(dir)) fail(QStringLiteral("cannot make ") + dir);
    return dir;
}

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) fail(QStringLiteral("usage: contalino-assets <program folder> <designs folder>"));
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString designs = QString::fromLocal8Bit(argv[2]);

    // Sounds.
    const QString suoni = mkdir(program, QStringLiteral("suoni"));
    saveLevelled(suoni + "/si1.wav", melody({{523.25, 0.12}, {659.25, 0.12}, {783.99, 0.3}}, 0.3));
    saveLevelled(suoni + "/si2.wav", melody({{659.25, 0.1}, {783.99, 0.1}, {1046.5, 0.32}}, 0.2));
    saveLevelled(suoni + "/si3.wav", melody({{587.33, 0.09}, {739.99, 0.09}, {880.0, 0.09}, {1174.7, 0.3}}, 0.25));
    saveLevelled(suoni + "/si4.wav", melody({{783.99, 0.1}, {659.25, 0.1}, {1046.5, 0.34}}, 0.35));
    saveLevelled(suoni + "/no.wav", buzz());
    saveLevelled(suoni + "/suono.wav", melody({{1318.5, 0.35}}, 0.1));

    // Voices.
    const QString voci = mkdir(program, QStringLiteral("VOCI"));
    const char* words[9] = {"uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"};
    for (int n = 1; n <= 9; ++n) speak(QString::fromLatin1(words[n - 1]), voci + QStringLiteral("/%1.wav").arg(n));

    // Counting and comparing pictures: twenty objects a child names at once.
    const QString gif = mkdir(program, QStringLiteral("gif"));
    const char* objects[20] = {"🍎", "🐱", "🐶", "⭐", "🚗", "🎈", "🐟", "🌸", "🍌", "🐸",
                               "⚽", "🍓", "🦋", "🐤", "🍄", "🐢", "🚀", "🍦", "🐘", "☂️"};
    for (int i = 0; i < 20; ++i) saveGif(emoji(u(objects[i]), 160), gif + QStringLiteral("/%1.gif").arg(i + 1));

    // The children's own pictures on "Chi sei?".
    const QString signs = mkdir(gif, QStringLiteral("contrassegni"));
    for (int i = 0; i < contalino::kChildPictureCount; ++i)
        saveGif(emoji(u(contalino::kChildPictures[std::size_t(i)].glyph), 160), signs + QStringLiteral("/%1.gif").arg(i + 1));

    // Hands with 0..9 raised fingers.
    for (int f = 0; f <= 9; ++f) saveGif(handsPicture(f), gif + QStringLiteral("/m%1.gif").arg(f));

    // Ordinal pictures: a plain and a coloured version of nine things.
    const char* ordinals[9] = {"🐟", nullptr, "🦋", "⛺", "🌲", "🔔", "🌼", "🍌", "🍓"};
    for (int i = 0; i < 9; ++i) {
        const QImage coloured = ordinals[i] ? emoji(u(ordinals[i]), 160) : starfish(160);
        saveGif(plainVersion(coloured), gif + QStringLiteral("/%1a.gif").arg(i + 1));
        saveGif(coloured, gif + QStringLiteral("/%1b.gif").arg(i + 1));
    }

    // Children with an empty name tag.
    const QString bimbi = mkdir(gif, QStringLiteral("bimbi"));
    for (int n = 3; n <= 6; ++n) saveGif(child(n - 3), bimbi + QStringLiteral("/%1.gif").arg(n));

    // Cards: twelve object kinds, 0..9 objects each.
    const QString jpg = mkdir(program, QStringLiteral("jpg"));
    const char letters[12] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'l', 'm', 'n'};
    const char* cardObjects[12] = {"🍎", "🚗", "🐟", "⭐", "🌸", "🎈", "🐤", "🍌", "⚽", "🍓", "🐞", "🍐"};
    for (int k = 0; k < 12; ++k)
        for (int n = 0; n <= 9; ++n) {
            const QString path = jpg + QStringLiteral("/%1%2.jpg").arg(QLatin1Char(letters[k])).arg(n);
            if (!card(u(cardObjects[k]), n).save(path, "JPG", 88)) fail(QStringLiteral("cannot write ") + path);
        }

    // Pictures stored with the designs.
    QDir().mkpath(designs);
    const struct {
        const char* name;
        const char* glyph;
    } icons[] = {
        {"avvio", "🚀"},       {"percorso", "💾"},   {"indietro", "⬅️"}, {"avanti", "➡️"},
        {"si", "😄"},          {"no", "😢"},         {"riascolta", "🔊"},  {"icona", "🙂"},    {"creatura", "🐙"},
        {"cursore", "🐥"},     {"ricomincia", "🗑️"}, {"conferma", "✔️"},
    };
    for (const auto& icon : icons) savePng(emoji(u(icon.glyph), 96), designs + QStringLiteral("/%1.png").arg(QLatin1String(icon.name)));
    {
        // A computer mouse in strong colours, so that it reads on the menu's grey button (the
        // emoji's is white on grey).
        QImage img = canvas(96, 96);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 20, 60), 4));
        p.setBrush(QColor(30, 90, 200));
        p.drawRoundedRect(QRectF(26, 14, 44, 70), 22, 22);
        p.drawLine(QPointF(26, 42), QPointF(70, 42));
        p.drawLine(QPointF(48, 14), QPointF(48, 42));
        p.setBrush(QColor(255, 200, 40));
        p.drawRoundedRect(QRectF(44, 22, 8, 14), 4, 4);  // the wheel
        p.setPen(QPen(QColor(20, 20, 60), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath([] {
            QPainterPath cable(QPointF(48, 14));
            cable.cubicTo(QPointF(48, 2), QPointF(70, 10), QPointF(80, 2));
            return cable;
        }());
        p.end();
        savePng(img, designs + QStringLiteral("/esercitati.png"));
    }
    {
        // A raised hand on a stop sign.
        QImage img = emoji(u("🛑"), 96);
        QPainter p(&img);
        drawEmoji(p, u("✋"), QRectF(22, 20, 52, 52));
        p.end();
        savePng(img, designs + QStringLiteral("/esci.png"));
    }
    {
        // A loudspeaker with musical notes.
        QImage img = canvas(96, 96);
        QPainter p(&img);
        drawEmoji(p, u("🔊"), QRectF(0, 16, 72, 72));
        drawEmoji(p, u("🎵"), QRectF(56, 2, 40, 40));
        p.end();
        savePng(img, designs + QStringLiteral("/riascolta.png"));
    }
    QFile levels(program + QStringLiteral("/assets-report.txt"));
    if (levels.open(QIODevice::WriteOnly)) levels.write(g_report.join(QLatin1Char('\n')).toUtf8() + "\n");
    QFile stamp(program + QStringLiteral("/assets.stamp"));
    if (!stamp.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write the stamp"));
    stamp.write("ok\n");
    return 0;
}
