#include "teacher/child/resultstab.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "teacher/child/week.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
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

ResultsTab::ResultsTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    results_ = new QTreeWidget;
    results_->setAccessibleName(tr("Risultati degli esercizi"));
    results_->setHeaderLabels({tr("Esercizio"), tr("Obiettivo"), tr("Volte"),
                               tr("Ultima volta"), tr("Barra"), tr("Esito")});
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
    weeks_->setAccessibleName(tr("Settimana"));
    auto* weekLabel = new QLabel(tr("Setti&mana:"));
    weekLabel->setBuddy(weeks_);
    newWeek_ = button(tr("N&uova settimana…"), tr("Metti in archivio i risultati e comincia una nuova settimana"));
    weekRow->addWidget(weekLabel);
    weekRow->addWidget(weeks_, 1);
    weekRow->addWidget(newWeek_);
    layout->addLayout(weekRow);
    connect(weeks_, &QComboBox::activated, this, &ResultsTab::weekChosen);
    connect(newWeek_, &QPushButton::clicked, this, &ResultsTab::newWeekRequested);
    layout->addWidget(results_, 1);
    auto* rule = new QLabel(barRule());
    rule->setWordWrap(true);
    rule->setTextFormat(Qt::PlainText);
    layout->addWidget(rule);
    auto* row = new QHBoxLayout;
    pdf_ = button(tr("Resoconto in &PDF…"), tr("Salva il resoconto in un file PDF"));
    print_ = button(tr("S&tampa il resoconto…"), tr("Stampa il resoconto"));
    row->addStretch(1);
    row->addWidget(pdf_);
    row->addWidget(print_);
    layout->addLayout(row);
    connect(pdf_, &QPushButton::clicked, this, &ResultsTab::pdfRequested);
    connect(print_, &QPushButton::clicked, this, &ResultsTab::printRequested);
    setWeeks(QString(), false);
}

void ResultsTab::setWeeks(const QString& folder, bool open) {
    weeks_->clear();
    weeks_->addItem(tr("Questa settimana"), QString());
    if (open)
        for (const auto& week : pastWeeks(pathOf(folder)))
            weeks_->addItem(tr("Archivio: %1").arg(weekTitle(week)), textOf(week));
    weeks_->setEnabled(weeks_->count() > 1);
    newWeek_->setEnabled(open);
    pdf_->setEnabled(open);
    print_->setEnabled(open);
}

QString ResultsTab::chosenWeek() const { return weeks_->currentData().toString(); }

void ResultsTab::showResults(const DiskReport& shown, const QString& resultsFolder) {
    shown_ = shown;
    resultsFolder_ = resultsFolder;
    fill();
}

void ResultsTab::showResultsOf(std::size_t exercise) {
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

void ResultsTab::fill() {
    results_->clear();
    for (int page = 1; page <= 5; ++page) {
        auto* pageItem = new QTreeWidgetItem(results_, {tr("Pagina %1").arg(page)});
        QFont bold = pageItem->font(RTitle);
        bold.setBold(true);
        pageItem->setFont(RTitle, bold);
        for (const ExerciseReport& r : shown_.exercises) {
            if (r.exercise->page != page) continue;
            auto* item = new QTreeWidgetItem(pageItem);
            item->setText(RTitle, title(*r.exercise));
            // A folder that could not be read says nothing of its exercises (the message above says why).
            if (shown_.reachable) {
                item->setText(RTarget, r.onPath ? targetText(r) : tr("non nel percorso"));
                item->setText(RRuns, QString::number(r.runCount));
            }
            if (!r.records.empty()) item->setText(RLast, resultText(r.records.back()) + QStringLiteral(" — ") + r.records.back().date);
            if (r.onPath && r.standingKnown) {
                item->setText(RBar, QStringLiteral("%1%").arg(barPercent(r)));
                item->setData(RBar, kPercentRole, barPercent(r));
            }
            item->setText(RVerdict, r.onPath ? verdict(r) : QString());
            if (!r.problems.isEmpty()) item->setToolTip(RVerdict, r.problems.join(QLatin1Char('\n')));
            const QColor ink = !r.onPath ? QColor(0x80, 0x80, 0x80)
                               : !r.standingKnown ? QColor(0xB0, 0x00, 0x00)
                               : passedByTrying(r) ? QColor(0x00, 0x80, 0x00)
                                                   : QColor(0xA0, 0x50, 0x00);
            item->setForeground(RVerdict, ink);
            if (!r.onPath) item->setForeground(RTitle, ink);
            addRuns(item, r.records, r.runCount - r.records.size(), std::size_t(&r - shown_.exercises.data()));
        }
        pageItem->setExpanded(true);
    }
}

void ResultsTab::addRuns(QTreeWidgetItem* item, const std::vector<disk::Result>& runs, std::size_t before, std::size_t exercise) {
    // The runs shown follow the ones not shown; a first row stands for those, to be opened on demand.
    if (before > 0) {
        auto* earlier = new QTreeWidgetItem(item, {tr("… %1 prima: doppio clic per vederne altre").arg(runsText(before))});
        earlier->setData(RTitle, kEarlierRole, qulonglong(exercise));
        earlier->setForeground(RTitle, QColor(0x40, 0x40, 0xA0));
    }
    for (std::size_t n = 0; n < runs.size(); ++n) {
        const disk::Result& rec = runs[n];
        new QTreeWidgetItem(item, {tr("%1ª volta").arg(before + n + 1), QString(), QString(),
                                   resultText(rec) + QStringLiteral(" — ") + rec.date});
    }
}

void ResultsTab::showEarlierRuns(QTreeWidgetItem* earlier) {
    const QVariant index = earlier->data(RTitle, kEarlierRole);
    if (!index.isValid() || resultsFolder_.isEmpty()) return;
    const ExerciseReport& r = shown_.exercises.at(std::size_t(index.toULongLong()));
    QTreeWidgetItem* item = earlier->parent();
    const int shown = item->childCount() - 1;
    try {
        const disk::RecentResults more =
            disk::readRecentResults(Drive::at(pathOf(resultsFolder_)), r.key, std::size_t(shown) + kEarlierStep);
        if (more.count != r.runCount) return;  // the file changed: "Rileggi" shows it anew
        const std::size_t added = more.last.size() - std::size_t(shown);
        std::vector<disk::Result> earlierRuns(more.last.begin(), more.last.begin() + std::ptrdiff_t(added));
        // Rebuild the exercise's rows: the new earlier ones, then those already there.
        QList<QTreeWidgetItem*> kept = item->takeChildren();
        delete kept.takeFirst();
        addRuns(item, earlierRuns, more.count - more.last.size(), std::size_t(index.toULongLong()));
        item->addChildren(kept);
    } catch (const std::exception& e) {
        emit messages({describeFailure(e, QStringLiteral("eseguito") + r.key)});
    }
}

}  // namespace contalino::teacher
