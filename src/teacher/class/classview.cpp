#include "teacher/class/classview.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "teacher/class/celldelegate.h"
#include "teacher/class/childactions.h"
#include "teacher/class/classfilter.h"
#include "teacher/class/classreading.h"
#include "teacher/class/classtablemodel.h"
#include "teacher/class/flowlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <numeric>
#include <set>

namespace contalino::teacher {

ClassView::ClassView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel;
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    auto* reading = new QHBoxLayout;
    progress_ = new QProgressBar;
    progress_->setFormat(tr("Leggo le cartelle dei bambini: %v di %m"));
    progress_->setAccessibleName(tr("Lettura della classe"));
    stop_ = new QPushButton(tr("&Interrompi"));
    stop_->setAccessibleName(tr("Interrompi la lettura della classe"));
    reading->addWidget(progress_, 1);
    reading->addWidget(stop_);
    layout->addLayout(reading);
    progress_->hide();
    stop_->hide();
    connect(stop_, &QPushButton::clicked, this, [this] {
        if (job_) job_->stop = true;
    });

    model_ = new ClassTableModel(report_, this);
    model_->setWaiting(&waiting_);
    proxy_ = new ClassSortFilter(*model_, this);
    table_ = new QTableView;
    table_->setModel(proxy_);
    addFindRow(*layout);
    table_->setItemDelegate(new PlainCellDelegate(table_));
    table_->setAccessibleName(tr("Tabella della classe"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The columns' widths are fitted to the table's width (fitColumns).
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    // Rows of one height, never measured: a class of 600 draws as fast as one of 6.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // The names in a column of one width: a long name is cut, whole in its tooltip.
    table_->verticalHeader()->setFixedWidth(table_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14);
    layout->addWidget(table_, 1);
    setUpHelpColumn();
    setUpHistory();
    // What each colour means, under the table, always in view; on a narrow screen it wraps.
    auto* legendBox = new QWidget;
    auto* legend = new FlowLayout(legendBox, 14);
    legend->addWidget(new QLabel(tr("Legenda:")));
    for (const CellMeaning& m : cellMeanings()) {
        auto* item = new QWidget;
        auto* pair = new QHBoxLayout(item);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(4);
        auto* swatch = new QLabel;
        swatch->setFixedSize(fontMetrics().height(), fontMetrics().height());
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #808080;").arg(cellColour(m.cell).name()));
        auto* words = new QLabel(m.words);
        words->setTextFormat(Qt::PlainText);
        words->setProperty("legend", true);
        pair->addWidget(swatch);
        pair->addWidget(words);
        legend->addWidget(item);
    }
    legendBox->setAccessibleName(tr("Legenda dei colori della tabella"));
    layout->addWidget(legendBox);
    // A double click on a child's name opens the child too, as the hint above the table says.
    connect(table_->verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int row) {
        emit table_->doubleClicked(proxy_->index(row, 0));
    });
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& shown) {
        const QModelIndex index = proxy_->mapToSource(shown);
        if (index.row() < 0 || index.row() >= int(report_.children.size())) return;
        const std::string folder = bytesOf(report_.children[std::size_t(index.row())].child.folder);
        // The window names folders as text: one whose name is not UTF-8 (copied from an old PC)
        // would come back as another name, so it is refused, never opened in its stead.
        if (QString::fromUtf8(folder).toUtf8().toStdString() != folder) {
            emit messages({tr("La cartella «%1» ha un nome scritto con lettere che questo computer non sa leggere: "
                                          "rinominala (per esempio senza accenti) e rileggi la classe.")
                               .arg(shownPath(std::filesystem::path(folder).filename()))});
            return;
        }
        const std::optional<std::size_t> exercise = model_->exerciseOf(index.column());
        emit childChosen(QString::fromUtf8(folder), exercise ? int(*exercise) : -1);
    });

    addActionRows(*layout);

    // A local folder tells of a change at once (a folder watch per child, never one per file);
    // a share that sends nothing is polled. Either way only folder times are looked at.
    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(700);  // a save touches several files: look once
    connect(settle_, &QTimer::timeout, this, &ClassView::pollNow);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    watchMore_ = new QTimer(this);
    watchMore_->setInterval(0);
    connect(watchMore_, &QTimer::timeout, this, [this] {
        constexpr qsizetype kWatchedAtOnce = 100;
        const qsizetype n = std::min(kWatchedAtOnce, toWatch_.size());
        watcher_->addPaths(toWatch_.mid(0, n));
        toWatch_.remove(0, n);
        if (toWatch_.isEmpty()) watchMore_->stop();
    });
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMilliseconds);
    connect(poll_, &QTimer::timeout, this, [this] {
        followHistory();  // a change from elsewhere is undone with Ctrl+Z here too
        if (isVisible()) pollNow();
    });
    tick_ = new QTimer(this);
    tick_->setInterval(50);
    connect(tick_, &QTimer::timeout, this, [this] {
        if (!job_ || !job_->whole) return;
        progress_->setMaximum(std::max(1, job_->total.load()));
        progress_->setValue(job_->done.load());
    });
}

// A reading under way is stopped and waited for while the view is still whole.
ClassView::~ClassView() {
    job_.reset();
    weeksJob_.reset();
    spanJob_.reset();
    marks_.reset();
}

void ClassView::open(const std::filesystem::path& folder) {
    job_.reset();  // stopped and waited for
    weeksJob_.reset();  // the weeks of the class before are of no use now
    // Another class: its results are this week's until the teacher chooses otherwise.
    spanJob_.reset();
    span_.reset();
    spanShown_ = false;
    spanAgain_.clear();
    spanAgainAll_ = false;
    spanBox_->setCurrentIndex(0);
    marks_.reset();
    markAgain_ = false;
    pastRuns_.clear();
    waiting_.clear();
    model_->begin();
    model_->show(report_);
    report_ = {};
    report_.folder = folder;
    model_->end(all_->isChecked());
    reload();
    poll_->start();
}

void ClassView::reload() {
    if (report_.folder.empty()) return;
    if (job_) {
        if (job_->whole) return;  // a whole reading is under way already
        pollAgain_ = true;        // after the poll, the whole class
        return;
    }
    auto job = ClassReading::ofWhole(report_.folder);
    summary_->setText(tr("Leggo la classe in %1…").arg(shownPath(report_.folder)));
    progress_->setRange(0, 0);  // until the children are counted
    progress_->show();
    stop_->show();
    tick_->start();
    startJob(std::move(job));
}

bool ClassView::pollNow() {
    if (report_.folder.empty() || job_) return false;
    startJob(ClassReading::pollOf(report_));
    return true;
}

void ClassView::startJob(std::unique_ptr<ClassReading> job) {
    job->serial = ++jobs_;
    job_ = std::move(job);
    ClassReading* j = job_.get();
    // Back on the window's thread; dropped with the view if it is gone by then, and ignored
    // when another reading replaced this one meanwhile (a class opened in its place).
    j->start([this, serial = j->serial] {
        QMetaObject::invokeMethod(this, [this, serial] {
            if (job_ && job_->serial == serial) finishJob();
        }, Qt::QueuedConnection);
    });
}

void ClassView::finishJob() {
    if (!job_) return;
    if (job_->thread.joinable()) job_->thread.join();
    std::unique_ptr<ClassReading> job = std::move(job_);
    if (job->whole) {
        tick_->stop();
        progress_->hide();
        stop_->hide();
        model_->begin();
        // The span shown was read over the class as it was: this week's until it is read again.
        model_->show(report_);
        spanShown_ = false;
        report_ = std::move(job->report);
        model_->end(all_->isChecked());
        if (span_) {
            std::vector<std::size_t> all(report_.children.size());
            std::iota(all.begin(), all.end(), std::size_t(0));
            readSpanRows(all);
        }
        showSummary();
        if (job->stop) emit messages({tr("Lettura interrotta: la tabella mostra %1 su %2.").arg(byCount(job->done.load(), QT_TR_NOOP("%1 bambino"), QT_TR_NOOP("%1 bambini"))).arg(job->total.load())});
        watchFolders();
        // A reading of the whole class reads the past weeks again too (a new week moved some).
        pastRuns_.clear();
        markNextSteps();
        emit classRead();
    } else if (job->poll.classChanged) {
        reload();
        return;
    } else {
        const std::vector<std::size_t> rows = applyPoll(report_, std::move(job->poll));
        reread_ += int(rows.size());
        for (std::size_t row : rows) model_->rowChanged(int(row));
        spanRowsChanged(rows);  // the span shown takes in what changed
        if (!rows.empty()) {
            // A child's new targets may put an exercise on the path: the columns follow.
            if (report_.columns(all_->isChecked()).size() + 1 != std::size_t(model_->columnCount())) model_->reset(all_->isChecked());
            showSummary();
            markNextSteps();
        }
    }
    if (pollAgain_) {
        pollAgain_ = false;
        reload();
    }
}

bool ClassView::waitWhileBusy(const std::function<bool()>& busy, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (busy() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !busy();
}

bool ClassView::waitUntilRead(int ms) {
    return waitWhileBusy([this] { return job_ || spanJob_; }, ms);
}

void ClassView::showSummary() {
    QStringList helping;
    for (const ChildReport& c : shownReport().children)
        if (c.needsHelp()) helping << oneLine(c.child.name, disk::kMaxNameLength);
    constexpr int kNamed = 12;
    QString who;
    if (!helping.isEmpty()) {
        who = QStringLiteral(": ") + helping.mid(0, kNamed).join(QStringLiteral(", "));
        if (helping.size() > kNamed) who += tr(" e altri %1").arg(helping.size() - kNamed);
    }
    QString text = tr("Classe in %1: %2, %3 da aiutare%4. Doppio clic su un bambino per aprire la sua cartella.")
                       .arg(shownPath(report_.folder), byCount(qsizetype(report_.children.size()), QT_TR_NOOP("%1 bambino"), QT_TR_NOOP("%1 bambini")))
                       .arg(helping.size())
                       .arg(who);
    if (report_.children.empty())
        text = tr("La classe in %1 non ha ancora bambini: aggiungili con «Aggiungi bambini…» (scrivi o incolla i nomi, uno per riga).")
                   .arg(shownPath(report_.folder));
    if (!report_.problem.isEmpty()) text = report_.problem;
    else if (span_ && spanShown_) text += tr(" Risultati %1.").arg(spanText(*span_));
    else if (span_) text += tr(" Leggo i risultati %1…").arg(spanText(*span_));
    summary_->setText(text);
    listGroups();
    refreshHistory();
}

void ClassView::showRows() {
    fitColumns();
    showWhyEmpty();
}

int ClassView::rows() const { return model_->rowCount(); }
int ClassView::columns() const { return model_->columnCount(); }
QString ClassView::cellShown(int row, int column) const { return model_->index(row, column).data(Qt::DisplayRole).toString(); }
QColor ClassView::cellColourShown(int row, int column) const { return model_->index(row, column).data(Qt::BackgroundRole).value<QColor>(); }
QString ClassView::cellTip(int row, int column) const { return model_->index(row, column).data(Qt::ToolTipRole).toString(); }
QString ClassView::rowName(int row) const { return model_->headerData(row, Qt::Vertical, Qt::DisplayRole).toString(); }

void ClassView::watchFolders() {
    // The class folder, each child's folder and settings folder: a record renews the change
    // marker in the child's folder, a save renames into the settings folder.
    constexpr int kMostWatched = 4000;
    // A new watcher: the old one lets go of all its folders at once when it goes.
    watcher_->deleteLater();
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    toWatch_ = QStringList{textOf(report_.folder)};
    for (const ChildReport& c : report_.children) {
        if (toWatch_.size() + 2 > kMostWatched) break;
        if (c.folderStamp.there) toWatch_ << textOf(c.child.folder);
        if (c.settingsStamp.there) toWatch_ << textOf(c.settingsFolder);
    }
    for (const auto& [folder, stamp] : report_.others)
        if (stamp.there && toWatch_.size() < kMostWatched) toWatch_ << textOf(folder);
    // Added a few at a time between the window's other work: 1,200 folders at once kept the
    // window from answering for tens of milliseconds, on top of drawing the class.
    watchMore_->start();
}

}  // namespace contalino::teacher
