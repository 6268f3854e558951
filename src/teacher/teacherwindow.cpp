#include "teacher/teacherwindow.h"

#include "teacher/newdiskdialog.h"
#include "teacher/reportpdf.h"
#include "teacher/spreadsheet.h"
#include "teacher/week.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace contalino::teacher {

namespace {

enum ResultColumn { RTitle, RTarget, RRuns, RLast, RBar, RVerdict, RColumns };
constexpr int kPercentRole = Qt::UserRole + 1;  // the bar's green share; unset: no bar
constexpr int kEarlierRole = Qt::UserRole + 2;  // on the row that stands for earlier runs: the exercise's index
constexpr std::size_t kEarlierStep = 1000;       // earlier runs shown at a time

// Paints the bar column as the progress page does: red for the whole, green for what is done.
class BarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant percent = index.data(kPercentRole);
        if (!percent.isValid()) return QStyledItemDelegate::paint(p, option, index);
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        o.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        const QRect text = o.rect.adjusted(0, 0, -4, 0);
        const int labelWidth = o.fontMetrics.horizontalAdvance(QStringLiteral("100%")) + 8;
        const QRect bar = o.rect.adjusted(4, 4, -labelWidth, -4);
        p->fillRect(bar, QColor(0xFF, 0x00, 0x00));
        p->fillRect(QRect(bar.topLeft(), QSize(bar.width() * percent.toInt() / 100, bar.height())), QColor(0x00, 0xC0, 0x00));
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(text, Qt::AlignRight | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    }
};

QPushButton* button(const QString& caption, const QString& accessible) {
    auto* b = new QPushButton(caption);
    b->setAccessibleName(accessible);
    return b;
}

}  // namespace

TeacherWindow::TeacherWindow(VolumeLister volumes, QWidget* parent) : QMainWindow(parent), volumes_(std::move(volumes)) {
    setWindowTitle(QStringLiteral("Contalino per l'insegnante"));
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, QStringLiteral("Contalino per l'insegnante"), question, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    targets_ = new TargetsModel(this);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);

    auto* diskRow = new QHBoxLayout;
    disks_ = new QComboBox;
    disks_->setAccessibleName(QStringLiteral("Dischetti trovati"));
    disks_->setMinimumContentsLength(16);
    disks_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* diskLabel = new QLabel(QStringLiteral("&Dischetto:"));
    diskLabel->setBuddy(disks_);
    auto* openButton = button(QStringLiteral("Apri &cartella…"), QStringLiteral("Apri la cartella di un dischetto"));
    auto* classButton = button(QStringLiteral("Apri cla&sse…"), QStringLiteral("Apri la cartella di una classe"));
    auto* newButton = button(QStringLiteral("&Nuovo dischetto…"), QStringLiteral("Prepara un nuovo dischetto"));
    auto* reloadButton = button(QStringLiteral("Ri&leggi"), QStringLiteral("Rileggi il dischetto"));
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
    student_->setAccessibleName(QStringLiteral("Alunno"));
    // Whatever the disk says, the name never widens the window.
    student_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(student_);

    messages_ = new QLabel;
    messages_->setTextFormat(Qt::PlainText);
    messages_->setWordWrap(true);
    messages_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    messages_->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; color: #5a3b00; border: 1px solid #e0b000; padding: 6px; }"));
    messages_->setAccessibleName(QStringLiteral("Avvisi sul dischetto"));
    messages_->hide();
    layout->addWidget(messages_);

    tabs_ = new QTabWidget;
    tabs_->addTab(buildTargetsTab(), QStringLiteral("&Obiettivi"));
    tabs_->addTab(buildResultsTab(), QStringLiteral("&Risultati"));
    // The class's tab joins the others when a class is opened; until then the window owns it.
    class_ = new ClassView(this);
    class_->hide();
    class_->tabTargets = [this]() -> std::optional<std::vector<Target>> {
        if (!report_.reachable || !report_.studentFile) return std::nullopt;
        return targets_->targets();
    };
    connect(class_, &ClassView::childChosen, this, [this](const QString& child, int exercise) {
        if (!openFolder(child)) return;
        tabs_->setCurrentIndex(tabs_->indexOf(results_->parentWidget()));
        if (exercise >= 0) showResultsOf(std::size_t(exercise));
    });
    connect(class_, &ClassView::messages, this, &TeacherWindow::setMessages);
    class_->confirm = [this](const QString& question) { return confirm(question); };
    chooseOne = [this](const QString& question, const QStringList& choices) {
        bool ok = false;
        const QString chosen = QInputDialog::getItem(this, QStringLiteral("Contalino per l'insegnante"), question, choices, 0, false, &ok);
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
    watch_ = new QTimer(this);
    watch_->setInterval(3000);
    connect(watch_, &QTimer::timeout, this, &TeacherWindow::refreshVolumes);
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
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Apri cartella…"), QKeySequence::Open, this, &TeacherWindow::chooseFolder);
    file->addAction(QStringLiteral("Apri cla&sse…"), this, &TeacherWindow::chooseClass);
    file->addAction(QStringLiteral("&Nuovo dischetto…"), QKeySequence::New, this, &TeacherWindow::newDisk);
    file->addAction(QStringLiteral("&Rileggi il dischetto"), QKeySequence::Refresh, this, &TeacherWindow::reload);
    file->addSeparator();
    diskActions_.push_back(file->addAction(QStringLiteral("&Salva gli obiettivi"), QKeySequence::Save, this, [this] { saveTargets(); }));
    diskActions_.push_back(file->addAction(QStringLiteral("Resoconto in &PDF…"), this, &TeacherWindow::askPdf));
    undoTargets_ = file->addAction(QStringLiteral("Ann&ulla l'ultima modifica degli obiettivi"), this, [this] { undoTargets(); });
    diskActions_.push_back(file->addAction(QStringLiteral("Nuova setti&mana…"), this, [this] { startNewWeek(); }));
    file->addAction(QStringLiteral("Esporta per il &foglio di calcolo…"), this, &TeacherWindow::askSpreadsheet);
    diskActions_.push_back(file->addAction(QStringLiteral("S&tampa il resoconto…"), QKeySequence::Print, this, &TeacherWindow::print));
    file->addSeparator();
    file->addAction(QStringLiteral("&Esci"), QKeySequence::Quit, this, &QWidget::close);
    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Aiuto"));
    helpMenu->addAction(QStringLiteral("&Come si usa"), QKeySequence::HelpContents, this, &TeacherWindow::help);
}

QWidget* TeacherWindow::buildTargetsTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* hint = new QLabel(QStringLiteral("Spunta «Nel percorso» per gli esercizi che il bambino deve fare, poi scrivi quante risposte "
                                           "esatte servono, la soglia per passare alla pagina dopo e, se vuoi, il tempo massimo. "
                                           "Alla fine premi «Salva gli obiettivi»."));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    table_ = new QTableView;
    table_->setModel(targets_);
    auto* delegate = new TargetDelegate(table_);
    delegate->refused = [this](const QString& why) { setMessages({why}); };
    table_->setItemDelegate(delegate);
    table_->setAccessibleName(QStringLiteral("Obiettivi degli esercizi"));
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Arrows move between cells; typing a number, F2, or a click on the chosen cell edits it.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setTabKeyNavigation(false);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(TargetsModel::Title, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(TargetsModel::Note, QHeaderView::Stretch);
    layout->addWidget(table_, 1);
    auto* row = new QHBoxLayout;
    save_ = button(QStringLiteral("&Salva gli obiettivi"), QStringLiteral("Salva gli obiettivi sul dischetto"));
    revert_ = button(QStringLiteral("Annulla le &modifiche"), QStringLiteral("Annulla le modifiche agli obiettivi"));
    row->addStretch(1);
    row->addWidget(revert_);
    row->addWidget(save_);
    layout->addLayout(row);
    connect(save_, &QPushButton::clicked, this, [this] { saveTargets(); });
    connect(revert_, &QPushButton::clicked, targets_, &TargetsModel::revert);
    return page;
}

QWidget* TeacherWindow::buildResultsTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    results_ = new QTreeWidget;
    results_->setAccessibleName(QStringLiteral("Risultati degli esercizi"));
    results_->setHeaderLabels({QStringLiteral("Esercizio"), QStringLiteral("Obiettivo"), QStringLiteral("Volte"),
                               QStringLiteral("Ultima volta"), QStringLiteral("Barra"), QStringLiteral("Esito")});
    results_->setItemDelegateForColumn(RBar, new BarDelegate(results_));
    results_->setAlternatingRowColors(true);
    connect(results_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { showEarlierRuns(item); });
    results_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    results_->header()->setSectionResizeMode(RTitle, QHeaderView::Stretch);
    results_->header()->setStretchLastSection(false);
    results_->header()->setMinimumSectionSize(60);
    results_->header()->setSectionResizeMode(RBar, QHeaderView::Fixed);
    results_->header()->resizeSection(RBar, 180);
    results_->headerItem()->setToolTip(RBar, barRule());
    auto* weekRow = new QHBoxLayout;
    weeks_ = new QComboBox;
    weeks_->setAccessibleName(QStringLiteral("Settimana"));
    auto* weekLabel = new QLabel(QStringLiteral("Setti&mana:"));
    weekLabel->setBuddy(weeks_);
    newWeek_ = button(QStringLiteral("N&uova settimana…"), QStringLiteral("Metti in archivio i risultati e comincia una nuova settimana"));
    weekRow->addWidget(weekLabel);
    weekRow->addWidget(weeks_, 1);
    weekRow->addWidget(newWeek_);
    layout->addLayout(weekRow);
    connect(weeks_, &QComboBox::activated, this, [this] { showWeek(); });
    connect(newWeek_, &QPushButton::clicked, this, [this] { startNewWeek(); });
    layout->addWidget(results_, 1);
    auto* rule = new QLabel(barRule());
    rule->setWordWrap(true);
    rule->setTextFormat(Qt::PlainText);
    layout->addWidget(rule);
    auto* row = new QHBoxLayout;
    pdf_ = button(QStringLiteral("Resoconto in &PDF…"), QStringLiteral("Salva il resoconto in un file PDF"));
    print_ = button(QStringLiteral("S&tampa il resoconto…"), QStringLiteral("Stampa il resoconto"));
    row->addStretch(1);
    row->addWidget(pdf_);
    row->addWidget(print_);
    layout->addLayout(row);
    connect(pdf_, &QPushButton::clicked, this, &TeacherWindow::askPdf);
    connect(print_, &QPushButton::clicked, this, &TeacherWindow::print);
    return page;
}

// Returns true when nothing would be lost or the teacher agrees to lose it. It discards nothing
// itself: the edits go when the caller loads a new reading or closes the window.
bool TeacherWindow::leaveUnsavedTargets() {
    if (!targets_->modified()) return true;
    return confirm(QStringLiteral("Gli obiettivi cambiati non sono ancora salvati. Vuoi lasciarli perdere?"));
}

bool TeacherWindow::openFolder(const QString& folder) {
    if (classroom::isClassFolder(folder.toStdString())) {
        openClass(folder);
        return true;
    }
    // A school's folder: its classes are offered, not an empty disk.
    if (!holdsStudentFile(folder.toStdString())) {
        const std::vector<std::filesystem::path> classes = classroom::classesIn(folder.toStdString());
        if (!classes.empty()) {
            QStringList names;
            for (const auto& c : classes) names << shownPath(c.filename());
            const QString chosen = chooseOne ? chooseOne(QStringLiteral("Questa cartella contiene delle classi: quale apro?"), names) : QString();
            const qsizetype at = names.indexOf(chosen);
            if (at < 0) return false;
            openClass(QString::fromStdString(classes[std::size_t(at)].string()));
            return true;
        }
    }
    if (!leaveUnsavedTargets()) return false;
    folder_ = QDir::cleanPath(QDir(folder).absolutePath());
    display(readDisk(Drive::at(folder_.toStdString()), folder_));
    // A disk with results opens on them.
    if (std::any_of(report_.exercises.begin(), report_.exercises.end(), [](const ExerciseReport& e) { return e.runCount > 0; }))
        tabs_->setCurrentWidget(results_->parentWidget());
    refreshVolumes();
    return true;
}

void TeacherWindow::openClass(const QString& folder) {
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    class_->open(clean.toStdString());
    QSettings(QStringLiteral("Contalino"), QStringLiteral("insegnante")).setValue(QStringLiteral("ultima/classe"), clean);
    if (tabs_->indexOf(class_) < 0) tabs_->insertTab(0, class_, QStringLiteral("&Classe"));
    tabs_->setCurrentWidget(class_);
    if (!report_.reachable) student_->setText(QStringLiteral("Classe"));
    setMessages({});
}

void TeacherWindow::reload() {
    if (folder_.isEmpty() || !leaveUnsavedTargets()) return;
    display(readDisk(Drive::at(folder_.toStdString()), folder_));
}

void TeacherWindow::display(DiskReport report) {
    report_ = std::move(report);
    std::vector<QStringList> problems;
    for (const ExerciseReport& e : report_.exercises) problems.push_back(e.problems);
    targets_->load(targetsOf(report_), problems);
    if (!report_.reachable && class_->isOpen()) student_->setText(QStringLiteral("Classe"));
    else if (!report_.reachable) student_->setText(QStringLiteral("Nessun dischetto aperto"));
    else if (report_.studentName.isEmpty()) student_->setText(inClass() ? QStringLiteral("Cartella senza nome") : QStringLiteral("Dischetto senza nome"));
    else student_->setText(inClass() ? QStringLiteral("Cartella di %1").arg(oneLine(report_.studentName))
                                     : QStringLiteral("Dischetto di %1").arg(oneLine(report_.studentName)));
    setWindowTitle(report_.reachable ? QStringLiteral("%1 — Contalino per l'insegnante").arg(report_.folder)
                                     : QStringLiteral("Contalino per l'insegnante"));
    shown_ = report_;
    resultsFolder_ = folder_;
    fillWeeks();
    fillResults();
    setMessages(report_.allProblems());
    updateActions();
    seenStamps_ = openDiskStamps();
}

std::pair<FolderStamp, FolderStamp> TeacherWindow::openDiskStamps() const {
    if (folder_.isEmpty()) return {};
    const std::filesystem::path folder = folder_.toStdString();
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
    if (folder_.isEmpty() || !isVisible() || !weeks_->currentData().toString().isEmpty()) return;
    const auto now = openDiskStamps();
    if (now == seenStamps_) return;
    seenStamps_ = now;
    DiskReport fresh = readDisk(Drive::listed(folder_.toStdString()), folder_);
    if (!fresh.reachable) return;
    if (targets_->modified()) {
        // The teacher's unsaved targets stay; the results show what the disk holds now, and a save
        // still asks about targets someone else changed since the first reading.
        shown_ = std::move(fresh);
        fillResults();
        return;
    }
    display(std::move(fresh));
}

// Replaces the earlier lines instead of adding to them, and hides the box when there are none.
void TeacherWindow::setMessages(const QStringList& lines) {
    messages_->setText(lines.join(QLatin1Char('\n')));
    messages_->setVisible(!lines.isEmpty());
}

void TeacherWindow::fillWeeks() {
    weeks_->clear();
    weeks_->addItem(QStringLiteral("Questa settimana"), QString());
    if (report_.reachable)
        for (const auto& week : pastWeeks(folder_.toStdString()))
            weeks_->addItem(QStringLiteral("Archivio: %1").arg(weekTitle(week)), QString::fromStdString(week.string()));
    weeks_->setEnabled(weeks_->count() > 1);
}

void TeacherWindow::showWeek() {
    const QString week = weeks_->currentData().toString();
    if (week.isEmpty() || folder_.isEmpty()) {
        shown_ = report_;
        resultsFolder_ = folder_;
    } else {
        // A past week: its results as they were, against the targets the disk holds now; read only.
        const Drive archive = Drive::at(week.toStdString());
        shown_ = readDisk(Drive::at(folder_.toStdString()), folder_, &archive);
        resultsFolder_ = week;
    }
    fillResults();
}

void TeacherWindow::startNewWeek() {
    if (folder_.isEmpty() || !report_.reachable) return;
    const QString name = report_.studentName.isEmpty() ? QStringLiteral("il bambino") : oneLine(report_.studentName, 40);
    if (!confirm(QStringLiteral("Cominciare una nuova settimana per %1? I risultati di adesso vanno nell'archivio (si possono "
                                "sempre rivedere qui) e le barre ripartono da zero; gli obiettivi restano.")
                     .arg(name)))
        return;
    const NewWeek week = teacher::startNewWeek(folder_.toStdString(), QDate::currentDate(), name);
    display(readDisk(Drive::at(folder_.toStdString()), folder_));
    setMessages({week.message});
    if (class_->isOpen()) class_->reload();
}

void TeacherWindow::showResultsOf(std::size_t exercise) {
    if (exercise >= catalogue::all().size()) return;
    const QString wanted = title(catalogue::all()[exercise]);
    for (int p = 0; p < results_->topLevelItemCount(); ++p) {
        QTreeWidgetItem* page = results_->topLevelItem(p);
        for (int i = 0; i < page->childCount(); ++i)
            if (page->child(i)->text(RTitle) == wanted) {
                results_->setCurrentItem(page->child(i));
                results_->scrollToItem(page->child(i));
                return;
            }
    }
}

void TeacherWindow::fillResults() {
    results_->clear();
    for (int page = 1; page <= 5; ++page) {
        auto* pageItem = new QTreeWidgetItem(results_, {QStringLiteral("Pagina %1").arg(page)});
        QFont bold = pageItem->font(RTitle);
        bold.setBold(true);
        pageItem->setFont(RTitle, bold);
        for (const ExerciseReport& r : shown_.exercises) {
            if (r.exercise->page != page) continue;
            auto* item = new QTreeWidgetItem(pageItem);
            item->setText(RTitle, title(*r.exercise));
            item->setText(RTarget, r.onPath ? targetText(r) : QStringLiteral("non nel percorso"));
            item->setText(RRuns, QString::number(r.runCount));
            if (!r.records.empty()) item->setText(RLast, resultText(r.records.back()) + QStringLiteral(" — ") + r.records.back().date);
            if (r.onPath && r.standingKnown) {
                item->setText(RBar, QStringLiteral("%1%").arg(barPercent(r)));
                item->setData(RBar, kPercentRole, barPercent(r));
            }
            item->setText(RVerdict, r.onPath ? verdict(r) : QString());
            if (!r.problems.isEmpty()) item->setToolTip(RVerdict, r.problems.join(QLatin1Char('\n')));
            const QColor ink = !r.onPath ? QColor(0x80, 0x80, 0x80)
                               : !r.standingKnown ? QColor(0xB0, 0x00, 0x00)
                               : r.standing.passed ? QColor(0x00, 0x80, 0x00)
                                                   : QColor(0xA0, 0x50, 0x00);
            item->setForeground(RVerdict, ink);
            if (!r.onPath) item->setForeground(RTitle, ink);
            addRuns(item, r.records, r.runCount - r.records.size(), std::size_t(&r - shown_.exercises.data()));
        }
        pageItem->setExpanded(true);
    }
}

void TeacherWindow::addRuns(QTreeWidgetItem* item, const std::vector<disk::Result>& runs, std::size_t before, std::size_t exercise) {
    // The runs shown follow the ones not shown; a first row stands for those, to be opened on demand.
    if (before > 0) {
        auto* earlier = new QTreeWidgetItem(item, {QStringLiteral("… %1 prima: doppio clic per vederne altre").arg(runsText(before))});
        earlier->setData(RTitle, kEarlierRole, qulonglong(exercise));
        earlier->setForeground(RTitle, QColor(0x40, 0x40, 0xA0));
    }
    for (std::size_t n = 0; n < runs.size(); ++n) {
        const disk::Result& rec = runs[n];
        new QTreeWidgetItem(item, {QStringLiteral("%1ª volta").arg(before + n + 1), QString(), QString(),
                                   resultText(rec) + QStringLiteral(" — ") + rec.date});
    }
}

void TeacherWindow::showEarlierRuns(QTreeWidgetItem* earlier) {
    const QVariant index = earlier->data(RTitle, kEarlierRole);
    if (!index.isValid() || resultsFolder_.isEmpty()) return;
    const ExerciseReport& r = shown_.exercises.at(std::size_t(index.toULongLong()));
    QTreeWidgetItem* item = earlier->parent();
    const int shown = item->childCount() - 1;
    try {
        const disk::RecentResults more =
            disk::readRecentResults(Drive::at(resultsFolder_.toStdString()), r.key, std::size_t(shown) + kEarlierStep);
        if (more.count != r.runCount) return;  // the file changed: "Rileggi" shows it anew
        const std::size_t added = more.last.size() - std::size_t(shown);
        std::vector<disk::Result> earlierRuns(more.last.begin(), more.last.begin() + std::ptrdiff_t(added));
        // Rebuild the exercise's rows: the new earlier ones, then those already there.
        QList<QTreeWidgetItem*> kept = item->takeChildren();
        delete kept.takeFirst();
        addRuns(item, earlierRuns, more.count - more.last.size(), std::size_t(index.toULongLong()));
        item->addChildren(kept);
    } catch (const std::exception& e) {
        setMessages({describeFailure(e, QStringLiteral("eseguito") + r.key)});
    }
}

void TeacherWindow::updateActions() {
    const bool open = report_.reachable;
    save_->setEnabled(open && targets_->modified());
    revert_->setEnabled(targets_->modified());
    pdf_->setEnabled(open);
    print_->setEnabled(open);
    diskActions_[0]->setEnabled(open && targets_->modified());
    diskActions_[1]->setEnabled(open);
    diskActions_[2]->setEnabled(open);
    if (undoTargets_) undoTargets_->setEnabled(open);
    diskActions_[3]->setEnabled(open);
    newWeek_->setEnabled(open);
    table_->setEnabled(open);
}

std::optional<std::filesystem::path> TeacherWindow::lastClass() {
    const QString last = QSettings(QStringLiteral("Contalino"), QStringLiteral("insegnante")).value(QStringLiteral("ultima/classe")).toString();
    if (last.isEmpty() || !classroom::isClassFolder(last.toStdString())) return std::nullopt;
    return std::filesystem::path(last.toStdString());
}

bool TeacherWindow::inClass() const {
    // A child of the open class, or a folder made for a class (it names the child's picture).
    if (folder_.isEmpty()) return false;
    const std::filesystem::path folder = folder_.toStdString();
    std::error_code ec;
    return (class_->isOpen() && folder.parent_path() == class_->report().folder) ||
           std::filesystem::is_regular_file(folder / classroom::kPictureFile, ec);
}

bool TeacherWindow::undoTargets() {
    if (folder_.isEmpty() || !leaveUnsavedTargets()) return false;
    QString why;
    if (!undoLastTargets(folder_.toStdString(), &why)) {
        setMessages({why});
        return false;
    }
    display(readDisk(Drive::listed(folder_.toStdString()), folder_));
    statusBar()->showMessage(QStringLiteral("Sono tornati gli obiettivi di prima."), 5000);
    return true;
}

bool TeacherWindow::saveTargets() {
    if (folder_.isEmpty()) return false;
    const Drive drive = Drive::at(folder_.toStdString());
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
                                           .arg(inClass() ? QStringLiteral("la cartella") : QStringLiteral("il dischetto"))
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
        setMessages(QStringList{QStringLiteral("Alcuni obiettivi non sono stati salvati:")} + failures);
        return false;
    }
    statusBar()->showMessage(inClass() ? QStringLiteral("Obiettivi salvati nella cartella di %1.").arg(oneLine(report_.studentName))
                                       : QStringLiteral("Obiettivi salvati sul dischetto."),
                             5000);
    return true;
}

DiskReport TeacherWindow::freshReport() const {
    // What is printed or exported is what the disk holds at that moment, not what the window read
    // before a child's last run.
    if (folder_.isEmpty()) return report_;
    DiskReport now = readDisk(Drive::listed(folder_.toStdString()), folder_);
    return now.reachable ? now : report_;
}

// Uses freshReport() and not shown_, so the week chosen in the results tab plays no part.
bool TeacherWindow::exportPdf(const QString& file) {
    QString error;
    if (!writeReportPdf(file, freshReport(), QDate::currentDate(), &error)) {
        setMessages({error});
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Resoconto salvato in %1.").arg(file), 5000);
    return true;
}

bool TeacherWindow::exportSpreadsheet(const QString& file) {
    // The class when its tab is on show, else the open disk.
    std::vector<SheetChild> rows;
    ClassReport classNow;
    DiskReport diskNow;
    if (class_->isOpen() && (tabs_->currentWidget() == class_ || !report_.reachable)) {
        classNow = class_->readNow();
        rows = sheetOf(classNow);
    } else if (report_.reachable) {
        diskNow = freshReport();
        rows.push_back({diskNow.studentName, &diskNow});
    }
    QString error;
    if (!writeSpreadsheet(file, rows, &error)) {
        setMessages({error});
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Foglio di calcolo salvato in %1.").arg(file), 5000);
    return true;
}

void TeacherWindow::askSpreadsheet() {
    if (!report_.reachable && !class_->isOpen()) return;
    const bool wholeClass = class_->isOpen() && (tabs_->currentWidget() == class_ || !report_.reachable);
    const QString who = wholeClass ? shownPath(class_->report().folder.filename()) : report_.studentName;
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Esporta per il foglio di calcolo"),
                                                      QDir::home().filePath(suggestedFileName(QStringLiteral("Contalino"), who, QDate::currentDate(), QStringLiteral("csv"))),
                                                      QStringLiteral("CSV (*.csv)"));
    if (!file.isEmpty()) exportSpreadsheet(file);
}

void TeacherWindow::askPdf() {
    if (!report_.reachable) return;
    const QString suggested = suggestedFileName(QStringLiteral("Resoconto"), report_.studentName.isEmpty() ? QStringLiteral("alunno") : report_.studentName,
                                                QDate::currentDate(), QStringLiteral("pdf"));
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Resoconto in PDF"), QDir::home().filePath(suggested),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!file.isEmpty()) exportPdf(file);
}

void TeacherWindow::print() {
    if (!report_.reachable) return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is made, so the dialog starts from the report's own page layout.
    printer.setPageLayout(reportLayout());
    printer.setDocName(QStringLiteral("Resoconto di %1").arg(oneLine(report_.studentName)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Stampa il resoconto"));
    if (dialog.exec() != QDialog::Accepted) return;
    // The disk is read after the dialog is accepted, so a run recorded while it was open is
    // printed too.
    if (!paintReport(printer, freshReport(), QDate::currentDate())) setMessages({QStringLiteral("La stampante non risponde: il resoconto non è stato stampato.")});
}

void TeacherWindow::chooseFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Apri la cartella del dischetto"),
                                                             folder_.isEmpty() ? QDir::homePath() : folder_);
    if (!chosen.isEmpty()) openFolder(chosen);
}

void TeacherWindow::chooseClass() {
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Apri la cartella della classe"), QDir::homePath());
    if (chosen.isEmpty()) return;
    if (holdsStudentFile(chosen.toStdString())) {
        openFolder(chosen);
        return;
    }
    // A new class is an empty folder: its children come with "Aggiungi bambini…".
    openClass(chosen);
}

void TeacherWindow::newDisk() {
    QString start = folder_;
    if (start.isEmpty())
        for (const auto& v : volumes_())
            if (!holdsStudentFile(v)) {
                start = QString::fromStdString(v.string());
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
        const QString path = QString::fromStdString(v.string());
        QString name;
        try {
            name = disk::readStudent(Drive::at(v)).name;
        } catch (const std::exception&) {
        }
        entries.emplace_back(QStringLiteral("%1 — %2").arg(name.isEmpty() ? QStringLiteral("senza nome") : oneLine(name, 40), path), path);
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

// Ignoring the event keeps the window open with the edits still in the table.
void TeacherWindow::closeEvent(QCloseEvent* event) {
    if (leaveUnsavedTargets()) event->accept();
    else event->ignore();
}

void TeacherWindow::help() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Come si usa"),
                    QStringLiteral("1. Prepara il dischetto: inserisci la chiavetta del bambino e scegli «Nuovo dischetto…».\n"
                                   "2. Nella scheda «Obiettivi» spunta gli esercizi del percorso, scrivi i numeri e premi "
                                   "«Salva gli obiettivi».\n"
                                   "3. Il bambino usa la chiavetta in Contalino con il pulsante «Percorso».\n"
                                   "4. Più tardi apri di nuovo la chiavetta: la scheda «Risultati» mostra ogni volta che il bambino "
                                   "ha finito un esercizio e la sua barra. Da lì puoi stampare il resoconto o salvarlo in PDF."),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace contalino::teacher
