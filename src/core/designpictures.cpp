/*
 * Builds the resource path of a design picture from its name.
 */
#include "core/designpictures.h"

namespace contalino::designs {

QString picture(const char* name) { return QStringLiteral(":/designs/%1.png").arg(QLatin1String(name)); }

}  // namespace contalino::designs
