/*
 * Asks Qt for the executable's folder, which needs the application object first.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>

namespace contalino {

QString executableFolder() { return QCoreApplication::applicationDirPath(); }

}  // namespace contalino
