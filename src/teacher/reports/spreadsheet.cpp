#include "teacher/reports/spreadsheet.h"
#include "platform/texts.h"

#include "teacher/class/classreport.h"
#include "teacher/reports/reportpdf.h"
#include "core/catalogue.h"

#include <QDate>
#include <QLocale>
#include <QSaveFile>

namespace contalino::teacher {

namespace {

// A text cell: quoted when it holds the separator, a quote or a line break; one that a
// spreadsheet would take for a formula (=, +, -, @) is kept as text with a leading apostrophe, so
// that a name read from a disk never runs as a formula.
QString textCell(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Other control characters (a name read from a disk may hold them) are dropped, as the .ods drops them.
    text.removeIf([](QChar c) { return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F; });
    if (!text.isEmpty() && QStringLiteral("=+-@\t").contains(text.at(0))) text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"'))) text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

// A date as the disk stores it, when it can be read as one.
QDate diskDate(const QString& stored) {
    for (const char* format : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "d/M/yy", "yyyy-MM-dd", "dd-MM-yyyy", "dd.MM.yyyy"}) {
        QDate d = QDate::fromString(stored.trimmed(), QString::fromLatin1(format));
        if (!d.isValid()) continue;
        if (d.year() < 1970) d = d.addYears(100);  // two-digit years are this century's
        return d;
    }
    return {};
}

OdsCell dateOrText(const QString& stored) {
    const QDate d = diskDate(stored);
    return d.isValid() ? OdsCell(d) : OdsCell(stored.trimmed());
}

OdsCell number(double n) { return n; }

// The green share of an exercise's bar.
Percent barShare(const ExerciseReport& r) { return {std::clamp(double(r.standing.green) * 100.0 / r.standing.full, 0.0, 100.0) / 100.0}; }

// A typed cell as a CSV field: numbers and dates in the Italian form.
QString csvField(const OdsCell& cell) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    if (const auto* t = std::get_if<QString>(&cell)) return textCell(*t);
    if (const auto* n = std::get_if<double>(&cell)) return italian.toString(*n, 'g', 15);
    if (const auto* p = std::get_if<Percent>(&cell)) return italian.toString(p->share * 100, 'f', 1);
    if (const auto* d = std::get_if<QDate>(&cell)) return d->toString(QStringLiteral("dd/MM/yyyy"));
    return {};
}

// Made in the language of now each time (a list made once kept the language of the program's start).
QStringList exerciseHeader() {
    return {tr("Bambino"), tr("Pagina"), tr("Esercizio"), tr("Nel percorso"), tr("Esatte richieste"), tr("Soglia %"), tr("Tempo massimo (s)"),
            tr("Volte"), tr("Ultime esatte"), tr("Ultimi errori"), tr("Ultimi secondi"), tr("Ultima data"), tr("Barra %"), tr("Esito")};
}

// One row per child and exercise: the targets, the runs, the last run and the bar.
std::vector<std::vector<OdsCell>> exerciseRows(const std::vector<SheetChild>& children) {
    std::vector<std::vector<OdsCell>> rows;
    for (const SheetChild& child : children) {
        for (const ExerciseReport& r : child.disk->exercises) {
            std::vector<OdsCell> cells{child.name, number(r.exercise->page), title(*r.exercise),
                                       r.onPath ? tr("sì") : tr("no")};
            const bool settings = r.onPath && r.settingsRead;
            cells.push_back(settings ? number(r.settings.requiredCount) : OdsCell());
            cells.push_back(settings ? number(r.settings.passPercentage) : OdsCell());
            cells.push_back(settings && r.settings.timeLimitActive ? number(r.settings.timeLimitSeconds) : OdsCell());
            cells.push_back(number(double(r.runCount)));
            if (r.records.empty()) {
                cells.insert(cells.end(), 4, OdsCell());
            } else {
                const disk::Result& last = r.records.back();
                cells.push_back(number(last.correct));
                cells.push_back(number(last.errors));
                cells.push_back(number(last.seconds));
                cells.push_back(dateOrText(last.date));
            }
            const bool bar = r.onPath && r.standingKnown && r.standing.full > 0;
            cells.push_back(bar ? OdsCell(barShare(r)) : OdsCell());
            cells.push_back(r.onPath ? OdsCell(verdict(r)) : OdsCell());
            rows.push_back(std::move(cells));
        }
    }
    return rows;
}

OdsSheet exerciseSheet(const std::vector<SheetChild>& children) {
    return {tr("Esercizi"), exerciseHeader(), exerciseRows(children), {4.5, 1.6, 6.5, 2.2, 2.6, 1.8, 2.8, 1.4, 2.4, 2.4, 2.4, 2.6, 1.8, 4}};
}

}  // namespace

std::vector<SheetChild> sheetOf(const ClassReport& report) {
    std::vector<SheetChild> rows;
    for (const ChildReport& c : report.children)
        if (c.child.problem.isEmpty()) rows.push_back({c.child.name, &c.disk});
    return rows;
}

QByteArray spreadsheetCsv(const std::vector<SheetChild>& children) {
    QStringList lines{exerciseHeader().join(QLatin1Char(';'))};
    for (const auto& row : exerciseRows(children)) {
        QStringList fields;
        for (const OdsCell& cell : row) fields << csvField(cell);
        lines << fields.join(QLatin1Char(';'));
    }
    return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

std::vector<OdsSheet> classWorkbook(const ClassReport& report, bool all) {
    // The class as the window's table shows it: one row per child, the bar of each exercise.
    OdsSheet table{tr("Classe"), {tr("Bambino"), tr("Da aiutare")}, {}, {4.5, 8}};
    const std::vector<std::size_t> columns = report.columns(all);
    for (std::size_t e : columns) {
        table.header << columnTitle(catalogue::all()[e]);
        table.columnWidthsCm.push_back(3.2);
    }
    for (const ChildReport& c : report.children) {
        std::vector<OdsCell> row{c.child.name, c.child.problem.isEmpty() ? c.helpNeeded().join(QStringLiteral("; ")) : c.child.problem};
        for (std::size_t e : columns) {
            if (!c.child.problem.isEmpty()) {
                row.emplace_back();
                continue;
            }
            const ExerciseReport& r = c.disk.exercises[e];
            const Cell shown = cellOf(r);
            if (shown == Cell::OffPath || shown == Cell::NotTried || shown == Cell::Problem) row.emplace_back(cellText(r));
            else if (r.standingKnown && r.standing.full > 0) row.emplace_back(barShare(r));
            else row.emplace_back(cellText(r));
        }
        table.rows.push_back(std::move(row));
    }
    return {table, exerciseSheet(sheetOf(report))};
}

std::vector<OdsSheet> childWorkbook(const DiskReport& disk) {
    // The exercises, then every run read, oldest first.
    OdsSheet runs{tr("Volte"),
                  {tr("Pagina"), tr("Esercizio"), tr("Volta"), tr("Esatte"), tr("Errori"),
                   tr("Secondi"), tr("Data")},
                  {},
                  {1.6, 6.5, 1.6, 1.8, 1.8, 1.8, 2.6}};
    for (const ExerciseReport& r : disk.exercises) {
        const std::size_t before = r.runCount - std::min(r.runCount, r.records.size());
        for (std::size_t i = 0; i < r.records.size(); ++i) {
            const disk::Result& run = r.records[i];
            runs.rows.push_back({number(r.exercise->page), title(*r.exercise), number(double(before + i + 1)), number(run.correct),
                                 number(run.errors), number(run.seconds), dateOrText(run.date)});
        }
    }
    return {exerciseSheet({{disk.studentName, &disk}}), runs};
}

bool writeSpreadsheet(const QString& file, const std::vector<SheetChild>& children, QString* error) {
    QSaveFile out(file);
    const QByteArray bytes = spreadsheetCsv(children);
    // The last buffered bytes are written by flush(): commit() would not report their failure.
    const bool ok = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush() && out.commit();
    if (!ok && error) *error = tr("Non riesco a scrivere il foglio di calcolo in %1.").arg(file);
    return ok;
}

}  // namespace contalino::teacher
