/*
 * Turns emoji glyphs into square images with transparent ground and writes finished pictures to
 * disk as PNG or GIF. GIF saving runs in one direction: alpha is reduced to opaque or clear, the
 * opaque pixels yield a palette, each pixel is mapped to its nearest entry, and the rows go out
 * after the headers that describe them. A write that is checked and goes wrong ends in fail(),
 * which exits the process, so the code after a check can count on success.
 */
#include "assets.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QPainter>

#include <gif_lib.h>

#include <algorithm>
#include <cmath>

namespace assets {

QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is painted
    // on it.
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
    // The glyph is smaller than the square to leave a margin: side 160 gives a font of 124 pixels.
    f.setPixelSize(int(side * 0.78));
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, glyph);
    return img;
}

// The glyph is rendered at twice the needed size and scaled down into a square centred in r. The
// side is the shorter edge rounded up, so 40.2 becomes 41 and the picture can reach slightly past
// r.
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
    // Repeated colours are kept, so a frequent colour weighs more in both the medians and the
    // averages.
    std::vector<QRgb> pixels;
    pixels.reserve(std::size_t(argb.width() * argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0) pixels.push_back(line[x]);
    }
    // A fully transparent picture still gets one entry, so callers never see an empty palette.
    if (pixels.empty()) return {qRgb(255, 255, 255)};
    // A half-open range of pixels. The boxes always cover the whole vector without overlap, and
    // none is empty.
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
        // Nothing is left to split once each box holds a single colour, so the palette can be
        // shorter than asked for.
        if (bestBox < 0 || bestRange == 0) break;
        // Copied because the slot is overwritten below before box.end is used.
        Box box = boxes[std::size_t(bestBox)];
        const std::size_t mid = box.begin + (box.end - box.begin) / 2;
        // Only a partition around the median is needed, not a full sort. Pixels equal to the
        // median may land on both sides. Five pixels split into two and three.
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
    // Undoes the premultiplication, so a half-transparent red edge counts as full red, not dark
    // red.
    QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    // Fully transparent pixels share one colour so that the palette keeps its room for the picture.
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // GIF has no partial alpha: 109 becomes clear, 110 fully opaque.
            if (qAlpha(line[x]) < 110) line[x] = qRgba(0, 0, 0, 0);
            else line[x] = qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
        }
    }
    // At most 255 colours leaves index 255 free for transparency, and every index fits a byte.
    const QVector<QRgb> table = medianCutPalette(argb, 255);
    const int transparent = int(table.size());  // the entry after the picture's colours
    // Each pixel gets its nearest palette colour, without dithering; transparent ones the
    // transparent entry.
    QHash<QRgb, GifByteType> nearest;
    auto indexOf = [&](QRgb c) -> GifByteType {
        if (qAlpha(c) == 0) return GifByteType(transparent);
        // Each distinct colour is searched for once, then answered from the hash.
        if (auto it = nearest.constFind(c); it != nearest.cend()) return *it;
        int best = 0, bestDistance = 1 << 30;
        for (int i = 0; i < table.size(); ++i) {
            const int dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]), db = qBlue(c) - qBlue(table[i]);
            // Squared distance weighted towards green; its maximum, 9 * 255 * 255, stays well
            // below the starting value.
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestDistance) bestDistance = d, best = i;
        }
        nearest.insert(c, GifByteType(best));
        return GifByteType(best);
    };
    // A GIF colour table has a power of two entries: 5 colours plus the transparent one need 8,
    // 255 need 256.
    int size = 2;
    while (size < table.size() + 1) size *= 2;
    std::vector<GifColorType> colours(std::size_t(size), GifColorType{255, 255, 255});
    for (int i = 0; i < table.size(); ++i)
        colours[std::size_t(i)] = GifColorType{GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i]))};

    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif) fail(QStringLiteral("cannot write ") + path);
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    // Transparency needs the GIF89a format, and the version is written with the screen descriptor,
    // so it is set first.
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, argb.width(), argb.height(), 8, 0, map) == GIF_ERROR) fail(QStringLiteral("gif screen ") + path);
    {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.TransparentColor = transparent;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        // The extension applies to the image that follows it, so it must precede the image
        // descriptor.
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
    }
    if (EGifPutImageDesc(gif, 0, 0, argb.width(), argb.height(), false, nullptr) == GIF_ERROR) fail(QStringLiteral("gif image ") + path);
    std::vector<GifByteType> row(std::size_t(argb.width()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) row[std::size_t(x)] = indexOf(src[x]);
        if (EGifPutLine(gif, row.data(), argb.width()) == GIF_ERROR) fail(QStringLiteral("gif line ") + path);
    }
    // giflib keeps its own copy of the map in the file object, so this one is freed separately.
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) == GIF_ERROR) fail(QStringLiteral("gif close ") + path);
    // giflib makes its file for its owner alone: the pictures are every user's to read.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

void savePng(const QImage& img, const QString& path) {
    if (!img.save(path, "PNG")) fail(QStringLiteral("cannot write ") + path);
}

}  // namespace assets
