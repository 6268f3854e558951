#include "platform/pictures.h"

#include <QImageReader>
#include <QPixmapCache>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace contalino {

namespace {

// Room for every card of the screens that show them at once (120 cards of 203 x 218 pixels at
// 1920 x 1080, about 21 MiB) beside the small pictures; at larger zooms the least used go first.
constexpr int kCacheKiB = 32 * 1024;

void sizeCache() {
    static const bool sized = [] {
        QPixmapCache::setCacheLimit(kCacheKiB);
        return true;
    }();
    (void)sized;
}

QString keyOf(const QString& path, QSize shownSize) {
    return path + QStringLiteral("@%1x%2").arg(shownSize.width()).arg(shownSize.height());
}

// Decoding whole and scaling once is faster than the reader's own scaled decoding, which only
// JPEG's halving steps speed up.
QPixmap decodeAt(const QString& path, QSize shownSize) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) return {};
    if (image.size() != shownSize) image = image.scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(image));
}

class Prefetcher : public QObject {
public:
    Prefetcher() {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &Prefetcher::step);
    }
    void start(const QStringList& paths, QSize size, const QObject* owner) {
        queue_ = paths;
        size_ = size;
        owner_ = owner;
        bytes_ = 0;
        if (queue_.isEmpty() || size.isEmpty()) return stop();
        timer_.start();
    }
    int waiting() const { return owner_ ? int(queue_.size()) : 0; }

private:
    void stop() {
        queue_.clear();
        timer_.stop();
    }
    void step() {
        // Half the cache at most: the screen's other pictures and the next screen's stay.
        if (!owner_ || queue_.isEmpty() || bytes_ > qint64(kCacheKiB) * 1024 / 2) return stop();
        const QString path = queue_.takeFirst();
        const QString key = keyOf(path, size_);
        QPixmap p;
        if (QPixmapCache::find(key, &p)) return;
        p = decodeAt(path, size_);
        if (p.isNull()) return;
        bytes_ += qint64(p.width()) * p.height() * p.depth() / 8;
        QPixmapCache::insert(key, p);
    }
    QTimer timer_;
    QStringList queue_;
    QSize size_;
    QPointer<const QObject> owner_;
    qint64 bytes_ = 0;
};

Prefetcher& prefetcher() {
    static Prefetcher* p = new Prefetcher;  // lives as long as the program, like the cache
    return *p;
}

}  // namespace

QPixmap loadPicture(const QString& path) {
    sizeCache();
    QPixmap p;
    if (QPixmapCache::find(path, &p)) return p;
    if (p.load(path)) QPixmapCache::insert(path, p);
    return p;
}

QPixmap loadPicture(const QString& path, QSize shownSize) {
    if (shownSize.isEmpty()) return loadPicture(path);
    sizeCache();
    const QString key = keyOf(path, shownSize);
    QPixmap p;
    if (QPixmapCache::find(key, &p)) return p;
    p = decodeAt(path, shownSize);
    if (!p.isNull()) QPixmapCache::insert(key, p);
    return p;
}

void prefetchPictures(const QStringList& paths, QSize shownSize, const QObject* owner) {
    sizeCache();
    prefetcher().start(paths, shownSize, owner);
}

int picturesWaiting() { return prefetcher().waiting(); }

}  // namespace contalino
