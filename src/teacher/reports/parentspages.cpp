// The parents' pages of a whole class, in one PDF or a file each.
#include "teacher/reports/parentspages.h"
#include "platform/texts.h"

#include "platform/paths.h"
#include "teacher/class/classreport.h"
#include "teacher/reports/reportpdf.h"
#include "teacher/weeks/weekseries.h"

#include <QDir>
#include <QSet>

namespace contalino::teacher {

bool writeParentsPdf(const QString& file, const ClassReport& report, const QDate& date, QString* error) {
    std::vector<const DiskReport*> pages;
    std::vector<std::vector<WeekPoint>> weeks;
    for (const ChildReport& c : report.children)
        if (c.child.problem.isEmpty()) {
            pages.push_back(&c.disk);
            weeks.push_back(readWeeks(c.child.folder));
        }
    if (pages.empty()) {
        if (error) *error = tr("Nessun bambino della classe ha una cartella che si può leggere: nessuna pagina da scrivere.");
        return false;
    }
    return writeReportsPdf(file, pages, date, tr("Contalino — pagine per i genitori di %1").arg(shownPath(report.folder.filename())), error, weeks);
}

QStringList writeParentsFiles(const QString& folder, const ClassReport& report, const QDate& date, QStringList* written) {
    QStringList failures;
    QSet<QString> taken;
    const QDir dir(folder);
    for (const ChildReport& c : report.children) {
        if (!c.child.problem.isEmpty()) {
            failures << tr("%1: %2; nessuna pagina.").arg(oneLine(c.child.name, disk::kMaxNameLength), c.child.problem);
            continue;
        }
        QString name = suggestedFileName(tr("Resoconto"), c.child.name, date, QStringLiteral("pdf"));
        if (taken.contains(name.toCaseFolded()))
            name = suggestedFileName(tr("Resoconto"), c.child.name + QLatin1Char(' ') + shownPath(c.child.folder.filename()), date, QStringLiteral("pdf"));
        taken.insert(name.toCaseFolded());
        QString error;
        if (!writeReportPdf(dir.filePath(name), c.disk, date, &error, readWeeks(c.child.folder))) failures << error;
        else if (written) *written << dir.filePath(name);
    }
    return failures;
}

}  // namespace contalino::teacher
