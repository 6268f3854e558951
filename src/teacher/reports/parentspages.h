// Every parents' page of a class at once: one PDF with a page per child, or a PDF per child in a
// folder, each file named with the child's name and the day.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace contalino::teacher {

struct ClassReport;

// The children whose folder can be read, in the class's order; false, with why, when the file
// could not be written.
bool writeParentsPdf(const QString& file, const ClassReport& report, const QDate& date, QString* error);
// A file per child in `folder` ("Resoconto Giulia Romano 2027-01-04.pdf"; two children whose
// names make one file name are told apart by their folders). Returns what went wrong, child by
// child (nothing when every file was written); `written` is told the files made.
QStringList writeParentsFiles(const QString& folder, const ClassReport& report, const QDate& date, QStringList* written = nullptr);

}  // namespace contalino::teacher
