#include "exercises/frame/dealing.h"

#include <algorithm>
#include <limits>

namespace contalino {

std::vector<Control*> ScombiccheraPosti(Random& random, const std::vector<Control*>& row, int first, int step, Axis axis) {
    const bool across = axis == Axis::Horizontal;
    auto place = [across](const Control* c) { return across ? c->left() : c->top(); };
    auto setPlace = [across](Control* c, int twips) { across ? c->setLeft(twips) : c->setTop(twips); };
    const int count = int(row.size());
    if (count == 0) return {};
    // Every place the row can be dealt to, whatever the draw: the screen keeps room for them all.
    int low = std::numeric_limits<int>::max(), high = 0, size = 0;
    for (const Control* c : row) {
        low = std::min(low, across ? c->top() : c->left());
        high = std::max(high, across ? c->top() + c->height() : c->left() + c->width());
        size = std::max(size, across ? c->width() : c->height());
    }
    const int reach = step * (count - 1) + size;
    row.front()->screen().reserve(across ? Rect{first, low, reach, high - low} : Rect{low, first, high - low, reach});
    for (Control* c : row) setPlace(c, 0);
    std::vector<Control*> order;
    for (int j = 0; j < count; ++j) {
        int k = drawInt(random, count, 0);
        while (place(row[std::size_t(k)]) != 0) k = (k + 1) % count;
        setPlace(row[std::size_t(k)], first + step * j);
        order.push_back(row[std::size_t(k)]);
    }
    return order;
}

std::array<QString, 13> LeggiCarattere() {
    std::array<QString, 13> letters;
    const char* names = "abcdefghilmn";
    for (int i = 1; i <= 12; ++i) letters[std::size_t(i)] = QString(QLatin1Char(names[i - 1]));
    return letters;
}

}  // namespace contalino
