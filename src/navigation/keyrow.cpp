#include "navigation/keyrow.h"

#include <algorithm>

namespace contalino {

namespace {

struct Band {
    int top, bottom;  // exclusive bottom
};

// The stretches of the room's height that no control to keep in sight reaches.
std::vector<Band> freeBands(const QRect& room, std::vector<QRect> keep) {
    std::sort(keep.begin(), keep.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    std::vector<Band> bands;
    int from = room.top();
    for (const QRect& r : keep) {
        if (r.isEmpty() || !r.intersects(room)) continue;
        if (r.top() > from) bands.push_back({from, r.top()});
        from = std::max(from, r.bottom() + 1);
    }
    if (from < room.bottom() + 1) bands.push_back({from, room.bottom() + 1});
    return bands;
}

}  // namespace

KeyRowPlace placeKeyRow(int keys, const QRect& room, const std::vector<QRect>& keepVisible, int designKey, int smallestKey) {
    keys = std::max(keys, 1);
    const int gap = std::max(2, designKey / 16), margin = 2 * gap;
    auto sideFor = [&](int columns, int lines, int height) {
        const int byWidth = (room.width() - 2 * margin - (columns - 1) * gap) / columns;
        const int byHeight = (height - 2 * margin - (lines - 1) * gap) / lines;
        return std::min({designKey, byWidth, byHeight});
    };
    KeyRowPlace best;
    Band bestBand{};
    // Larger keys first; as large, fewer lines; then the lower band (nearer the hands' rest).
    auto better = [&](int side, int lines, const Band& b) {
        if (side != best.key) return side > best.key;
        if (lines != best.lines) return lines < best.lines;
        return b.top > bestBand.top;
    };
    for (int lines = 1; lines <= 3 && lines <= keys; ++lines) {
        const int columns = (keys + lines - 1) / lines;
        for (const Band& b : freeBands(room, keepVisible)) {
            const int side = sideFor(columns, lines, b.bottom - b.top);
            if (side < smallestKey || !better(side, lines, b)) continue;
            best = {QRect(), side, columns, lines, gap};
            bestBand = b;
        }
    }
    if (best.key == 0) {
        // Nowhere free enough: the bottom of the screen, small keys in two lines.
        const int columns = (keys + 1) / 2;
        best = {QRect(), std::max(1, std::min(smallestKey, sideFor(columns, 2, room.height()))), columns, std::min(2, keys), gap};
        bestBand = {room.top(), room.bottom() + 1};
    }
    const int width = best.columns * best.key + (best.columns - 1) * gap + 2 * margin;
    const int height = best.lines * best.key + (best.lines - 1) * gap + 2 * margin;
    // At the bottom when the band reaches it, else in the middle of the band.
    const int top = bestBand.bottom == room.bottom() + 1 ? bestBand.bottom - height : (bestBand.top + bestBand.bottom - height) / 2;
    best.rect = QRect(room.left() + (room.width() - width) / 2, top, width, height);
    return best;
}

}  // namespace contalino
