#include "platform/pictures.h"

#include <QImageReader>
#include <QPixmapCache>

#include <algorithm>

namespace contalino {

QPixmap loadPicture(const QString& path) {
    // Room for what the busiest screen shows at once and its next task: the most cards on one
    // screen (six of 300 x 420 pixels, about 3 MiB decoded) twice over, and the small pictures.
    // The whole set (120 cards, 58 MiB decoded) is not kept: the program's own footprint is far
    // smaller, and a card decodes in about a millisecond.
    static const bool sized = [] {
        QPixmapCache::setCacheLimit(8 * 1024);
        return true;
    }();
    (void)sized;
    QPixmap p;
    if (QPixmapCache::find(path, &p)) return p;
    if (p.load(path)) QPixmapCache::insert(path, p);
    return p;
}

QPixmap loadPicture(const QString& path, QSize shownSize) {
    if (shownSize.isEmpty()) return loadPicture(path);
    const QString key = path + QStringLiteral("@%1x%2").arg(shownSize.width()).arg(shownSize.height());
    QPixmap p;
    if (QPixmapCache::find(key, &p)) return p;
    QImageReader reader(path);
    reader.setScaledSize(shownSize);
    const QImage image = reader.read();
    if (image.isNull()) return p;
    p = QPixmap::fromImage(image);
    QPixmapCache::insert(key, p);
    return p;
}

}  // namespace contalino
