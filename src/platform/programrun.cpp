// Running another program to its end: QProcess on a PC; a web browser runs none.
#include "platform/programrun.h"

#ifndef __EMSCRIPTEN__
#include <QProcess>
#include <QStandardPaths>
#endif

namespace contalino {

#ifndef __EMSCRIPTEN__
QString findProgram(const QString& name) { return QStandardPaths::findExecutable(name); }

bool runToEnd(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return true;
}
#else
QString findProgram(const QString&) { return {}; }

bool runToEnd(const QString&, const QStringList&, int) { return false; }
#endif

}  // namespace contalino
