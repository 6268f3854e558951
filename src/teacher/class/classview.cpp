#include "teacher/class/classview.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "teacher/class/childactions.h"
#include "teacher/class/namesdialog.h"
#include "teacher/class/childpicture.h"
#include "teacher/reports/reportpdf.h"
#include "teacher/child/week.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTimer>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <set>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace contalino::teacher {

namespace {

QString tooltipOf(const ExerciseReport& r) {
    QStringList lines{exerciseName(*r.exercise)};
    if (!r.onPath) lines << tr("non nel percorso");
    else lines << tr("Obiettivo: ") + targetText(r);
    if (r.runCount > 0) {
        lines << tr("Fatto %1").arg(runsText(r.runCount));
        lines << tr("L'ultima volta: %1 — %2").arg(resultText(r.records.back()), r.records.back().date);
    }
    if (r.onPath && r.standingKnown) lines << tr("Barra %1%: %2").arg(barPercent(r)).arg(verdict(r));
    lines << r.problems;
    return lines.join(QLatin1Char('\n'));
}

// The help cell: the first exercises where the child is stuck, one a line, and how many more
// (the tooltip lists them all), so that a child stuck everywhere keeps a row of a few lines.
QStringList shownHelp(const QStringList& help) {
    constexpr qsizetype kLines = 3;
    if (help.size() <= kLines + 1) return help;
    return help.mid(0, kLines) << tr("… e altri %1").arg(help.size() - kLines);
}

// A column title on short lines, so that many columns fit side by side.
QString wrapped(const QString& title, int width = 14) {
    QStringList lines{QString()};
    // "Conta fino a 9 - 1°": the number and the dash stay with what follows.
    QString kept = title.simplified();
    kept.replace(QRegularExpression(QStringLiteral("(\\d) - ")), QStringLiteral("\\1\u00A0-\u00A0"));
    for (const QString& word : kept.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.back().isEmpty() && lines.back().size() + 1 + word.size() > width) lines << QString();
        lines.back() += (lines.back().isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

constexpr int kReadingNiceness = 10;

// The table's cells drawn plainly: their colour, their text (laid out once per text and width
// and kept, as a class shows the same few texts in hundreds of cells), the selection and the
// focus. The style's own item drawing lays out and elides every cell's text each time it draws,
// which made the first drawing of a large class the window's longest wait.
class PlainCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant background = index.data(Qt::BackgroundRole);
        painter->fillRect(option.rect, background.isValid() ? background.value<QColor>() : option.palette.base().color());
        if (option.state & QStyle::State_Selected) {
            QColor tint = option.palette.highlight().color();
            tint.setAlpha(110);
            painter->fillRect(option.rect, tint);
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            constexpr int kPadding = 4;
            const int width = option.rect.width() - 2 * kPadding;
            const bool centred = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter;
            const QStringList lines = text.split(QLatin1Char('\n'));
            const qreal lineHeight = option.fontMetrics.height();
            qreal y = option.rect.y() + (option.rect.height() - lineHeight * qreal(lines.size())) / 2;
            painter->save();
            painter->setFont(option.font);
            painter->setPen(Qt::black);
            painter->setClipRect(option.rect);
            for (const QString& line : lines) {
                const QStaticText& shown = laidOut(line, width, option);
                const qreal x = centred ? option.rect.x() + (option.rect.width() - shown.size().width()) / 2 : option.rect.x() + kPadding;
                painter->drawStaticText(QPointF(x, y), shown);
                y += lineHeight;
            }
            painter->restore();
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(option.palette.highlight().color(), 2));
            painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

private:
    const QStaticText& laidOut(const QString& text, int width, const QStyleOptionViewItem& option) const {
        if (laidOut_.size() > 4000 || font_ != option.font) {
            laidOut_.clear();
            font_ = option.font;
        }
        const QString key = QString::number(width) + QLatin1Char('\x1f') + text;
        auto it = laidOut_.find(key);
        if (it == laidOut_.end()) {
            QStaticText shown(option.fontMetrics.elidedText(text, Qt::ElideRight, width));
            shown.setTextFormat(Qt::PlainText);
            shown.prepare(QTransform(), option.font);
            it = laidOut_.insert(key, shown);
        }
        return *it;
    }

    mutable QHash<QString, QStaticText> laidOut_;
    mutable QFont font_;
};

// The class report as a table: column 0 says who needs help, the others are the exercises shown.
class ClassTableModel : public QAbstractTableModel {
public:
    ClassTableModel(const ClassReport& report, QObject* parent) : QAbstractTableModel(parent), report_(report) {}

    void reset(bool all) {
        begin();
        end(all);
    }
    // Around a change of the whole report: the view lets go of the rows first.
    void begin() { beginResetModel(); }
    void end(bool all) {
        columns_ = report_.columns(all);
        endResetModel();
    }
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }
    // The exercise (catalogue index) of a column, none for the column of the children to help.
    std::optional<std::size_t> exerciseOf(int column) const {
        if (column < 1 || column > int(columns_.size())) return std::nullopt;
        return columns_[std::size_t(column - 1)];
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(report_.children.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(columns_.size()) + 1; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Vertical) {
            if (section < 0 || section >= rowCount()) return {};
            const ChildReport& c = report_.children[std::size_t(section)];
            if (role == Qt::DisplayRole) return oneLine(c.child.name, disk::kMaxNameLength);
            if (role == Qt::ToolTipRole) return c.child.name;
            if (role == Qt::DecorationRole) return childPicture(c.child.picture, 20);
            return {};
        }
        if (role != Qt::DisplayRole) return {};
        if (section == 0) return tr("Da aiutare");
        if (section - 1 >= int(columns_.size())) return {};
        const Exercise& e = catalogue::all()[columns_[std::size_t(section - 1)]];
        // No line break inside "(pag. 1)" nor inside a title's "9 - 1°".
        return tr("%1\n(pag. %2)").arg(wrapped(title(e))).arg(e.page);  // a no-break space after "pag."
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
        const ChildReport& c = report_.children[std::size_t(index.row())];
        if (index.column() == 0) {
            switch (role) {
            case Qt::DisplayRole: return shownHelp(c.helpNeeded()).join(QLatin1Char('\n'));
            case Qt::BackgroundRole:
                return !c.child.problem.isEmpty() ? QVariant(cellColour(Cell::Problem)) : c.needsHelp() ? QVariant(cellColour(Cell::Stuck)) : QVariant();
            case Qt::ToolTipRole: {
                const QStringList help = c.helpNeeded();
                return help.isEmpty() ? tr("Nessun esercizio fermo") : help.join(QLatin1Char('\n'));
            }
            default: return {};
            }
        }
        if (!c.child.problem.isEmpty()) return {};
        const ExerciseReport& r = c.disk.exercises[columns_[std::size_t(index.column() - 1)]];
        switch (role) {
        case Qt::DisplayRole: return cellText(r);
        case Qt::BackgroundRole: return cellColour(cellOf(r));
        case Qt::ForegroundRole: return QColor(Qt::black);
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        case Qt::ToolTipRole: return tooltipOf(r);
        default: return {};
        }
    }

private:
    const ClassReport& report_;
    std::vector<std::size_t> columns_;
};

// A reading under way on a thread of its own: the whole class, or a poll.
struct ClassView::Job {
    int serial = 0;  // which reading it is
    bool whole = true;
    std::filesystem::path folder;
    FolderStamp classStamp;
    std::vector<std::pair<std::filesystem::path, FolderStamp>> others;
    bool onFat = false;
    std::vector<ChildWatch> watch;
    ClassReport report;  // a whole reading's result
    ClassPoll poll;      // a poll's
    std::atomic<bool> stop{false};
    std::atomic<int> done{0}, total{0};
    std::thread thread;
};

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
    table_ = new QTableView;
    table_->setModel(model_);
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
        emit table_->doubleClicked(model_->index(row, 0));
    });
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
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

    auto* row = new QHBoxLayout;
    onlyHelp_ = new QCheckBox(tr("Solo i bambini da a&iutare"));
    onlyHelp_->setAccessibleName(tr("Mostra solo i bambini da aiutare"));
    connect(onlyHelp_, &QCheckBox::toggled, this, &ClassView::showRows);
    all_ = new QCheckBox(tr("&Tutti i 48 esercizi"));
    auto* add = new QPushButton(tr("A&ggiungi bambini…"));
    add->setAccessibleName(tr("Aggiungi bambini alla classe"));
    auto* apply = new QPushButton(tr("O&biettivi ai selezionati…"));
    apply->setAccessibleName(tr("Dai gli stessi obiettivi ai bambini selezionati"));
    auto* reloadButton = new QPushButton(tr("Rileggi la &classe"));
    auto* week = new QPushButton(tr("Nuova setti&mana…"));
    week->setAccessibleName(tr("Nuova settimana per i bambini selezionati o per tutta la classe"));
    row->addWidget(all_);
    row->addWidget(onlyHelp_);
    row->addStretch(1);
    auto* classPdf = new QPushButton(tr("Resoconto della classe in P&DF…"));
    row->addWidget(classPdf);
    connect(classPdf, &QPushButton::clicked, this, [this] {
        if (!isOpen()) return;
        const QString file = QFileDialog::getSaveFileName(this, tr("Resoconto della classe in PDF"),
                                                          QDir(textOf(report_.folder.parent_path())).filePath(suggestedFileName(tr("Resoconto"), shownPath(report_.folder.filename()), QDate::currentDate(), QStringLiteral("pdf"))), tr("PDF (*.pdf)"));
        QString error;
        if (!file.isEmpty() && !writeClassPdf(file, readNow(), QDate::currentDate(), &error, all_->isChecked())) emit messages({error});
    });
    auto* classPrint = new QPushButton(tr("Stam&pa la classe…"));
    classPrint->setAccessibleName(tr("Stampa il resoconto della classe"));
    row->addWidget(classPrint);
    connect(classPrint, &QPushButton::clicked, this, [this] {
        if (!isOpen()) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(classReportLayout());
        printer.setDocName(tr("Resoconto della classe"));
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(tr("Stampa il resoconto della classe"));
        if (dialog.exec() != QDialog::Accepted) return;
        if (!paintClassReport(printer, readNow(), QDate::currentDate(), all_->isChecked()))
            emit messages({tr("La stampante non risponde: il resoconto della classe non è stato stampato.")});
    });
    row->addWidget(reloadButton);
    // The changes to the class on a row of their own: the two rows fit a 1024-pixel screen.
    auto* changes = new QHBoxLayout;
    changes->addWidget(add);
    childActions_ = new ChildActions(*this);
    connect(childActions_, &ChildActions::messages, this, &ClassView::messages);
    changes->addWidget(&childActions_->button());
    changes->addWidget(apply);
    changes->addWidget(week);
    changes->addStretch(1);
    layout->addLayout(changes);
    layout->addLayout(row);
    connect(all_, &QCheckBox::toggled, this, [this](bool all) { model_->reset(all); });
    connect(add, &QPushButton::clicked, this, &ClassView::askAddChildren);
    connect(apply, &QPushButton::clicked, this, &ClassView::askApplyTargets);
    connect(reloadButton, &QPushButton::clicked, this, [this] {
        emit messages({});  // what an earlier action said is not left over a fresh reading
        reload();
    });
    connect(week, &QPushButton::clicked, this, &ClassView::askNewWeek);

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

ClassView::~ClassView() {
    if (job_) {
        job_->stop = true;
        if (job_->thread.joinable()) job_->thread.join();
    }
}

void ClassView::open(const std::filesystem::path& folder) {
    if (job_) {
        job_->stop = true;
        if (job_->thread.joinable()) job_->thread.join();
        job_.reset();
    }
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
    auto job = std::make_unique<Job>();
    job->whole = true;
    job->folder = report_.folder;
    summary_->setText(tr("Leggo la classe in %1…").arg(shownPath(report_.folder)));
    progress_->setRange(0, 0);  // until the children are counted
    progress_->show();
    stop_->show();
    tick_->start();
    startJob(std::move(job));
}

bool ClassView::pollNow() {
    if (report_.folder.empty() || job_) return false;
    auto job = std::make_unique<Job>();
    job->whole = false;
    job->folder = report_.folder;
    job->classStamp = report_.folderStamp;
    job->others = report_.others;
    job->onFat = report_.onFat;
    job->watch.reserve(report_.children.size());
    for (const ChildReport& c : report_.children) job->watch.push_back(watchOf(c));
    startJob(std::move(job));
    return true;
}

void ClassView::startJob(std::unique_ptr<Job> job) {
    job->serial = ++jobs_;
    job_ = std::move(job);
    Job* j = job_.get();
    j->thread = std::thread([this, j] {
        // The reading yields the processor to the window (the threads it starts inherit this):
        // on a local disk it is busy, and the window must still answer at once.
#ifdef _WIN32
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#else
        ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), kReadingNiceness);
#endif
        if (j->whole) {
            j->report = readClassReport(j->folder, [j](int done, int total) {
                j->done = done;
                j->total = total;
                return !j->stop.load();
            });
        } else {
            j->poll = pollClass(j->folder, j->classStamp, j->onFat, j->watch, j->others);
        }
        // Back on the window's thread; dropped with the view if it is gone by then, and ignored
        // when another reading replaced this one meanwhile (a class opened in its place).
        QMetaObject::invokeMethod(this, [this, serial = j->serial] {
            if (job_ && job_->serial == serial) finishJob();
        }, Qt::QueuedConnection);
    });
}

void ClassView::finishJob() {
    if (!job_) return;
    if (job_->thread.joinable()) job_->thread.join();
    std::unique_ptr<Job> job = std::move(job_);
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
    summary_->setText(text);
    showRows();
}

void ClassView::showRows() {
    // A child to help gets a row tall enough for the exercises where they are stuck, each on its
    // own line (shownHelp's few); "Solo i bambini da aiutare" hides the others. Counted, not
    // written out: a class of 600 is laid out as the window opens it.
    const QFontMetrics metrics = table_->fontMetrics();
    const int line = metrics.height();
    const int plain = line + 8;
    std::set<std::size_t> stuckSomewhere;
    int widest = metrics.horizontalAdvance(tr("Da aiutare"));
    for (int r = 0; r < int(report_.children.size()); ++r) {
        const ChildReport& c = report_.children[std::size_t(r)];
        stuckSomewhere.insert(c.stuck.begin(), c.stuck.end());
        if (!c.child.problem.isEmpty()) widest = std::max(widest, metrics.horizontalAdvance(c.child.problem));
        const qsizetype help = qsizetype(c.stuck.size()) + (c.child.problem.isEmpty() ? 0 : 1);
        const int lines = int(std::clamp<qsizetype>(help, 1, 4));
        const int height = lines > 1 ? lines * line + 8 : plain;
        if (table_->rowHeight(r) != height) table_->setRowHeight(r, height);
        table_->setRowHidden(r, onlyHelp_->isChecked() && !c.needsHelp());
    }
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

QStringList ClassView::addChildren(const QStringList& names) {
    const classroom::Added added = classroom::addChildren(report_.folder, names);
    QStringList lines;
    if (!added.added.isEmpty()) lines << QStringLiteral("%1: %2.").arg(byCount(added.added.size(), QT_TR_NOOP("Aggiunto %1 bambino"), QT_TR_NOOP("Aggiunti %1 bambini")), added.added.join(QStringLiteral(", ")));
    for (QString why : added.skipped) {
        while (why.endsWith(QLatin1Char('.'))) why.chop(1);  // a reason that is a sentence of its own: one full stop
        lines << tr("Non aggiunto %1.").arg(why);
    }
    if (!added.shared.isEmpty())
        lines << tr("Attenzione: le %1 figure sono già tutte di qualcuno: %2. Su «Chi sei?» questi bambini si riconoscono dal nome.")
                     .arg(classroom::kPictureCount)
                     .arg(added.shared.join(QStringLiteral("; ")));
    reload();
    return lines;
}

std::vector<int> ClassView::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : table_->selectionModel()->selectedRows()) rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QStringList ClassView::applyTargets(const std::vector<int>& rows, const std::vector<Target>& targets) {
    QStringList failures;
    // One change for the group: "Annulla" undoes it for every child it touched.
    TargetsChange change = newTargetsChange();
    for (int row : rows) {
        if (row < 0 || row >= int(report_.children.size())) continue;
        const classroom::Child& child = report_.children[std::size_t(row)].child;
        if (!child.problem.isEmpty()) {
            failures << tr("%1: %2; obiettivi non scritti.").arg(oneLine(child.name, disk::kMaxNameLength), child.problem);
            continue;
        }
        const Drive drive = Drive::at(child.folder);
        // Read just before writing: what the child's PC wrote meanwhile is not undone.
        const DiskReport now = readDisk(drive, textOf(child.folder));
        bool kept = false;
        const QStringList problems = saveTargets(drive, now, targets, false, &change, &kept);
        if (kept) change.children.push_back(bytesOf(child.folder.filename()));
        if (!problems.isEmpty())
            failures << tr("%1: la cartella non si è potuta scrivere tutta (%2).").arg(oneLine(child.name, disk::kMaxNameLength), problems.join(QStringLiteral(" ")));
    }
    QString why;
    if (!change.children.empty() && !recordClassChange(report_.folder, change, &why)) failures << why;
    reload();
    return failures;
}

QStringList ClassView::startNewWeek(const std::vector<int>& rows, const QDate& today) {
    QStringList lines, working;
    int started = 0;
    for (int row : rows) {
        if (row < 0 || row >= int(report_.children.size())) continue;
        const classroom::Child& child = report_.children[std::size_t(row)].child;
        const NewWeek week = teacher::startNewWeek(child.folder, today, oneLine(child.name, disk::kMaxNameLength));
        if (week.outcome == WeekOutcome::Started) ++started;
        else if (week.outcome == WeekOutcome::ChildWorking) working << oneLine(child.name, disk::kMaxNameLength);
        else if (week.outcome == WeekOutcome::Failed) lines << week.message;
    }
    lines.prepend(byCount(started, QT_TR_NOOP("Nuova settimana per %1 bambino."), QT_TR_NOOP("Nuova settimana per %1 bambini.")));
    if (!working.isEmpty())
        lines << tr("Stanno lavorando adesso, la loro settimana non è cambiata: %1.").arg(working.join(QStringLiteral(", ")));
    reload();
    return lines;
}

void ClassView::askNewWeek() {
    if (!isOpen()) return;
    std::vector<int> rows = selectedRows();
    QString who = byCount(qsizetype(rows.size()), QT_TR_NOOP("il bambino selezionato"), QT_TR_NOOP("i %1 bambini selezionati"));
    if (rows.empty()) {
        for (int i = 0; i < int(report_.children.size()); ++i) rows.push_back(i);
        who = tr("tutta la classe");
    }
    if (confirm && !confirm(tr("Cominciare una nuova settimana per %1? I risultati di adesso vanno nell'archivio di ogni "
                               "bambino (si possono sempre rivedere) e le barre ripartono da zero; gli obiettivi restano.\n\n"
                               "Se ti servono su carta o nel foglio di calcolo, rispondi No e prima stampa il resoconto o esportalo.")
                                .arg(who)))
        return;
    emit messages(startNewWeek(rows, QDate::currentDate()));
}

void ClassView::askAddChildren() {
    if (!isOpen()) return;
    if (const std::optional<QString> text = askChildNames(this)) emit messages(addChildren(text->split(QLatin1Char('\n'))));
}

QString ClassView::changesSummary(const std::vector<int>& rows, const std::vector<Target>& targets) const {
    QStringList lines;
    int removing = 0;
    for (int row : rows) {
        if (row < 0 || row >= int(report_.children.size())) continue;
        const ChildReport& c = report_.children[std::size_t(row)];
        if (!c.child.problem.isEmpty()) continue;
        const TargetChanges changes = changesBetween(targetsOf(c.disk), targets);
        removing += changes.removed > 0 ? 1 : 0;
        lines << QStringLiteral("%1: %2").arg(oneLine(c.child.name, disk::kMaxNameLength), describeChanges(changes));
    }
    QString text = lines.join(QLatin1Char('\n'));
    if (removing > 0)
        text += tr("\n\nAttenzione: %1. I risultati restano; con «Annulla l'ultima modifica degli obiettivi» si torna "
                   "agli obiettivi di prima.")
                    .arg(byCount(removing, QT_TR_NOOP("a 1 bambino si tolgono esercizi dal percorso"), QT_TR_NOOP("a %1 bambini si tolgono esercizi dal percorso")));
    return text;
}

void ClassView::askApplyTargets() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        emit messages({tr("Seleziona prima i bambini nella tabella (clic, Maiusc+clic o Ctrl+clic sulle righe).")});
        return;
    }
    // No source is chosen for the teacher: the first item only asks.
    QStringList sources{tr("— Scegli da dove prendere gli obiettivi —")};
    std::vector<std::vector<Target>> choices{{}};
    if (tabTargets)
        if (auto t = tabTargets()) {
            sources << (tabTargetsOwner ? tabTargetsOwner() : tr("Gli obiettivi della scheda «Obiettivi»"));
            choices.push_back(*t);
        }
    for (const ChildReport& c : report_.children) {
        if (!c.child.problem.isEmpty()) continue;
        sources << tr("Gli obiettivi di %1").arg(oneLine(c.child.name, disk::kMaxNameLength));
        choices.push_back(targetsOf(c.disk));
    }
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, tr("Obiettivi ai selezionati"),
                                                 byCount(qsizetype(rows.size()), QT_TR_NOOP("Quali obiettivi do al bambino selezionato?"),
                                                         QT_TR_NOOP("Quali obiettivi do ai %1 bambini selezionati?")),
                                                 sources, 0, false, &ok);
    const qsizetype at = sources.indexOf(chosen);
    if (!ok) return;
    if (at <= 0) {
        emit messages({tr("Nessun obiettivo cambiato: scegli da dove prendere gli obiettivi.")});
        return;
    }
    const std::vector<Target>& targets = choices[std::size_t(at)];
    if (confirm && !confirm(tr("Scelti: %1.\n\nEcco che cosa cambia:\n\n%2\n\nScrivo questi obiettivi?").arg(chosen, changesSummary(rows, targets)))) return;
    const QStringList failures = applyTargets(rows, targets);
    emit messages(failures.isEmpty() ? QStringList{byCount(qsizetype(rows.size()), QT_TR_NOOP("Obiettivi scritti per %1 bambino."), QT_TR_NOOP("Obiettivi scritti per %1 bambini."))}
                                     : failures);
}

}  // namespace contalino::teacher
