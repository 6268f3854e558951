#include "platform/pictures.h"

#include <QPixmapCache>

namespace contalino {

QPixmap loadPicture(const QString& path) {
    QPixmap p;
    if (QPixmapCache::find(path, &p)) return p;
    if (p.load(path)) QPixmapCache::insert(path, p);
    return p;
}

}  // namespace contalino
