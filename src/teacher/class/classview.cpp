#include "teacher/class/classview.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "teacher/class/celldelegate.h"
#include "teacher/class/childactions.h"
#include "teacher/class/classfilter.h"
#include "teacher/class/classreading.h"
#include "teacher/class/classtablemodel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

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
    proxy_ = new ClassSortFilter(*model_, this);
    table_ = new QTableView;
    table_->setModel(proxy_);
    addFindRow(*layout);
    table_->setItemDelegate(new PlainCellDelegate(table_));
    table_->setAccessibleName(tr("Tabella della classe"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A cell's longest words whole: "da superare 100%".
    table_->horizontalHeader()->setDefaultSectionSize(std::max(92, table_->fontMetrics().horizontalAdvance(tr("da superare 100%")) + 14));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    // Rows of one height, never measured: a class of 600 draws as fast as one of 6.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->verticalHeader()->setMinimumWidth(table_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14);
    layout->addWidget(table_, 1);
    // What each colour means, under the table, always in view.
    auto* legend = new QHBoxLayout;
    legend->setSpacing(14);
    legend->addWidget(new QLabel(tr("Legenda:")));
    for (const CellMeaning& m : cellMeanings()) {
        auto* swatch = new QLabel;
        swatch->setFixedSize(fontMetrics().height(), fontMetrics().height());
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #808080;").arg(cellColour(m.cell).name()));
        auto* words = new QLabel(m.words);
        words->setTextFormat(Qt::PlainText);
        auto* item = new QHBoxLayout;
        item->setSpacing(4);
        item->addWidget(swatch);
        item->addWidget(words);
        legend->addLayout(item);
    }
    legend->addStretch(1);
    auto* legendBox = new QWidget;
    legendBox->setLayout(legend);
    legendBox->setAccessibleName(tr("Legenda dei colori della tabella"));
    // On a narrow screen the legend scrolls sideways rather than widening the window.
    auto* legendScroll = new QScrollArea;
    legendScroll->setWidget(legendBox);
    legendScroll->setFrameShape(QFrame::NoFrame);
    legendScroll->setWidgetResizable(true);
    legendScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legendScroll->setFixedHeight(legendBox->sizeHint().height() + legendScroll->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(legendScroll);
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
            emit messages({QStringLiteral("La cartella «%1» ha un nome scritto con lettere che questo computer non sa leggere: "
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
ClassView::~ClassView() { job_.reset(); }

void ClassView::open(const std::filesystem::path& folder) {
    job_.reset();  // stopped and waited for
    model_->begin();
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
        report_ = std::move(job->report);
        model_->end(all_->isChecked());
        showSummary();
        if (job->stop) emit messages({tr("Lettura interrotta: la tabella mostra %1 su %2.").arg(byCount(job->done.load(), QT_TR_NOOP("%1 bambino"), QT_TR_NOOP("%1 bambini"))).arg(job->total.load())});
        watchFolders();
        emit classRead();
    } else if (job->poll.classChanged) {
        reload();
        return;
    } else {
        const std::vector<std::size_t> rows = applyPoll(report_, std::move(job->poll));
        reread_ += int(rows.size());
        for (std::size_t row : rows) model_->rowChanged(int(row));
        if (!rows.empty()) {
            // A child's new targets may put an exercise on the path: the columns follow.
            if (report_.columns(all_->isChecked()).size() + 1 != std::size_t(model_->columnCount())) model_->reset(all_->isChecked());
            showSummary();
        }
    }
    if (pollAgain_) {
        pollAgain_ = false;
        reload();
    }
}

bool ClassView::waitUntilRead(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (job_ && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !job_;
}

void ClassView::showSummary() {
    QStringList helping;
    for (const ChildReport& c : report_.children)
        if (c.needsHelp()) helping << oneLine(c.child.name, 40);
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
    summary_->setText(text);
    showRows();
}

void ClassView::showRows() {
    // A child to help gets a row tall enough for the exercises where they are stuck, each on its
    // own line (shownHelp's few). Counted, not
    // written out: a class of 600 is laid out as the window opens it.
    const QFontMetrics metrics = table_->fontMetrics();
    const int line = metrics.height();
    const int plain = line + 8;
    std::set<std::size_t> stuckSomewhere;
    int widest = metrics.horizontalAdvance(tr("Da aiutare"));
    for (const ChildReport& c : report_.children) {
        stuckSomewhere.insert(c.stuck.begin(), c.stuck.end());
        if (!c.child.problem.isEmpty()) widest = std::max(widest, metrics.horizontalAdvance(c.child.problem));
    }
    // The heights go with the rows as the table shows them (searched and ordered).
    const int shown = proxy_->rowCount();
    for (int s = 0; s < shown; ++s) {
        const ChildReport& c = report_.children[std::size_t(proxy_->sourceRow(s))];
        const qsizetype help = qsizetype(c.stuck.size()) + (c.child.problem.isEmpty() ? 0 : 1);
        const int lines = int(std::clamp<qsizetype>(help, 1, 4));
        const int height = lines > 1 ? lines * line + 8 : plain;
        if (table_->rowHeight(s) != height) table_->setRowHeight(s, height);
    }
    showWhyEmpty();
    for (std::size_t i : stuckSomewhere)
        widest = std::max(widest, metrics.horizontalAdvance(exerciseName(catalogue::all()[i]) + tr(": 999 volte, 100%")));
    // The help column as wide as its longest line, within reason; a longer folder problem is cut,
    // with the whole text in the tooltip.
    table_->setColumnWidth(0, std::min(widest + 16, 520));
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
