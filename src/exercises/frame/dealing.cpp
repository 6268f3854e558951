#include "exercises/frame/dealing.h"

namespace contalino {

std::vector<Control*> ScombiccheraPosti(Random& random, const std::vector<Control*>& row, int firstLeft, int step) {
    const int count = int(row.size());
    for (Control* c : row) c->setLeft(0);
    std::vector<Control*> order;
    for (int j = 0; j < count; ++j) {
        int k = drawInt(random, count, 0);
        while (row[std::size_t(k)]->left() != 0) k = (k + 1) % count;
        row[std::size_t(k)]->setLeft(firstLeft + step * j);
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
