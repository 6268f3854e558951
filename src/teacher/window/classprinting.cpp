// The class report to a PDF file or a printer, asked for from the class tab.
#include "teacher/window/classprinting.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "teacher/class/classview.h"
#include "teacher/reports/parentspages.h"
#include "teacher/reports/reportpdf.h"
#include "teacher/weeks/classweeks.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace contalino::teacher {

QStringList askClassPdf(QWidget* parent, const ClassView& view, bool allExercises) {
    if (!view.isOpen()) return {};
    const QString suggested = suggestedFileName(tr("Resoconto"), shownPath(view.report().folder.filename()), QDate::currentDate(), QStringLiteral("pdf"));
    const QString file = QFileDialog::getSaveFileName(parent, tr("Resoconto della classe in PDF"), QDir(textOf(view.report().folder.parent_path())).filePath(suggested), tr("PDF (*.pdf)"));
    QString error;
    if (file.isEmpty()) return {};
    const ClassReport now = view.readNow();
    const ClassWeeks weeks = readClassWeeks(now, {});
    if (!writeClassPdf(file, now, QDate::currentDate(), &error, allExercises, &weeks)) return {error};
    return {};
}

QStringList askClassPrint(QWidget* parent, const ClassView& view, bool allExercises) {
    if (!view.isOpen()) return {};
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(classReportLayout());
    printer.setDocName(tr("Resoconto della classe"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Stampa il resoconto della classe"));
    if (dialog.exec() != QDialog::Accepted) return {};
    const ClassReport now = view.readNow();
    const ClassWeeks weeks = readClassWeeks(now, {});
    if (!paintClassReport(printer, now, QDate::currentDate(), allExercises, &weeks))
        return {tr("La stampante non risponde: il resoconto della classe non è stato stampato.")};
    return {};
}

QStringList askParentsPages(QWidget* parent, const ClassView& view) {
    if (!view.isOpen()) return {};
    const QStringList ways{tr("Un solo PDF, una pagina per bambino"), tr("Un file PDF per bambino, in una cartella")};
    bool ok = false;
    const QString way = QInputDialog::getItem(parent, tr("Pagine per i genitori"), tr("Come le scrivo?"), ways, 0, false, &ok);
    if (!ok) return {};
    const QDate today = QDate::currentDate();
    const ClassReport now = view.readNow();
    if (way == ways[0]) {
        const QString suggested = suggestedFileName(tr("Pagine per i genitori"), shownPath(now.folder.filename()), today, QStringLiteral("pdf"));
        const QString file = QFileDialog::getSaveFileName(parent, tr("Pagine per i genitori in PDF"), QDir(textOf(view.report().folder.parent_path())).filePath(suggested), tr("PDF (*.pdf)"));
        if (file.isEmpty()) return {};
        QString error;
        if (!writeParentsPdf(file, now, today, &error)) return {error};
        return {tr("Pagine per i genitori scritte in %1.").arg(file)};
    }
    const QString folder = QFileDialog::getExistingDirectory(parent, tr("La cartella per le pagine dei genitori"), QDir::homePath());
    if (folder.isEmpty()) return {};
    QStringList written;
    QStringList said = writeParentsFiles(folder, now, today, &written);
    said.prepend(byCount(written.size(), QT_TR_NOOP("Scritta 1 pagina per i genitori in %2."), QT_TR_NOOP("Scritte %1 pagine per i genitori in %2.")).arg(folder));
    return said;
}

}  // namespace contalino::teacher
