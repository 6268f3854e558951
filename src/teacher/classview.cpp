#include "teacher/classview.h"

#include "teacher/reportpdf.h"
#include "teacher/week.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace contalino::teacher {

namespace {

// Builds the tooltip of an exercise cell, leaving out the lines that do not apply. The exercise
// pointer must be set, and a runCount above zero must come with at least one record, because
// records.back() is read without a check.
QString tooltipOf(const ExerciseReport& r) {
    QStringList lines{title(*r.exercise)};
    if (!r.onPath) lines << QStringLiteral("non nel percorso");
    else lines << QStringLiteral("Obiettivo: ") + targetText(r);
    if (r.runCount > 0) {
        lines << QStringLiteral("Fatto %1").arg(runsText(r.runCount));
        lines << QStringLiteral("L'ultima volta: %1 — %2").arg(resultText(r.records.back()), r.records.back().date);
    }
    if (r.onPath && r.standingKnown) lines << QStringLiteral("Barra %1%: %2").arg(barPercent(r)).arg(verdict(r));
    lines << r.problems;
    return lines.join(QLatin1Char('\n'));
}

constexpr int kLargeClass = 60;  // children read with a progress bar

// A column title on short lines, so that many columns fit side by side.
QString wrapped(const QString& title, int width = 14) {
    QStringList lines{QString()};
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.back().isEmpty() && lines.back().size() + 1 + word.size() > width) lines << QString();
        lines.back() += (lines.back().isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

ClassView::ClassView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel;
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    table_ = new QTableWidget;
    table_->setAccessibleName(QStringLiteral("Tabella della classe"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->horizontalHeader()->setDefaultSectionSize(92);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_, 1);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < int(report_.children.size()))
            emit childChosen(QString::fromStdString(report_.children[std::size_t(row)].child.folder.string()));
    });

    auto* row = new QHBoxLayout;
    all_ = new QCheckBox(QStringLiteral("&Tutti i 48 esercizi"));
    auto* add = new QPushButton(QStringLiteral("A&ggiungi bambini…"));
    add->setAccessibleName(QStringLiteral("Aggiungi bambini alla classe"));
    auto* apply = new QPushButton(QStringLiteral("O&biettivi ai selezionati…"));
    apply->setAccessibleName(QStringLiteral("Dai gli stessi obiettivi ai bambini selezionati"));
    auto* reloadButton = new QPushButton(QStringLiteral("Rileggi la &classe"));
    auto* week = new QPushButton(QStringLiteral("Nuova setti&mana…"));
    week->setAccessibleName(QStringLiteral("Nuova settimana per i bambini selezionati o per tutta la classe"));
    row->addWidget(all_);
    row->addStretch(1);
    auto* classPdf = new QPushButton(QStringLiteral("Resoconto della classe in P&DF…"));
    row->addWidget(classPdf);
    connect(classPdf, &QPushButton::clicked, this, [this] {
        if (!isOpen()) return;
        const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Resoconto della classe in PDF"),
                                                          QDir::home().filePath(QStringLiteral("Resoconto della classe.pdf")), QStringLiteral("PDF (*.pdf)"));
        QString error;
        if (!file.isEmpty() && !writeClassPdf(file, report_, QDate::currentDate(), &error)) emit messages({error});
    });
    row->addWidget(reloadButton);
    row->addWidget(week);
    row->addWidget(add);
    row->addWidget(apply);
    layout->addLayout(row);
    connect(all_, &QCheckBox::toggled, this, [this] { fill(); });
    connect(add, &QPushButton::clicked, this, &ClassView::askAddChildren);
    connect(apply, &QPushButton::clicked, this, &ClassView::askApplyTargets);
    connect(reloadButton, &QPushButton::clicked, this, &ClassView::reload);
    connect(week, &QPushButton::clicked, this, &ClassView::askNewWeek);

    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(700);  // a save touches several files: redraw once
    connect(settle_, &QTimer::timeout, this, &ClassView::reload);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
    poll_ = new QTimer(this);
    poll_->setInterval(15000);  // network shares often send no notifications
    connect(poll_, &QTimer::timeout, this, &ClassView::pollForChanges);
}

void ClassView::open(const std::filesystem::path& folder) {
    report_ = {};
    report_.folder = folder;
    reload();
    poll_->start();
}

void ClassView::reload() {
    if (report_.folder.empty()) return;
    const std::filesystem::path folder = report_.folder;
    std::unique_ptr<QProgressDialog> progress;
    auto tell = [&](int done, int total) {
        if (total < kLargeClass) return true;
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(QStringLiteral("Leggo le cartelle dei bambini…"), QStringLiteral("Interrompi"), 0, total, this);
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(300);
        }
        progress->setValue(done);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return !progress->wasCanceled();
    };
    report_ = readClassReport(folder, tell);
    seen_ = fingerprint();
    fill();
    watchFolders();
}

void ClassView::fill() {
    const std::vector<std::size_t> columns = report_.columns(all_->isChecked());
    table_->clear();
    table_->setRowCount(int(report_.children.size()));
    table_->setColumnCount(int(columns.size()) + 1);
    QStringList headers{QStringLiteral("Da aiutare")};
    for (std::size_t i : columns) {
        const Exercise& e = catalogue::all()[i];
        headers << QStringLiteral("%1\n(pag. %2)").arg(wrapped(title(e))).arg(e.page);
    }
    table_->setHorizontalHeaderLabels(headers);
    int helping = 0;
    for (int row = 0; row < int(report_.children.size()); ++row) {
        const ChildReport& c = report_.children[std::size_t(row)];
        auto* name = new QTableWidgetItem(oneLine(c.child.name, 40));
        name->setToolTip(c.child.name);
        table_->setVerticalHeaderItem(row, name);
        QStringList stuck;
        for (std::size_t i : c.stuck) stuck << title(catalogue::all()[i]);
        if (!c.child.problem.isEmpty()) stuck << c.child.problem;
        auto* help = new QTableWidgetItem(c.needsHelp() ? QStringLiteral("sì") : QString());
        help->setToolTip(stuck.isEmpty() ? QStringLiteral("Nessun esercizio fermo") : stuck.join(QLatin1Char('\n')));
        if (c.needsHelp()) {
            help->setBackground(cellColour(Cell::Problem));
            ++helping;
        }
        table_->setItem(row, 0, help);
        for (int col = 0; col < int(columns.size()); ++col) {
            if (!c.child.problem.isEmpty()) continue;
            const ExerciseReport& r = c.disk.exercises[columns[std::size_t(col)]];
            auto* cell = new QTableWidgetItem(cellText(r));
            cell->setBackground(cellColour(cellOf(r)));
            cell->setForeground(Qt::black);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setToolTip(tooltipOf(r));
            table_->setItem(row, col + 1, cell);
        }
    }
    summary_->setText(QStringLiteral("Classe in %1: %2 bambini, %3 da aiutare. Doppio clic su un bambino per aprire la sua cartella.")
                          .arg(QString::fromStdString(report_.folder.string()))
                          .arg(report_.children.size())
                          .arg(helping));
}

std::map<std::string, std::pair<qint64, qint64>> ClassView::fingerprint() const {
    // Every file a child's progress depends on, with its time and size.
    std::map<std::string, std::pair<qint64, qint64>> files;
    std::error_code ec;
    auto add = [&](const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::error_code e2;
            if (!entry.is_regular_file(e2)) continue;
            const auto time = entry.last_write_time(e2).time_since_epoch().count();
            files[entry.path().string()] = {qint64(time), qint64(entry.file_size(e2))};
        }
    };
    for (const auto& entry : std::filesystem::directory_iterator(report_.folder, ec)) {
        std::error_code e2;
        if (!entry.is_directory(e2)) continue;
        files[entry.path().string()] = {0, 0};
        add(entry.path());
        add(entry.path() / "Impostazionikvr");
    }
    return files;
}

void ClassView::pollForChanges() {
    if (report_.folder.empty() || !isVisible()) return;
    if (fingerprint() != seen_) reload();
}

void ClassView::watchFolders() {
    // The folders (a file added or renamed in) and the files (a record appended to) the table
    // is made of; past a few thousand, polling alone sees the changes.
    constexpr int kMostWatched = 4000;
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    QStringList paths{QString::fromStdString(report_.folder.string())};
    for (const auto& [path, stamp] : seen_) {
        if (paths.size() >= kMostWatched) break;
        paths << QString::fromStdString(path);
    }
    for (const ChildReport& c : report_.children) {
        const auto settings = c.child.folder / "Impostazionikvr";
        std::error_code ec;
        if (paths.size() < kMostWatched && std::filesystem::is_directory(settings, ec)) paths << QString::fromStdString(settings.string());
    }
    watcher_->addPaths(paths);
}

QStringList ClassView::addChildren(const QStringList& names) {
    const classroom::Added added = classroom::addChildren(report_.folder, names);
    QStringList lines;
    if (!added.added.isEmpty()) lines << QStringLiteral("Aggiunti %1 bambini: %2.").arg(added.added.size()).arg(added.added.join(QStringLiteral(", ")));
    for (const QString& why : added.skipped) lines << QStringLiteral("Non aggiunto %1.").arg(why);
    reload();
    return lines;
}

// The selection model lists rows in no promised order, so they are sorted to follow the table. The
// numbers index report_.children directly, as no sorting model stands between.
std::vector<int> ClassView::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : table_->selectionModel()->selectedRows()) rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QStringList ClassView::applyTargets(const std::vector<int>& rows, const std::vector<Target>& targets) {
    QStringList failures;
    for (int row : rows) {
        if (row < 0 || row >= int(report_.children.size())) continue;
        const classroom::Child& child = report_.children[std::size_t(row)].child;
        if (!child.problem.isEmpty()) {
            failures << QStringLiteral("%1: %2; obiettivi non scritti.").arg(oneLine(child.name, 40), child.problem);
            continue;
        }
        const Drive drive = Drive::at(child.folder);
        // Read just before writing: what the child's PC wrote meanwhile is not undone.
        const DiskReport now = readDisk(drive, QString::fromStdString(child.folder.string()));
        const QStringList problems = saveTargets(drive, now, targets, false);
        if (!problems.isEmpty())
            failures << QStringLiteral("%1: la cartella non si è potuta scrivere tutta (%2).").arg(oneLine(child.name, 40), problems.join(QStringLiteral(" ")));
    }
    reload();
    return failures;
}

QStringList ClassView::startNewWeek(const std::vector<int>& rows, const QDate& today) {
    QStringList lines, working;
    int started = 0;
    for (int row : rows) {
        if (row < 0 || row >= int(report_.children.size())) continue;
        const classroom::Child& child = report_.children[std::size_t(row)].child;
        const NewWeek week = teacher::startNewWeek(child.folder, today, oneLine(child.name, 40));
        if (week.outcome == WeekOutcome::Started) ++started;
        else if (week.outcome == WeekOutcome::ChildWorking) working << oneLine(child.name, 40);
        else if (week.outcome == WeekOutcome::Failed) lines << week.message;
    }
    lines.prepend(QStringLiteral("Nuova settimana per %1 bambini.").arg(started));
    if (!working.isEmpty())
        lines << QStringLiteral("Stanno lavorando adesso, la loro settimana non è cambiata: %1.").arg(working.join(QStringLiteral(", ")));
    reload();
    return lines;
}

void ClassView::askNewWeek() {
    if (!isOpen()) return;
    std::vector<int> rows = selectedRows();
    QString who = QStringLiteral("i %1 bambini selezionati").arg(rows.size());
    if (rows.empty()) {
        for (int i = 0; i < int(report_.children.size()); ++i) rows.push_back(i);
        who = QStringLiteral("tutta la classe");
    }
    if (confirm && !confirm(QStringLiteral("Cominciare una nuova settimana per %1? I risultati di adesso vanno nell'archivio di ogni "
                                           "bambino (si possono sempre rivedere) e le barre ripartono da zero; gli obiettivi restano.")
                                .arg(who)))
        return;
    emit messages(startNewWeek(rows, QDate::currentDate()));
}

void ClassView::askAddChildren() {
    if (!isOpen()) return;
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(this, QStringLiteral("Aggiungi bambini"),
                                                        QStringLiteral("Scrivi o incolla i nomi dei bambini, uno per riga:"), QString(), &ok);
    if (!ok) return;
    // Blank lines are passed on as empty names; what becomes of them is decided in
    // classroom::addChildren().
    emit messages(addChildren(text.split(QLatin1Char('\n'))));
}

void ClassView::askApplyTargets() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        emit messages({QStringLiteral("Seleziona prima i bambini nella tabella (clic, Maiusc+clic o Ctrl+clic sulle righe).")});
        return;
    }
    QStringList sources;
    std::vector<std::vector<Target>> choices;
    if (tabTargets)
        if (auto t = tabTargets()) {
            sources << QStringLiteral("Gli obiettivi della scheda «Obiettivi»");
            choices.push_back(*t);
        }
    for (const ChildReport& c : report_.children) {
        if (!c.child.problem.isEmpty()) continue;
        sources << QStringLiteral("Gli obiettivi di %1").arg(oneLine(c.child.name, 40));
        choices.push_back(targetsOf(c.disk));
    }
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, QStringLiteral("Obiettivi ai selezionati"),
                                                 QStringLiteral("Quali obiettivi do ai %1 bambini selezionati?").arg(rows.size()), sources, 0, false, &ok);
    if (!ok) return;
    const QStringList failures = applyTargets(rows, choices[std::size_t(sources.indexOf(chosen))]);
    emit messages(failures.isEmpty() ? QStringList{QStringLiteral("Obiettivi scritti per %1 bambini.").arg(rows.size())} : failures);
}

}  // namespace contalino::teacher
