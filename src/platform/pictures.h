// Pictures loaded by path (GIF and JPEG) for the image controls.
#pragma once

#include <QPixmap>
#include <QString>

namespace contalino {

// The picture at a path, or a null pixmap when the file is missing or unreadable.
QPixmap loadPicture(const QString& path);
// The same picture decoded straight at the size it is shown (JPEG decodes a smaller size much
// faster) and kept at that size, so that neither decoding nor scaling waits on a new task.
QPixmap loadPicture(const QString& path, QSize shownSize);

}  // namespace contalino
