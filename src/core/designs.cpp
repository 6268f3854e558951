/*
 * Finds design pictures by name and makes the program's mouse cursor from one of them.
 */
#include "core/designs.h"

#include "platform/forms.h"

#include <QPixmap>

namespace contalino::designs {

QString picture(const char* name) { return QStringLiteral(":/designs/%1.png").arg(QLatin1String(name)); }

void installCustomCursor() {
    QPixmap p(picture("cursore"));
    // Without the picture the present cursor stays.
    if (p.isNull()) return;
    const int side = std::max(24, zoom::px(32 * 15));
    p = p.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The hot spot lies a sixth in from the top left: at side 48, point 8, 8.
    setCustomCursor(QCursor(p, side / 6, side / 6));
}

}  // namespace contalino::designs
