// Pictures loaded by path (GIF and JPEG) for the image controls.
#pragma once

#include <QPixmap>
#include <QString>

namespace contalino {

// The picture at a path, or a null pixmap when the file is missing or unreadable.
QPixmap loadPicture(const QString& path);

}  // namespace contalino
