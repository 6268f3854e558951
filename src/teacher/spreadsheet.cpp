#include "teacher/spreadsheet.h"

#include "teacher/classreport.h"
#include "teacher/reportpdf.h"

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
    if (!text.isEmpty() && QStringLiteral("=+-@\t").contains(text.at(0))) text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"'))) text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

// The disk's short date in the Italian form, when it can be read as a date.
QString dateCell(const QString& stored) {
    for (const char* format : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "d/M/yy", "yyyy-MM-dd", "dd-MM-yyyy", "dd.MM.yyyy"}) {
        QDate d = QDate::fromString(stored.trimmed(), QString::fromLatin1(format));
        if (!d.isValid()) continue;
        if (d.year() < 1970) d = d.addYears(100);  // two-digit years are this century's
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return textCell(stored.trimmed());
}

}  // namespace

std::vector<SheetChild> sheetOf(const ClassReport& report) {
    std::vector<SheetChild> rows;
    for (const ChildReport& c : report.children)
        if (c.child.problem.isEmpty()) rows.push_back({c.child.name, &c.disk});
    return rows;
}

QByteArray spreadsheetCsv(const std::vector<SheetChild>& children) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QStringList lines{QStringLiteral("Bambino;Pagina;Esercizio;Nel percorso;Esatte richieste;Soglia %;Tempo massimo (s);Volte;"
                                     "Ultime esatte;Ultimi errori;Ultimi secondi;Ultima data;Barra %;Esito")};
    for (const SheetChild& child : children) {
        for (const ExerciseReport& r : child.disk->exercises) {
            QStringList cells{textCell(child.name), QString::number(r.exercise->page), textCell(plainTitle(*r.exercise)),
                              r.onPath ? QStringLiteral("sì") : QStringLiteral("no")};
            const bool settings = r.onPath && r.settingsRead;
            cells << (settings ? QString::number(r.settings.requiredCount) : QString())
                  << (settings ? QString::number(r.settings.passPercentage) : QString())
                  << (settings && r.settings.timeLimitActive ? QString::number(r.settings.timeLimitSeconds) : QString())
                  << QString::number(r.runCount);
            if (r.records.empty()) {
                cells << QString() << QString() << QString() << QString();
            } else {
                const disk::Result& last = r.records.back();
                cells << QString::number(last.correct) << QString::number(last.errors) << QString::number(last.seconds) << dateCell(last.date);
            }
            const bool bar = r.onPath && r.standingKnown && r.standing.full > 0;
            cells << (bar ? italian.toString(std::clamp(r.standing.green * 100.0 / r.standing.full, 0.0, 100.0), 'f', 1) : QString());
            cells << (r.onPath ? verdict(r) : QString());
            lines << cells.join(QLatin1Char(';'));
        }
    }
    return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

bool writeSpreadsheet(const QString& file, const std::vector<SheetChild>& children, QString* error) {
    QSaveFile out(file);
    const QByteArray bytes = spreadsheetCsv(children);
    // The last buffered bytes are written by flush(): commit() would not report their failure.
    const bool ok = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush() && out.commit();
    if (!ok && error) *error = QStringLiteral("Non riesco a scrivere il foglio di calcolo in %1.").arg(file);
    return ok;
}

}  // namespace contalino::teacher
