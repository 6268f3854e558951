// The results for a spreadsheet, as a teacher's register keeps them. A CSV file that LibreOffice
// Calc (or Excel) opens in an Italian setup without asking anything (UTF-8 with a byte-order
// mark, semicolons, decimal comma, dates as dd/mm/yyyy), one row per child and exercise.
#pragma once

#include "teacher/child/diskreport.h"
#include "teacher/reports/odsfile.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace contalino::teacher {

struct ClassReport;

struct SheetChild {
    QString name;
    const DiskReport* disk;
};
std::vector<SheetChild> sheetOf(const ClassReport& report);

QByteArray spreadsheetCsv(const std::vector<SheetChild>& children);
// The same for LibreOffice's own format, typed cells on several sheets: a class's table
// ("Classe": the bar of each exercise shown, who needs help) and its exercises ("Esercizi"); a
// child's exercises and every run read ("Volte").
std::vector<OdsSheet> classWorkbook(const ClassReport& report, bool all);
std::vector<OdsSheet> childWorkbook(const DiskReport& disk);
// Writes the file whole or not at all; false, with an Italian message in *error, when it cannot.
bool writeSpreadsheet(const QString& file, const std::vector<SheetChild>& children, QString* error);

}  // namespace contalino::teacher
