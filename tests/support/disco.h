// Runs the built contalino-disco as a teacher does at a terminal, for the test programs that
// name it (CONTALINO_DISCO_TOOL): its exit code (-1 for a crash) and what it said, in UTF-8 with
// Windows' CR LF read as line ends.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace contalino::test {

struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

inline ToolRun runDisco(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), args);
    // As long as it takes (the test's own time limit bounds it): under Wine on a loaded machine a
    // run took over 20 s, and a run cut off read as an exit code of 0 with nothing said.
    p.waitForFinished(-1);
    auto text = [](const QByteArray& bytes) { return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, text(p.readAllStandardOutput()), text(p.readAllStandardError())};
}

}  // namespace contalino::test
