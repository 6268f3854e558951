// Where the row of keys stands that a child who uses switches types an answer with: inside the
// screen at every size, over none of the screen's own controls (the counters, the face, the box).
#pragma once

#include <QRect>

#include <vector>

namespace contalino {

struct KeyRowPlace {
    QRect rect;       // the whole row, its margin included
    int key = 0;      // a key's side
    int columns = 0;  // keys in a line
    int lines = 0;
    int gap = 0;      // between two keys, and the margin around them twice that
};

// The keys (`keys` of them) in one, two or three lines, as large as `designKey` when there is
// room, in the free band of `room` (the screen) between the controls that must stay in sight
// where they can be largest. With no band where they are at least `smallestKey`, they stand at
// the bottom at that size, in two lines.
KeyRowPlace placeKeyRow(int keys, const QRect& room, const std::vector<QRect>& keepVisible, int designKey, int smallestKey);

}  // namespace contalino
