// Running another program to its end (Festival recording a child's name), where the system has programs.
#pragma once

#include <QString>
#include <QStringList>

namespace contalino {

// The full path of a program on the system's search path; empty when there is none (in a web
// browser there never is).
QString findProgram(const QString& name);

// Runs the program and waits up to `timeoutMs` for it to end; false when it did not start or end in time.
bool runToEnd(const QString& program, const QStringList& arguments, int timeoutMs);

}  // namespace contalino
