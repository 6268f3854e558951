// The switch user's row of keys: inside the screen, over none of the controls to keep in sight,
// as large as there is room for, in more lines when one is too wide.
#include "navigation/keyrow.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

TEST(KeyRow, FitsTheScreenAndCoversNoControlToKeepInSight) {
    struct Case {
        const char* what;
        QRect room;
        std::vector<QRect> keep;
        int keys, designKey, smallestKey;
        int lines;          // expected; 0: any
        bool coversNothing;
        int key;            // expected side; 0: any
    };
    // "Scrivi il numero in cifre" as the program fits it at 1024 x 768: the question and its box
    // at the top, the counters and the face lower down, design keys of 108 px.
    const std::vector<QRect> form1024{{46, 150, 526, 124}, {634, 150, 304, 115}, {101, 498, 88, 45}, {202, 483, 117, 74},
                                      {389, 498, 88, 59}, {490, 483, 103, 74}, {864, 498, 117, 103}, {0, 0, 1024, 22}};
    const Case cases[] = {
        {"1024 x 768: two lines between the box and the counters", {0, 0, 1024, 768}, form1024, 12, 108, 45, 2, true, 0},
        {"an empty wide screen: one line at the design size", {0, 0, 1920, 1080}, {}, 12, 108, 45, 1, true, 108},
        {"an empty narrow screen: two lines of design keys rather than one of small ones", {0, 0, 1024, 768}, {}, 12, 108, 45, 2, true, 108},
        {"a 4K screen with its counters at the bottom", {0, 0, 3840, 2160}, {{0, 1900, 3840, 260}, {400, 200, 3000, 500}}, 12, 400, 150, 2, true, 400},
        {"fifteen letters on a small screen", {0, 0, 800, 600}, {{0, 0, 800, 20}, {50, 400, 700, 100}}, 15, 84, 35, 0, true, 0},
        {"no free band: small keys at the bottom", {0, 0, 1024, 768}, {{0, 0, 1024, 768}}, 12, 108, 45, 2, false, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KeyRowPlace p = placeKeyRow(c.keys, c.room, c.keep, c.designKey, c.smallestKey);
        EXPECT_TRUE(c.room.contains(p.rect)) << p.rect.x() << "," << p.rect.y() << " " << p.rect.width() << "x" << p.rect.height();
        EXPECT_GE(p.columns * p.lines, c.keys) << "every key has its place";
        EXPECT_GE(p.key, std::min(c.smallestKey, c.designKey));
        EXPECT_LE(p.key, c.designKey);
        EXPECT_EQ(p.columns * p.key + (p.columns - 1) * p.gap + 4 * p.gap, p.rect.width());
        if (c.lines) EXPECT_EQ(p.lines, c.lines);
        if (c.key) EXPECT_EQ(p.key, c.key);
        if (c.coversNothing)
            for (const QRect& k : c.keep) EXPECT_FALSE(p.rect.intersects(k)) << "covers " << k.x() << "," << k.y();
    }
}

}  // namespace
}  // namespace contalino
