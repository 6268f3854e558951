// The class report to a PDF file or a printer, asked for from the class tab.
#include "teacher/window/classprinting.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "teacher/class/classview.h"
#include "teacher/reports/reportpdf.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace contalino::teacher {

QStringList askClassPdf(QWidget* parent, const ClassView& view, bool allExercises) {
    if (!view.isOpen()) return {};
    const QString suggested = suggestedFileName(QStringLiteral("Resoconto"), shownPath(view.report().folder.filename()), QDate::currentDate(), QStringLiteral("pdf"));
    const QString file = QFileDialog::getSaveFileName(parent, tr("Resoconto della classe in PDF"), QDir::home().filePath(suggested), tr("PDF (*.pdf)"));
    QString error;
    if (!file.isEmpty() && !writeClassPdf(file, view.readNow(), QDate::currentDate(), &error, allExercises)) return {error};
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
    if (!paintClassReport(printer, view.readNow(), QDate::currentDate(), allExercises))
        return {tr("La stampante non risponde: il resoconto della classe non è stato stampato.")};
    return {};
}

}  // namespace contalino::teacher
