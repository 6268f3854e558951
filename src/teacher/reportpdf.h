// The report a teacher prints or hands to parents: the child's name and the date, then one sheet
// per catalogue page with a table of its exercises (targets, runs, last result, bar, verdict) and
// a small chart of right and wrong answers over the runs. The same painting goes to a PDF file
// and to a printer.
#pragma once

#include "teacher/diskreport.h"

#include <QDate>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace contalino::teacher {

// The report's page: A4 landscape with 12 mm margins (the PDF's, and the printer's before the
// teacher changes it in the print dialog).
QPageLayout reportLayout();
// Paints the whole report on a paged device that is not yet painted on (a QPdfWriter or a
// QPrinter), on whatever page it has. False when the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const DiskReport& report, const QDate& date);
// Writes the report to a PDF file. False, with an Italian message in *error, when it cannot.
bool writeReportPdf(const QString& file, const DiskReport& report, const QDate& date, QString* error);

// The texts of a table row, shared by the report, the window and the command-line tool.
QString targetText(const ExerciseReport& r);      // "10 esatte in 60 s, soglia 80%"
QString resultText(const disk::Result& r);        // "12 esatte, 1 errore, 95 s"
int barPercent(const ExerciseReport& r);          // the green share of the bar, 0..100
QString runsText(std::size_t runs);                // "1 volta", "3 volte"

}  // namespace contalino::teacher
