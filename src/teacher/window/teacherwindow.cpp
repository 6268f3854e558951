// The teacher's window: its tabs and menus, the open disk or child read and shown, targets saved, the banner.
#include "teacher/window/teacherwindow.h"
#include "platform/texts.h"
#include "platform/paths.h"
#include "platform/settings.h"

#include "teacher/child/aidsdialog.h"
#include "path/classchanges.h"
#include "path/classhistory.h"
#include "teacher/class/childactions.h"
#include "teacher/window/classprinting.h"
#include "teacher/window/helpwindow.h"
#include "teacher/window/questions.h"
#include "teacher/window/workingbanner.h"
#include "teacher/child/newdiskdialog.h"
#include "teacher/child/resultstab.h"
#include "teacher/child/targetstab.h"
#include "teacher/reports/reportpdf.h"
#include "teacher/reports/spreadsheet.h"
#include "teacher/child/week.h"
#include "teacher/nextstep/nextstepdialog.h"
#include "teacher/nextstep/selfmovingdialog.h"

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

namespace {

QPushButton* button(const QString& caption, const QString& accessible) {
    auto* b = new QPushButton(caption);
    b->setAccessibleName(accessible);
    return b;
}

}  // namespace

TeacherWindow::TeacherWindow(VolumeLister volumes, QWidget* parent) : QMainWindow(parent), volumes_(std::move(volumes)) {
    setWindowTitle(tr("Contalino per l'insegnante"));
    // Every question here would change a child's work: only a deliberate Yes does.
    confirm = [this](const QString& question) { return askYesNo(this, tr("Contalino per l'insegnante"), question); };
    askUnsaved = [this](const QString& question) {
        QMessageBox box(QMessageBox::Question, tr("Contalino per l'insegnante"), question, QMessageBox::NoButton, this);
        box.setTextFormat(Qt::PlainText);
        QPushButton* save = box.addButton(tr("&Salva"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(tr("&Lascia perdere"), QMessageBox::DestructiveRole);
        QPushButton* stay = box.addButton(tr("&Annulla"), QMessageBox::RejectRole);
        // Enter neither writes the child's folder nor throws the edits away: it stays.
        box.setDefaultButton(stay);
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
    // Whose targets those are, as the tab shows them (edits not yet saved included).
    class_->tabTargetsOwner = [this] {
        const QString whose = report_.studentName.isEmpty() ? tr("del dischetto senza nome in %1").arg(folder_)
                                                            : tr("di %1").arg(oneLine(report_.studentName, disk::kMaxNameLength));
        return targets_->modified() ? tr("Gli obiettivi %1 nella scheda «Obiettivi», con le modifiche non ancora salvate").arg(whose)
                                    : tr("Gli obiettivi %1 nella scheda «Obiettivi»").arg(whose);
    };
    connect(class_, &ClassView::childChosen, this, [this](const QString& child, int exercise) {
        if (!openFolder(child)) return;
        if (!report_.reachable) return;  // the class stays in view under the message that says why
        tabs_->setCurrentWidget(resultsTab_);
        if (exercise >= 0) showResultsOf(std::size_t(exercise));
    });
    connect(class_, &ClassView::messages, this, &TeacherWindow::setMessages);
    connect(class_, &ClassView::nextStepsAsked, this, [this](const QStringList& children) {
        std::vector<std::filesystem::path> only;
        for (const QString& c : children) only.push_back(pathOf(c));
        openNextSteps(only);
    });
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
    setMessages({tr("Inserisci la chiavetta o il dischetto del bambino, oppure scegli «Apri cartella…». "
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
        AidsDialog dialog(report_.studentName.isEmpty() ? tr("il bambino") : oneLine(report_.studentName, disk::kMaxNameLength),
                          readAids(Drive::at(pathOf(folder_))), this);
        if (dialog.exec() != QDialog::Accepted) return;
        const QString why = saveAids(pathOf(folder_), dialog.aids(), oneLine(report_.studentName, disk::kMaxNameLength));
        class_->followHistory(true);
        setMessages(why.isEmpty() ? QStringList{tr("Aiuti di %1: %2.").arg(oneLine(report_.studentName, disk::kMaxNameLength), describeAids(dialog.aids()))}
                                  : QStringList{why});
    }));
    // The next step proposed for the open class (or the open child): accepted ones show at once.
    file->addAction(tr("Il passo successi&vo…"), this, [this] { openNextSteps({}); });
    // Per child: whether the path moves on by itself (nothing open: nothing to choose).
    file->addAction(tr("Il percorso va avanti da s&olo…"), this, [this] {
        if (folder_.isEmpty() || !report_.reachable) return;
        const QString name = report_.studentName.isEmpty() ? tr("il bambino") : oneLine(report_.studentName, disk::kMaxNameLength);
        auto* dialog = new SelfMovingDialog(name, readSelfMoving(pathOf(folder_)), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::accepted, this, [this, dialog, name] {
            const QString why = saveSelfMoving(pathOf(folder_), dialog->chosen(), name);
            class_->followHistory(true);
            setMessages({why.isEmpty() ? tr("Il percorso di %1: %2.").arg(name, describeSelfMoving(dialog->chosen())) : why});
        });
        dialog->open();
    });
    spreadsheet_ = file->addAction(tr("Esporta per il &foglio di calcolo…"), this, &TeacherWindow::askSpreadsheet);
    diskActions_.push_back(file->addAction(tr("S&tampa il resoconto…"), QKeySequence::Print, this, &TeacherWindow::print));
    file->addSeparator();
    file->addAction(tr("&Esci"), QKeySequence::Quit, this, &QWidget::close);
    // The class's history: undo and redo of every change in order.
    QMenu* edit = menuBar()->addMenu(tr("&Modifica"));
    // Opened, the menu names what the history holds now, whoever changed the class last.
    connect(edit, &QMenu::aboutToShow, this, [this] { class_->followHistory(true); });
    edit->addAction(&class_->undoAction());
    edit->addAction(&class_->redoAction());
    edit->addSeparator();
    edit->addAction(&class_->historyAction());
    QMenu* helpMenu = menuBar()->addMenu(tr("&Aiuto"));
    helpMenu->addAction(tr("&Come si usa"), QKeySequence::HelpContents, this, &TeacherWindow::help);
}

bool TeacherWindow::leaveUnsavedTargets() {
    if (!targets_->modified()) return true;
    // Targets the folder holds already (given to the whole class from this tab, or saved by
    // another window) are not unsaved: the folder is read again and nothing is asked.
    if (!folder_.isEmpty()) {
        DiskReport now = readDisk(Drive::at(pathOf(folder_)), folder_);
        if (now.reachable && now.studentFile && targetsOf(now) == targets_->targets()) {
            display(std::move(now), false);
            return true;
        }
    }
    const QString whose = report_.studentName.isEmpty() ? (inClass() ? tr("di questa cartella") : tr("di questo dischetto"))
                                                        : tr("di %1").arg(oneLine(report_.studentName, disk::kMaxNameLength));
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
    diskGone_ = false;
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
    openSettings(QStringLiteral("insegnante"))->setValue(QStringLiteral("ultima/classe"), clean);
    if (tabs_->indexOf(class_) < 0) tabs_->insertTab(0, class_, tr("&Classe"));
    tabs_->setCurrentWidget(class_);
    showHeading();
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
    showHeading();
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

QString TeacherWindow::className() const {
    // The open child's class when the child is in one, else the class on show.
    if (inClass()) return shownPath(pathOf(folder_).parent_path().filename());
    if (class_->isOpen()) return shownPath(class_->report().folder.filename());
    return {};
}

void TeacherWindow::showHeading() {
    // The window says what it shows: the class, and the child (in a class or on a disk).
    const QString theClass = className();
    const QString name = oneLine(report_.studentName, disk::kMaxNameLength);
    QString heading;
    if (!report_.reachable) heading = class_->isOpen() ? tr("Classe %1").arg(theClass) : tr("Nessun dischetto aperto");
    else if (inClass()) heading = name.isEmpty() ? tr("Cartella senza nome, classe %1").arg(theClass) : tr("%1, classe %2").arg(name, theClass);
    else heading = name.isEmpty() ? tr("Dischetto senza nome") : tr("Dischetto di %1").arg(name);
    // With a child of another class open, the class on show is named too.
    if (report_.reachable && class_->isOpen() && (!inClass() || pathOf(folder_).parent_path() != class_->report().folder))
        heading += tr(" (classe aperta: %1)").arg(shownPath(class_->report().folder.filename()));
    student_->setText(heading);
    setWindowTitle(report_.reachable || class_->isOpen() ? tr("%1 — Contalino per l'insegnante").arg(heading) : tr("Contalino per l'insegnante"));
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
    if (QStringList lines = shownLines_; working_.update(lines)) setMessages(lines);
    // The open child's folder as the class tab watches a class: its two folder times, no file
    // opened. A record renews the change marker in the folder; a save renames into the settings.
    if (folder_.isEmpty() || !isVisible() || !resultsTab_->chosenWeek().isEmpty()) return;
    const auto now = openDiskStamps();
    if (now == seenStamps_) return;
    seenStamps_ = now;
    DiskReport fresh = readDisk(Drive::listed(pathOf(folder_)), folder_);
    if (!fresh.reachable) {
        // A stick pulled out: what was read stays on show, the window says to put it back and
        // takes it up again by itself when it returns.
        if (!diskGone_) {
            diskGone_ = true;
            setMessages({tr("Il dischetto di %1 non si trova più (%2): rimettilo e la finestra lo rilegge da sola. "
                            "Finché non torna, qui vedi quello che c'era.")
                             .arg(report_.studentName.isEmpty() ? tr("questo bambino") : oneLine(report_.studentName, disk::kMaxNameLength), folder_)});
        }
        return;
    }
    const bool back = std::exchange(diskGone_, false);
    if (back && !targets_->modified()) {
        display(std::move(fresh));
        statusBar()->showMessage(tr("Il dischetto è tornato: l'ho riletto."), 5000);
        return;
    }
    if (back) setMessages({tr("Il dischetto è tornato; gli obiettivi che hai cambiato non sono ancora salvati.")});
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
    shownLines_ = lines;
    // Children named as working now are watched, so that the banner does not outlive their work.
    std::vector<WorkingBanner::Child> candidates;
    if (class_->isOpen())
        for (const ChildReport& c : class_->report().children) candidates.push_back({c.child.folder, oneLine(c.child.name, disk::kMaxNameLength)});
    if (!folder_.isEmpty()) candidates.push_back({pathOf(folder_), oneLine(report_.studentName, disk::kMaxNameLength)});
    working_.shown(lines, candidates);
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
    const QString name = report_.studentName.isEmpty() ? tr("il bambino") : oneLine(report_.studentName, disk::kMaxNameLength);
    if (!confirm(tr("Cominciare una nuova settimana per %1? I risultati di adesso vanno nell'archivio (si possono "
                    "sempre rivedere qui) e le barre ripartono da zero; gli obiettivi restano.\n\n"
                    "Se ti servono su carta o nel foglio di calcolo, rispondi No e prima stampa il resoconto o esportalo.")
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
    const QString last = openSettings(QStringLiteral("insegnante"))->value(QStringLiteral("ultima/classe")).toString();
    if (last.isEmpty() || !(classroom::isClassFolder(pathOf(last)) || isEmptyClass(pathOf(last)))) return std::nullopt;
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
    if (confirm && !confirm(tr("Annullo %1?\n\nTornano gli obiettivi di prima; quelli di adesso restano conservati e, se "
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
    QStringList keptTheirs;  // the exercises whose other targets stay, named in the status
    if (!clashes.empty()) {
        overwrite = confirm && confirm(clashQuestion(inClass() ? tr("la cartella") : tr("il dischetto"), report_, clashes, wanted, drive));
        if (!overwrite) {
            for (std::size_t i : clashes) keptTheirs << QStringLiteral("«%1»").arg(title(*report_.exercises[i].exercise));
            // Left as read, those exercises are not saved; the reading below shows the disk's.
            const std::vector<Target> asRead = targetsOf(report_);
            for (std::size_t i : clashes) wanted[i] = asRead[i];
        }
    }
    // What is left to write once the other program's targets are kept: maybe nothing.
    const bool anythingToSave = targetsOf(report_) != wanted;
    // A child of a class: one entry of the class's history, the settings before and after.
    std::optional<classroom::HistoryCapture> history =
        classroom::captureForChild(pathOf(folder_), classroom::ChangeKind::Targets, oneLine(report_.studentName, disk::kMaxNameLength));
    if (history) history->watchChild(bytesOf(pathOf(folder_).filename()));
    QStringList failures = teacher::saveTargets(drive, report_, wanted, overwrite);
    const QString unrecorded = history ? history->record() : QString();
    if (!unrecorded.isEmpty()) failures << unrecorded;
    class_->followHistory(true);
    // What is on the disk now, read back: the table shows it, with the edits that did not go through.
    // A disk that is gone keeps its last reading on show, to be saved once it is back.
    if (DiskReport after = readDisk(drive, folder_); after.reachable) display(std::move(after));
    if (!failures.isEmpty()) {
        targets_->setTargets(wanted);
        setMessages(QStringList{tr("Alcuni obiettivi non sono stati salvati:")} + failures);
        return false;
    }
    // What really happened: nothing saved, saved but for the exercises another program changed, or saved.
    QString said;
    if (!keptTheirs.isEmpty() && !anythingToSave)
        said = tr("Nessun obiettivo salvato: restano quelli dell'altro programma per %1.").arg(keptTheirs.join(QStringLiteral(", ")));
    else if (!keptTheirs.isEmpty())
        said = tr("Obiettivi salvati, tranne %1: lì restano quelli dell'altro programma.").arg(keptTheirs.join(QStringLiteral(", ")));
    else
        said = inClass() ? tr("Obiettivi salvati nella cartella di %1.").arg(oneLine(report_.studentName, disk::kMaxNameLength)) : tr("Obiettivi salvati sul dischetto.");
    statusBar()->showMessage(said, 5000);
    if (!keptTheirs.isEmpty()) setMessages({said});
    return true;
}

void TeacherWindow::refreshVolumes() {
    std::vector<std::pair<QString, QString>> entries;  // shown, folder
    QString cameBack;  // the open disk, pulled out and now mounted elsewhere
    bool openListed = false;
    for (const auto& v : volumes_()) {
        if (!holdsStudentFile(v)) continue;
        const QString path = textOf(v);
        QString name;
        try {
            name = disk::readStudent(Drive::at(v)).name;
        } catch (const std::exception&) {
        }
        entries.emplace_back(QStringLiteral("%1 — %2").arg(name.isEmpty() ? tr("senza nome") : oneLine(name, disk::kMaxNameLength), path), path);
        openListed = openListed || path == folder_;
        if (diskGone_ && path != folder_ && !name.isEmpty() && name == report_.studentName && cameBack.isEmpty()) cameBack = path;
    }
    // The stick put back where the system mounts it this time: taken up there (unless the teacher
    // has edits to keep, which the window still holds for the old place).
    if (!cameBack.isEmpty() && !targets_->modified() && openFolder(cameBack)) {
        statusBar()->showMessage(tr("Il dischetto è tornato: l'ho riletto."), 5000);
        return;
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

void TeacherWindow::openNextSteps(const std::vector<std::filesystem::path>& only) {
    const std::filesystem::path folder = class_->isOpen() ? class_->report().folder : pathOf(folder_);
    if (folder.empty()) return;
    auto* dialog = new NextStepDialog(folder, this, only);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &NextStepDialog::targetsChanged, this, [this](const QStringList& lines) {
        if (class_->isOpen()) class_->reload();
        refreshIfChanged();
        setMessages(lines);
    });
    dialog->open();
}

}  // namespace contalino::teacher
