// The teacher's window, its file commands: where its dialogs open, which folder "Apri classe…"
// takes for a class, a new class, a new disk, and the reports and exports.
#include "teacher/window/teacherwindow.h"
#include "platform/texts.h"
#include "platform/paths.h"
#include "teacher/child/aidsdialog.h"
#include "path/classchanges.h"
#include "teacher/class/childactions.h"
#include "teacher/window/helpwindow.h"
#include "teacher/window/questions.h"
#include "teacher/window/workingbanner.h"
#include "teacher/child/newdiskdialog.h"
#include "teacher/child/resultstab.h"
#include "teacher/child/targetstab.h"
#include "teacher/reports/reportpdf.h"
#include "teacher/weeks/weekseries.h"
#include "teacher/reports/spreadsheet.h"
#include "teacher/child/week.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace contalino::teacher {

DiskReport TeacherWindow::freshReport() const {
    // What is printed or exported is what the disk holds at that moment, not what the window read
    // before a child's last run.
    if (folder_.isEmpty()) return report_;
    DiskReport now = readDisk(Drive::listed(pathOf(folder_)), folder_);
    return now.reachable ? now : report_;
}

bool TeacherWindow::exportPdf(const QString& file) {
    QString error;
    const std::vector<WeekPoint> weeks = folder_.isEmpty() ? std::vector<WeekPoint>{} : readWeeks(pathOf(folder_));
    if (!writeReportPdf(file, freshReport(), QDate::currentDate(), &error, weeks)) {
        setMessages({error});
        return false;
    }
    statusBar()->showMessage(tr("Resoconto salvato in %1.").arg(file), 5000);
    return true;
}

bool TeacherWindow::exportSpreadsheet(const QString& file) {
    // The class when its tab is on show, else the open disk; LibreOffice's own format unless
    // the file's name asks for CSV.
    const bool ods = !file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    QString error;
    bool written = false;
    if (class_->isOpen() && (tabs_->currentWidget() == class_ || !report_.reachable)) {
        const ClassReport now = class_->readNow();
        written = ods ? writeOds(file, classWorkbook(now, class_->allExercises().isChecked()), &error) : writeSpreadsheet(file, sheetOf(now), &error);
    } else if (report_.reachable) {
        const DiskReport now = freshReport();
        written = ods ? writeOds(file, childWorkbook(now), &error) : writeSpreadsheet(file, {{now.studentName, &now}}, &error);
    } else {
        return false;
    }
    if (!written) {
        setMessages({error});
        return false;
    }
    statusBar()->showMessage(tr("Foglio di calcolo salvato in %1.").arg(file), 5000);
    return true;
}

void TeacherWindow::askSpreadsheet() {
    if (!report_.reachable && !class_->isOpen()) return;
    const bool wholeClass = class_->isOpen() && (tabs_->currentWidget() == class_ || !report_.reachable);
    const QString who = wholeClass ? shownPath(class_->report().folder.filename()) : report_.studentName;
    const QString odsFilter = tr("Foglio di calcolo (*.ods)"), csvFilter = tr("CSV (*.csv)");
    QString filter = odsFilter;
    QString file = QFileDialog::getSaveFileName(this, tr("Esporta per il foglio di calcolo"),
                                                QDir(schoolFolder()).filePath(suggestedFileName(QStringLiteral("Contalino"), who, QDate::currentDate(), QStringLiteral("ods"))),
                                                odsFilter + QStringLiteral(";;") + csvFilter, &filter);
    if (file.isEmpty()) return;
    if (QFileInfo(file).suffix().isEmpty()) file += filter == csvFilter ? QStringLiteral(".csv") : QStringLiteral(".ods");
    exportSpreadsheet(file);
}

void TeacherWindow::askPdf() {
    if (!report_.reachable) return;
    const QString suggested = suggestedFileName(tr("Resoconto"), report_.studentName.isEmpty() ? tr("alunno") : report_.studentName,
                                                QDate::currentDate(), QStringLiteral("pdf"));
    const QString file = QFileDialog::getSaveFileName(this, tr("Resoconto in PDF"), QDir(schoolFolder()).filePath(suggested),
                                                      tr("PDF (*.pdf)"));
    if (!file.isEmpty()) exportPdf(file);
}

void TeacherWindow::print() {
    if (!report_.reachable) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportLayout());
    printer.setDocName(tr("Resoconto di %1").arg(oneLine(report_.studentName, disk::kMaxNameLength)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Stampa il resoconto"));
    if (dialog.exec() != QDialog::Accepted) return;
    const std::vector<WeekPoint> weeks = folder_.isEmpty() ? std::vector<WeekPoint>{} : readWeeks(pathOf(folder_));
    if (!paintReport(printer, freshReport(), QDate::currentDate(), weeks)) setMessages({tr("La stampante non risponde: il resoconto non è stato stampato.")});
}

void TeacherWindow::chooseFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Apri la cartella del dischetto"),
                                                             folder_.isEmpty() ? schoolFolder() : folder_);
    if (!chosen.isEmpty()) openFolder(chosen);
}

QString TeacherWindow::schoolFolder() const {
    // The folder of the school's classes: the open child's class's, the open class's, else the
    // last class's, else home.
    if (inClass()) return textOf(pathOf(folder_).parent_path().parent_path());
    if (class_->isOpen()) return textOf(class_->report().folder.parent_path());
    if (const auto last = lastClass()) return textOf(last->parent_path());
    return QDir::homePath();
}

void TeacherWindow::chooseClass() {
    // Opened in the school's folder with nothing chosen: a path the teacher types is the whole path.
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Apri la cartella della classe"), schoolFolder());
    if (!chosen.isEmpty()) openChosenClass(chosen);
}

bool TeacherWindow::openChosenClass(const QString& chosen) {
    const std::filesystem::path folder = pathOf(chosen);
    // A child's folder opens as the child, a school's folder offers its classes.
    if (holdsStudentFile(folder) || !classroom::classesIn(folder).empty()) return openFolder(chosen);
    if (classroom::isClassFolder(folder) || isEmptyClass(folder)) {
        openClass(chosen);
        return true;
    }
    // Anything else (photos, letters) is no class: refused as contalino-disco refuses it, and
    // never remembered.
    std::error_code ec;
    setMessages({std::filesystem::is_directory(folder, ec)
                     ? tr("%1 non è la cartella di una classe: non contiene le cartelle dei bambini. Per cominciare una classe nuova "
                          "scegli «Nuova classe…».")
                           .arg(shownPath(folder))
                     : tr("La cartella %1 non c'è.").arg(shownPath(folder))});
    return false;
}

bool TeacherWindow::isEmptyClass(const std::filesystem::path& folder) {
    // A class with no children yet (just made, or every child taken out): nothing in it but
    // hidden files and the folder of the children taken out.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return false;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with('.') && name != classroom::kRemovedFolder) return false;
    }
    return !ec;
}

bool TeacherWindow::newClass(const QString& school, const QString& name) {
    QString why;
    const std::optional<std::filesystem::path> made = classroom::makeClass(pathOf(school), name, &why);
    if (!made) {
        setMessages({why});
        return false;
    }
    openClass(textOf(*made));
    setMessages({tr("La classe «%1» è pronta in %2. Ora aggiungi i bambini con «Aggiungi bambini…».").arg(name.trimmed(), shownPath(made->parent_path()))});
    return true;
}

void TeacherWindow::askNewClass() {
    const QString school = QFileDialog::getExistingDirectory(this, tr("Nuova classe: scegli la cartella delle classi della scuola"), schoolFolder());
    if (school.isEmpty()) return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Nuova classe"), tr("Il nome della classe (per esempio 1A):"),
                                               QLineEdit::Normal, QString(), &ok);
    if (ok) newClass(school, name);
}

void TeacherWindow::newDisk() {
    // Never a folder that is some child's disk already: the open folder only while it is none,
    // else the first stick that is no child's.
    QString start = !folder_.isEmpty() && !holdsStudentFile(pathOf(folder_)) ? folder_ : QString();
    if (start.isEmpty())
        for (const auto& v : volumes_())
            if (!holdsStudentFile(v)) {
                start = textOf(v);
                break;
            }
    NewDiskDialog dialog(start, confirm, this);
    if (dialog.exec() == QDialog::Accepted) {
        openFolder(dialog.folder());
    }
}

}  // namespace contalino::teacher
