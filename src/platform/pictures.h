// Pictures loaded by path (GIF and JPEG) for the image controls.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

class QObject;

namespace contalino {

// The picture at a path, or a null pixmap when the file is missing or unreadable.
QPixmap loadPicture(const QString& path);
// The same picture scaled to the size it is shown and kept at that size, so that neither
// decoding nor scaling waits on a new task once it is in the cache.
QPixmap loadPicture(const QString& path, QSize shownSize);

// Decodes pictures a screen may show next, at their shown size, one at a time while the program
// is idle (a child takes seconds over a task, a picture takes half a millisecond), so that the
// next task finds them in the cache. A later call replaces the queue; the queue ends with `owner`,
// and stops short of crowding other pictures out of the cache.
void prefetchPictures(const QStringList& paths, QSize shownSize, const QObject* owner);
// Pictures still waiting to be decoded (for tests and benchmarks).
int picturesWaiting();

}  // namespace contalino
