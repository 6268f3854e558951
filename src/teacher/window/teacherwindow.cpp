#include "teacher/window/teacherwindow.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "teacher/child/aidsdialog.h"
#include "teacher/class/childactions.h"
#include "teacher/window/classprinting.h"
#include "teacher/window/helpwindow.h"
#include "teacher/child/newdiskdialog.h"
#include "teacher/child/resultstab.h"
#include "teacher/child/targetstab.h"
#include "teacher/reports/reportpdf.h"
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
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace contalino::teacher {

namespace {

QPushButton* button(const QString& caption, const QString& accessible) {
    auto* b = new QPushButton(caption);
    b->setAccessibleName(accessible);
    return b;
}

}  // namespace

TeacherWindow::TeacherWindow(VolumeLister volumes, QWidget* parent) : QMainWindow(parent), volumes_(std::move(volumes)) {
    setWindowTitle(tr("Contalino per l'insegnante"));
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, tr("Contalino per l'insegnante"), question, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    askUnsaved = [this](const QString& question) {
        QMessageBox box(QMessageBox::Question, tr("Contalino per l'insegnante"), question, QMessageBox::NoButton, this);
        box.setTextFormat(Qt::PlainText);
        QPushButton* save = box.addButton(tr("&Salva"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(tr("&Lascia perdere"), QMessageBox::DestructiveRole);
        box.addButton(tr("&Annulla"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.exec();
        return box.clickedButton() == save ? Unsaved::Save : box.clickedButton() == discard ? Unsaved::Discard : Unsaved::Stay;
    };
    targets_ = new TargetsModel(this);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);

    auto* diskRow = new QHBoxLayout;
    disks_ = new QComboBox;
    disks_->setAccessibleName(tr("Dischetti trovati"));
    disks_->setMinimumContentsLength(16);
    disks_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* diskLabel = new QLabel(tr("&Dischetto:"));
    diskLabel->setBuddy(disks_);
    auto* openButton = button(tr("Apri &cartella…"), tr("Apri la cartella di un dischetto"));
    auto* classButton = button(tr("Apri cla&sse…"), tr("Apri la cartella di una classe"));
    auto* newButton = button(tr("&Nuovo dischetto…"), tr("Prepara un nuovo dischetto"));
    auto* reloadButton = button(tr("Ri&leggi"), tr("Rileggi il dischetto"));
    diskRow->addWidget(diskLabel);
    diskRow->addWidget(disks_, 1);
    diskRow->addWidget(openButton);
    diskRow->addWidget(classButton);
    diskRow->addWidget(newButton);
    diskRow->addWidget(reloadButton);
    layout->addLayout(diskRow);
    connect(openButton, &QPushButton::clicked, this, &TeacherWindow::chooseFolder);
    connect(classButton, &QPushButton::clicked, this, &TeacherWindow::chooseClass);
    connect(newButton, &QPushButton::clicked, this, &TeacherWindow::newDisk);
    connect(reloadButton, &QPushButton::clicked, this, &TeacherWindow::reload);
    connect(disks_, &QComboBox::activated, this, [this](int i) {
        const QString chosen = disks_->itemData(i).toString();
        if (!chosen.isEmpty() && chosen != folder_ && !openFolder(chosen)) refreshVolumes();
    });

    student_ = new QLabel;
    student_->setTextFormat(Qt::PlainText);
    QFont big = student_->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    student_->setFont(big);
    student_->setAccessibleName(tr("Alunno"));
    // Whatever the disk says, the name never widens the window.
    student_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(student_);

    messages_ = new QLabel;
    messages_->setTextFormat(Qt::PlainText);
    messages_->setWordWrap(true);
    messages_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    messages_->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; color: #5a3b00; border: 1px solid #e0b000; padding: 6px; }"));
    messages_->setAccessibleName(tr("Avvisi sul dischetto"));
    messages_->hide();
    layout->addWidget(messages_);

    tabs_ = new QTabWidget;
    targetsTab_ = new TargetsTab(*targets_);
    connect(targetsTab_, &TargetsTab::saveRequested, this, [this] { saveTargets(); });
    connect(targetsTab_, &TargetsTab::refused, this, [this](const QString& why) { setMessages({why}); });
    tabs_->addTab(targetsTab_, tr("&Obiettivi"));
    resultsTab_ = new ResultsTab;
    connect(resultsTab_, &ResultsTab::weekChosen, this, &TeacherWindow::showWeek);
    connect(resultsTab_, &ResultsTab::newWeekRequested, this, [this] { startNewWeek(); });
    connect(resultsTab_, &ResultsTab::pdfRequested, this, &TeacherWindow::askPdf);
    connect(resultsTab_, &ResultsTab::printRequested, this, &TeacherWindow::print);
    connect(resultsTab_, &ResultsTab::messages, this, &TeacherWindow::setMessages);
    tabs_->addTab(resultsTab_, tr("&Risultati"));
    // The class's tab joins the others when a class is opened; until then the window owns it.
    class_ = new ClassView(this);
    class_->hide();
    class_->tabTargets = [this]() -> std::optional<std::vector<Target>> {
        if (!report_.reachable || !report_.studentFile) return std::nullopt;
        return targets_->targets();
    };
    connect(class_, &ClassView::childChosen, this, [this](const QString& child, int exercise) {
        if (!openFolder(child)) return;
        tabs_->setCurrentWidget(resultsTab_);
        if (exercise >= 0) showResultsOf(std::size_t(exercise));
    });
    connect(class_, &ClassView::messages, this, &TeacherWindow::setMessages);
    connect(class_, &ClassView::classPdfAsked, this, [this](bool all) {
        if (const QStringList said = askClassPdf(this, *class_, all); !said.isEmpty()) setMessages(said);
    });
    connect(class_, &ClassView::parentsPagesAsked, this, [this] {
        if (const QStringList said = askParentsPages(this, *class_); !said.isEmpty()) setMessages(said);
    });
    connect(class_, &ClassView::classPrintAsked, this, [this](bool all) {
        if (const QStringList said = askClassPrint(this, *class_, all); !said.isEmpty()) setMessages(said);
    });
    // The open child removed from the class or moved to another: the window follows.
    connect(&class_->childActions(), &ChildActions::childMoved, this, [this](const QString& from, const QString& to) {
        if (folder_.isEmpty() || QDir::cleanPath(from) != folder_) return;
        if (to.isEmpty()) {
            folder_.clear();
            display(noDisk());
            refreshVolumes();
        } else {
            folder_ = QDir::cleanPath(to);
            display(readDisk(Drive::at(pathOf(folder_)), folder_));
        }
    });
    class_->confirm = [this](const QString& question) { return confirm(question); };
    chooseOne = [this](const QString& question, const QStringList& choices) {
        bool ok = false;
        const QString chosen = QInputDialog::getItem(this, tr("Contalino per l'insegnante"), question, choices, 0, false, &ok);
        return ok ? chosen : QString();
    };
    diskPoll_ = new QTimer(this);
    diskPoll_->setInterval(kDiskPollMilliseconds);
    connect(diskPoll_, &QTimer::timeout, this, &TeacherWindow::refreshIfChanged);
    diskPoll_->start();
    layout->addWidget(tabs_, 1);
    setCentralWidget(central);
    buildMenus();

    connect(targets_, &TargetsModel::modifiedChanged, this, [this] { updateActions(); });
    // A stick looked for every 3 s while the window waits for one; while a class is open (it reads
    // the share already) every 30 s, so an idle window costs the PC next to nothing.
    watch_ = new QTimer(this);
    watch_->setInterval(kVolumesEveryMs);
    connect(watch_, &QTimer::timeout, this, [this] {
        if (class_->isOpen() && ++idleVolumeChecks_ % (kVolumesWithClassMs / kVolumesEveryMs) != 0) return;
        refreshVolumes();
    });
    watch_->start();
    display(noDisk());
    setMessages({QStringLiteral("Inserisci la chiavetta o il dischetto del bambino, oppure scegli «Apri cartella…». "
                                "Per un bambino nuovo scegli «Nuovo dischetto…».")});
    // Roomy on a school's large screen, and whole on a small laptop's.
    QSize size(1180, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) size = size.boundedTo(screen->availableSize() * 0.92);
    resize(size);
}

void TeacherWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Apri cartella…"), QKeySequence::Open, this, &TeacherWindow::chooseFolder);
    file->addAction(tr("Apri cla&sse…"), this, &TeacherWindow::chooseClass);
    file->addAction(tr("Nuova c&lasse…"), this, &TeacherWindow::askNewClass);
    file->addAction(tr("&Nuovo dischetto…"), QKeySequence::New, this, &TeacherWindow::newDisk);
    file->addAction(tr("&Rileggi il dischetto"), QKeySequence::Refresh, this, &TeacherWindow::reload);
    file->addSeparator();
    diskActions_.push_back(file->addAction(tr("&Salva gli obiettivi"), QKeySequence::Save, this, [this] { saveTargets(); }));
    diskActions_.push_back(file->addAction(tr("Resoconto in &PDF…"), this, &TeacherWindow::askPdf));
    undoTargets_ = file->addAction(tr("Ann&ulla l'ultima modifica degli obiettivi"), this, [this] { undoTargets(); });
    diskActions_.push_back(file->addAction(tr("Nuova setti&mana…"), this, [this] { startNewWeek(); }));
    diskActions_.push_back(file->addAction(tr("A&iuti per il bambino…"), this, [this] {
        if (folder_.isEmpty() || !report_.reachable) return;
        AidsDialog dialog(report_.studentName.isEmpty() ? tr("il bambino") : oneLine(report_.studentName, 40),
                          readAids(Drive::at(pathOf(folder_))), this);
        if (dialog.exec() != QDialog::Accepted) return;
        const QString why = saveAids(pathOf(folder_), dialog.aids());
        setMessages(why.isEmpty() ? QStringList{tr("Aiuti di %1: %2.").arg(oneLine(report_.studentName, 40), describeAids(dialog.aids()))}
                                  : QStringList{why});
    }));
    spreadsheet_ = file->addAction(tr("Esporta per il &foglio di calcolo…"), this, &TeacherWindow::askSpreadsheet);
    diskActions_.push_back(file->addAction(tr("S&tampa il resoconto…"), QKeySequence::Print, this, &TeacherWindow::print));
    file->addSeparator();
    file->addAction(tr("&Esci"), QKeySequence::Quit, this, &QWidget::close);
    // The class's history: undo and redo of every change in order.
    QMenu* edit = menuBar()->addMenu(tr("&Modifica"));
    edit->addAction(&class_->undoAction());
    edit->addAction(&class_->redoAction());
    edit->addSeparator();
    edit->addAction(&class_->historyAction());
    QMenu* helpMenu = menuBar()->addMenu(tr("&Aiuto"));
    helpMenu->addAction(tr("&Come si usa"), QKeySequence::HelpContents, this, &TeacherWindow::help);
}

bool TeacherWindow::leaveUnsavedTargets() {
    if (!targets_->modified()) return true;
    const QString whose = report_.studentName.isEmpty() ? (inClass() ? tr("di questa cartella") : tr("di questo dischetto"))
                                                        : tr("di %1").arg(oneLine(report_.studentName, 40));
    switch (askUnsaved(tr("Hai cambiato gli obiettivi %1 e non li hai ancora salvati. Li salvo?").arg(whose))) {
    case Unsaved::Save: return saveTargets();
    case Unsaved::Discard: return true;
    case Unsaved::Stay: break;
    }
    return false;
}

bool TeacherWindow::openFolder(const QString& folder) {
    if (classroom::isClassFolder(pathOf(folder))) {
        openClass(folder);
        return true;
    }
    // A school's folder: its classes are offered, not an empty disk.
    if (!holdsStudentFile(pathOf(folder))) {
        const std::vector<std::filesystem::path> classes = classroom::classesIn(pathOf(folder));
        if (!classes.empty()) {
            QStringList names;
            for (const auto& c : classes) names << shownPath(c.filename());
            const QString chosen = chooseOne ? chooseOne(tr("Questa cartella contiene delle classi: quale apro?"), names) : QString();
            const qsizetype at = names.indexOf(chosen);
            if (at < 0) return false;
            openClass(textOf(classes[std::size_t(at)]));
            return true;
        }
    }
    if (!leaveUnsavedTargets()) return false;
    folder_ = QDir::cleanPath(QDir(folder).absolutePath());
    display(readDisk(Drive::at(pathOf(folder_)), folder_));
    // A disk with results opens on them.
    if (std::any_of(report_.exercises.begin(), report_.exercises.end(), [](const ExerciseReport& e) { return e.runCount > 0; }))
        tabs_->setCurrentWidget(resultsTab_);
    refreshVolumes();
    return true;
}

void TeacherWindow::openClass(const QString& folder) {
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    class_->open(pathOf(clean));
    QSettings(QStringLiteral("Contalino"), QStringLiteral("insegnante")).setValue(QStringLiteral("ultima/classe"), clean);
    if (tabs_->indexOf(class_) < 0) tabs_->insertTab(0, class_, tr("&Classe"));
    tabs_->setCurrentWidget(class_);
    if (!report_.reachable) student_->setText(tr("Classe"));
    setMessages({});
    updateActions();
}

void TeacherWindow::reload() {
    if (folder_.isEmpty() || !leaveUnsavedTargets()) return;
    display(readDisk(Drive::at(pathOf(folder_)), folder_));
}

void TeacherWindow::display(DiskReport report, bool replaceMessages) {
    report_ = std::move(report);
    std::vector<QStringList> problems;
    for (const ExerciseReport& e : report_.exercises) problems.push_back(e.problems);
    targets_->load(targetsOf(report_), problems);
    if (!report_.reachable && class_->isOpen()) student_->setText(tr("Classe"));
    else if (!report_.reachable) student_->setText(tr("Nessun dischetto aperto"));
    else if (report_.studentName.isEmpty()) student_->setText(inClass() ? tr("Cartella senza nome") : tr("Dischetto senza nome"));
    else student_->setText(inClass() ? tr("Cartella di %1").arg(oneLine(report_.studentName))
                                     : tr("Dischetto di %1").arg(oneLine(report_.studentName)));
    setWindowTitle(report_.reachable ? tr("%1 — Contalino per l'insegnante").arg(report_.folder)
                                     : tr("Contalino per l'insegnante"));
    shown_ = report_;
    resultsFolder_ = folder_;
    fillWeeks();
    resultsTab_->showResults(shown_, resultsFolder_);
    // A folder read again because it changed keeps what the teacher's last action said on show
    // (a new week's summary), unless the folder now has problems to tell.
    if (const QStringList problems = report_.allProblems(); replaceMessages || !problems.isEmpty()) setMessages(problems);
    updateActions();
    seenStamps_ = openDiskStamps();
}

std::pair<FolderStamp, FolderStamp> TeacherWindow::openDiskStamps() const {
    if (folder_.isEmpty()) return {};
    const std::filesystem::path folder = pathOf(folder_);
    FolderStamp settings;
    try {
        settings = stampOf(Drive::at(folder).resolve(QStringLiteral("a:\\Impostazionikvr")));
    } catch (const std::exception&) {
    }
    return {stampOf(folder), settings};
}

void TeacherWindow::refreshIfChanged() {
    // The open child's folder as the class tab watches a class: its two folder times, no file
    // opened. A record renews the change marker in the folder; a save renames into the settings.
    if (folder_.isEmpty() || !isVisible() || !resultsTab_->chosenWeek().isEmpty()) return;
    const auto now = openDiskStamps();
    if (now == seenStamps_) return;
    seenStamps_ = now;
    DiskReport fresh = readDisk(Drive::listed(pathOf(folder_)), folder_);
    if (!fresh.reachable) return;
    if (targets_->modified()) {
        // The teacher's unsaved targets stay; the results show what the disk holds now, and a save
        // still asks about targets someone else changed since the first reading.
        shown_ = std::move(fresh);
        resultsTab_->showResults(shown_, resultsFolder_);
        return;
    }
    display(std::move(fresh), false);
}

void TeacherWindow::setMessages(const QStringList& lines) {
    messages_->setText(lines.join(QLatin1Char('\n')));
    messages_->setVisible(!lines.isEmpty());
}

void TeacherWindow::fillWeeks() { resultsTab_->setWeeks(folder_, report_.reachable); }

void TeacherWindow::showWeek() {
    const QString week = resultsTab_->chosenWeek();
    if (week.isEmpty() || folder_.isEmpty()) {
        shown_ = report_;
        resultsFolder_ = folder_;
    } else {
        // A past week: its results as they were, against the targets the disk holds now; read only.
        const Drive archive = Drive::at(pathOf(week));
        shown_ = readDisk(Drive::at(pathOf(folder_)), folder_, &archive);
        resultsFolder_ = week;
    }
    resultsTab_->showResults(shown_, resultsFolder_);
}

void TeacherWindow::startNewWeek() {
    if (folder_.isEmpty() || !report_.reachable) return;
    const QString name = report_.studentName.isEmpty() ? tr("il bambino") : oneLine(report_.studentName, 40);
    if (!confirm(QStringLiteral("Cominciare una nuova settimana per %1? I risultati di adesso vanno nell'archivio (si possono "
                                "sempre rivedere qui) e le barre ripartono da zero; gli obiettivi restano.")
                     .arg(name)))
        return;
    const NewWeek week = teacher::startNewWeek(pathOf(folder_), QDate::currentDate(), name);
    display(readDisk(Drive::at(pathOf(folder_)), folder_));
    setMessages({week.message});
    if (class_->isOpen()) class_->reload();
}

QTableView& TeacherWindow::targetsTable() const { return targetsTab_->table(); }
QTreeWidget& TeacherWindow::results() const { return resultsTab_->tree(); }
QComboBox& TeacherWindow::weeks() const { return resultsTab_->weeks(); }

void TeacherWindow::showResultsOf(std::size_t exercise) { resultsTab_->showResultsOf(exercise); }

void TeacherWindow::updateActions() {
    const bool open = report_.reachable;
    targetsTab_->setDiskOpen(open);
    diskActions_[0]->setEnabled(open && targets_->modified());
    diskActions_[1]->setEnabled(open);
    diskActions_[2]->setEnabled(open);
    if (undoTargets_) undoTargets_->setEnabled(open || class_->isOpen());
    if (spreadsheet_) spreadsheet_->setEnabled(open || class_->isOpen());
    diskActions_[3]->setEnabled(open);
    diskActions_[4]->setEnabled(open);
}

std::optional<std::filesystem::path> TeacherWindow::lastClass() {
    const QString last = QSettings(QStringLiteral("Contalino"), QStringLiteral("insegnante")).value(QStringLiteral("ultima/classe")).toString();
    if (last.isEmpty() || !classroom::isClassFolder(pathOf(last))) return std::nullopt;
    return pathOf(last);
}

bool TeacherWindow::inClass() const {
    // A child of the open class, or a folder made for a class (it names the child's picture).
    if (folder_.isEmpty()) return false;
    const std::filesystem::path folder = pathOf(folder_);
    std::error_code ec;
    return (class_->isOpen() && folder.parent_path() == class_->report().folder) ||
           std::filesystem::is_regular_file(folder / classroom::kPictureFile, ec);
}

bool TeacherWindow::undoTargets() {
    // The teacher's last change as she made it: the open class's (one child or a group), else
    // the open child's (its class's last when it is in one), named before anything changes.
    // Looked for after the unsaved targets are dealt with: saved there, they are the last change.
    if (!class_->isOpen() && folder_.isEmpty()) return false;
    if (!leaveUnsavedTargets()) return false;
    const std::optional<Undoable> last = class_->isOpen() ? lastUndoable(class_->report().folder) : lastUndoable(pathOf(folder_));
    if (!last) {
        setMessages({tr("Non c'è nessuna modifica degli obiettivi da annullare.")});
        return false;
    }
    if (confirm && !confirm(QStringLiteral("Annullo %1?\n\nTornano gli obiettivi di prima; quelli di adesso restano conservati e, se "
                                           "serve, si rimettono annullando di nuovo.")
                                .arg(last->description())))
        return false;
    UndoOutcome out = teacher::undoTargets(*last);
    if (!folder_.isEmpty()) display(readDisk(Drive::listed(pathOf(folder_)), folder_));
    if (class_->isOpen()) class_->reload();
    if (out.ok) out.lines << tr("Si può annullare anche questo: con «Annulla l'ultima modifica degli obiettivi» tornano quelli di prima.");
    setMessages(out.lines);
    if (out.ok) statusBar()->showMessage(out.lines.front(), 5000);
    return out.ok;
}

bool TeacherWindow::saveTargets() {
    if (folder_.isEmpty()) return false;
    const Drive drive = Drive::at(pathOf(folder_));
    std::vector<Target> wanted = targets_->targets();
    // Someone else (another window, the terminal tool) may have changed some of the same
    // exercises since the disk was read: the teacher decides whose targets stay.
    const std::vector<std::size_t> clashes = changedSinceRead(drive, report_, wanted);
    bool overwrite = false;
    if (!clashes.empty()) {
        QStringList names;
        for (std::size_t i : clashes) names << QStringLiteral("«%1»").arg(title(*report_.exercises[i].exercise));
        overwrite = confirm && confirm(QStringLiteral("Dopo che hai aperto %1, un altro programma ha cambiato gli obiettivi di %2.\n\n"
                                                      "Vuoi sostituirli con i tuoi? Se rispondi No, restano quelli di prima.")
                                           .arg(inClass() ? tr("la cartella") : tr("il dischetto"))
                                           .arg(names.join(QStringLiteral(", "))));
        if (!overwrite) {
            // Left as read, those exercises are not saved; the reading below shows the disk's.
            const std::vector<Target> asRead = targetsOf(report_);
            for (std::size_t i : clashes) wanted[i] = asRead[i];
        }
    }
    QStringList failures = teacher::saveTargets(drive, report_, wanted, overwrite);
    // What is on the disk now, read back: the table shows it, with the edits that did not go through.
    // A disk that is gone keeps its last reading on show, to be saved once it is back.
    if (DiskReport after = readDisk(drive, folder_); after.reachable) display(std::move(after));
    if (!failures.isEmpty()) {
        targets_->setTargets(wanted);
        setMessages(QStringList{tr("Alcuni obiettivi non sono stati salvati:")} + failures);
        return false;
    }
    statusBar()->showMessage(inClass() ? tr("Obiettivi salvati nella cartella di %1.").arg(oneLine(report_.studentName))
                                       : tr("Obiettivi salvati sul dischetto."),
                             5000);
    return true;
}

DiskReport TeacherWindow::freshReport() const {
    // What is printed or exported is what the disk holds at that moment, not what the window read
    // before a child's last run.
    if (folder_.isEmpty()) return report_;
    DiskReport now = readDisk(Drive::listed(pathOf(folder_)), folder_);
    return now.reachable ? now : report_;
}

bool TeacherWindow::exportPdf(const QString& file) {
    QString error;
    if (!writeReportPdf(file, freshReport(), QDate::currentDate(), &error)) {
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
                                                QDir::home().filePath(suggestedFileName(QStringLiteral("Contalino"), who, QDate::currentDate(), QStringLiteral("ods"))),
                                                odsFilter + QStringLiteral(";;") + csvFilter, &filter);
    if (file.isEmpty()) return;
    if (QFileInfo(file).suffix().isEmpty()) file += filter == csvFilter ? QStringLiteral(".csv") : QStringLiteral(".ods");
    exportSpreadsheet(file);
}

void TeacherWindow::askPdf() {
    if (!report_.reachable) return;
    const QString suggested = suggestedFileName(QStringLiteral("Resoconto"), report_.studentName.isEmpty() ? QStringLiteral("alunno") : report_.studentName,
                                                QDate::currentDate(), QStringLiteral("pdf"));
    const QString file = QFileDialog::getSaveFileName(this, tr("Resoconto in PDF"), QDir::home().filePath(suggested),
                                                      tr("PDF (*.pdf)"));
    if (!file.isEmpty()) exportPdf(file);
}

void TeacherWindow::print() {
    if (!report_.reachable) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportLayout());
    printer.setDocName(tr("Resoconto di %1").arg(oneLine(report_.studentName)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Stampa il resoconto"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!paintReport(printer, freshReport(), QDate::currentDate())) setMessages({tr("La stampante non risponde: il resoconto non è stato stampato.")});
}

void TeacherWindow::chooseFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Apri la cartella del dischetto"),
                                                             folder_.isEmpty() ? QDir::homePath() : folder_);
    if (!chosen.isEmpty()) openFolder(chosen);
}

QString TeacherWindow::schoolFolder() const {
    // The folder of the school's classes: the open class's, else the last class's, else home.
    if (class_->isOpen()) return textOf(class_->report().folder.parent_path());
    if (const auto last = lastClass()) return textOf(last->parent_path());
    return QDir::homePath();
}

void TeacherWindow::chooseClass() {
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Apri la cartella della classe"),
                                                             class_->isOpen() ? textOf(class_->report().folder) : schoolFolder());
    if (chosen.isEmpty()) return;
    // A child's folder opens as the child, a school's folder offers its classes.
    if (holdsStudentFile(pathOf(chosen)) || !classroom::classesIn(pathOf(chosen)).empty()) {
        openFolder(chosen);
        return;
    }
    // An empty folder is a new class: its children come with "Aggiungi bambini…".
    openClass(chosen);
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
    QString start = folder_;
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

void TeacherWindow::refreshVolumes() {
    std::vector<std::pair<QString, QString>> entries;  // shown, folder
    bool openListed = false;
    for (const auto& v : volumes_()) {
        if (!holdsStudentFile(v)) continue;
        const QString path = textOf(v);
        QString name;
        try {
            name = disk::readStudent(Drive::at(v)).name;
        } catch (const std::exception&) {
        }
        entries.emplace_back(QStringLiteral("%1 — %2").arg(name.isEmpty() ? tr("senza nome") : oneLine(name, 40), path), path);
        openListed = openListed || path == folder_;
    }
    if (!folder_.isEmpty() && !openListed) entries.emplace(entries.begin(), folder_, folder_);
    bool same = disks_->count() == int(entries.size());
    for (int i = 0; same && i < disks_->count(); ++i) same = disks_->itemText(i) == entries[std::size_t(i)].first;
    if (!same) {
        disks_->clear();
        for (const auto& [shown, path] : entries) disks_->addItem(shown, path);
    }
    disks_->setCurrentIndex(disks_->findData(folder_));
    // A child's disk put in while nothing is open is opened by itself.
    if (folder_.isEmpty() && !entries.empty()) openFolder(entries.front().second);
}

void TeacherWindow::closeEvent(QCloseEvent* event) {
    if (leaveUnsavedTargets()) event->accept();
    else event->ignore();
}

void TeacherWindow::help() {
    if (!help_) help_ = new HelpWindow(this);
    const QWidget* tab = tabs_->currentWidget();
    help_->showPart(tab == class_ ? QStringLiteral("classe") : tab == resultsTab_ ? QStringLiteral("risultati") : QStringLiteral("obiettivi"));
}

}  // namespace contalino::teacher
