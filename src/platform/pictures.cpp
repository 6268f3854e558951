#include "platform/pictures.h"

#include <QPixmapCache>

#include <algorithm>

namespace contalino {

QPixmap loadPicture(const QString& path) {
    // Room for every picture of the program (the 120 cards are the largest part), so that a new
    // task never waits for a decoder.
    static const bool sized = [] {
        QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 96 * 1024));
        return true;
    }();
    (void)sized;
    QPixmap p;
    if (QPixmapCache::find(path, &p)) return p;
    if (p.load(path)) QPixmapCache::insert(path, p);
    return p;
}

}  // namespace contalino
