/*
 * Deals a row of controls into random places, one place at a time, and builds the letter table
 * that card picture names are made from.
 */
#include "exercises/frame/dealing.h"

namespace contalino {

std::vector<Control*> ScombiccheraPosti(Random& random, const std::vector<Control*>& row, int first, int step, Axis axis) {
    const bool across = axis == Axis::Horizontal;
    auto place = [across](const Control* c) { return across ? c->left() : c->top(); };
    auto setPlace = [across](Control* c, int twips) { across ? c->setLeft(twips) : c->setTop(twips); };
    const int count = int(row.size());
    // Zero marks a control as unplaced, so no place first + step * j may itself be 0, or its
    // control would be dealt twice.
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
