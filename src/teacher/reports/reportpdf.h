// The report a teacher prints or hands to parents: one A4 page per child with the child's name and
// the date, one plain sentence for the parents, how a bar is computed, and a compact table of the
// exercises on the path (targets, runs, last result, bar, verdict, a small chart of right and
// wrong answers over the last runs); and one page for the class table. The same painting goes to
// a PDF file and to a printer.
#pragma once

#include "teacher/child/diskreport.h"
#include "teacher/weeks/classweeks.h"
#include "teacher/weeks/weekseries.h"

#include <QDate>
#include <QPageLayout>
#include <QString>

#include <vector>

class QPagedPaintDevice;

namespace contalino::teacher {

struct ClassReport;

// The child's page: A4 portrait with 12 mm margins (the PDF's, and the printer's before the
// teacher changes it in the print dialog); the class page: A4 landscape.
QPageLayout reportLayout();
QPageLayout classReportLayout();
// Paints the child's page on a paged device that is not yet painted on (a QPdfWriter or a
// QPrinter), on whatever page it has. False when the device cannot be painted on. With the child's
// weeks, the page draws them too (where this build draws charts and the path leaves room).
bool paintReport(QPagedPaintDevice& device, const DiskReport& report, const QDate& date, const std::vector<WeekPoint>& weeks = {});
// The class table on as many pages as its children need, the column titles on each; the
// exercises on anyone's path, or all 48. With the class's weeks, a last page draws them (where
// this build draws charts).
bool paintClassReport(QPagedPaintDevice& device, const ClassReport& report, const QDate& date, bool allExercises = false,
                      const ClassWeeks* weeks = nullptr);
// Writes the report to a PDF file, whole or not at all. False, with an Italian message in
// *error, when it cannot.
bool writeReportPdf(const QString& file, const DiskReport& report, const QDate& date, QString* error, const std::vector<WeekPoint>& weeks = {});
// Several children's pages in one PDF, a page each, in the order given (`weeks`, when given,
// the weeks of each, in the same order).
bool writeReportsPdf(const QString& file, const std::vector<const DiskReport*>& reports, const QDate& date, const QString& title, QString* error,
                     const std::vector<std::vector<WeekPoint>>& weeks = {});
bool writeClassPdf(const QString& file, const ClassReport& report, const QDate& date, QString* error, bool allExercises = false,
                   const ClassWeeks* weeks = nullptr);

// The sentence for the parents: "Giulia ha superato 3 dei 4 esercizi del percorso; deve ancora
// esercitarsi un po' con «Numero precedente»."
QString parentsSentence(const DiskReport& report);
// A file name a teacher can keep: what, whose and the day ("Resoconto 1A 2026-12-16.pdf"), so that
// next week's does not replace this week's; characters no file system takes become "-".
QString suggestedFileName(const QString& what, const QString& who, const QDate& date, const QString& extension);
// An exercise's caption without its place, for the parents' sentence: "Numero precedente".
QString plainTitle(const Exercise& e);
// A class column's title: the exercise's name, as everywhere.
QString columnTitle(const Exercise& e);

}  // namespace contalino::teacher
