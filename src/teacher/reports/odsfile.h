// A spreadsheet in the OpenDocument format (.ods), the one LibreOffice Calc keeps: several sheets,
// each cell typed (text, number, percentage, date), so that a teacher sorts, sums and charts the
// results without converting anything. Written whole or not at all.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace contalino::teacher {

struct Percent {
    double share;  // 0..1
};
// An empty cell, a text, a number, a percentage or a date.
using OdsCell = std::variant<std::monostate, QString, double, Percent, QDate>;

struct OdsSheet {
    QString name;
    QStringList header;                      // the first row, in bold and kept in view
    std::vector<std::vector<OdsCell>> rows;
    std::vector<double> columnWidthsCm;      // optional
};

// The document's bytes (a ZIP archive), or empty when it cannot be made.
QByteArray odsBytes(const std::vector<OdsSheet>& sheets);
// Writes the file whole or not at all; false, with an Italian message in *error, when it cannot.
bool writeOds(const QString& file, const std::vector<OdsSheet>& sheets, QString* error);

}  // namespace contalino::teacher
