// The class table fitted to its width: the exercises' columns and the help column share what the
// names leave (a path of ten exercises fits a 1024-pixel screen, texts wrapping onto two lines),
// and the help column stays in view beside the names when the exercises scroll sideways.
#include "teacher/class/classview.h"
#include "platform/texts.h"

#include "teacher/class/celldelegate.h"
#include "teacher/class/classfilter.h"
#include "teacher/class/classtablemodel.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <set>

namespace contalino::teacher {

namespace {

// The widest of these texts as drawn in a cell.
int widest(const QFontMetrics& m, std::initializer_list<QString> texts) {
    int w = 0;
    for (const QString& t : texts) w = std::max(w, m.horizontalAdvance(t));
    return w;
}

}  // namespace

void ClassView::setUpHelpColumn() {
    // A second view over the same rows, on top of the table's first column: the table scrolls
    // under it (pixel by pixel), it keeps the same rows, selection and heights.
    help_ = new QTableView(table_);
    help_->setModel(proxy_);
    help_->setSelectionModel(table_->selectionModel());
    help_->setItemDelegate(new PlainCellDelegate(help_));
    help_->setAccessibleName(tr("Bambini da aiutare"));
    help_->setFocusPolicy(Qt::NoFocus);
    help_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    help_->setSelectionBehavior(QAbstractItemView::SelectRows);
    help_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    help_->verticalHeader()->hide();
    help_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    help_->verticalHeader()->setDefaultSectionSize(table_->verticalHeader()->defaultSectionSize());
    help_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    help_->horizontalHeader()->setSectionsClickable(true);
    help_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    help_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    help_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    help_->setFrameShape(QFrame::NoFrame);
    help_->setStyleSheet(QStringLiteral("QTableView { border-right: 1px solid #808080; }"));
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, help_->verticalScrollBar(), &QScrollBar::setValue);
    connect(help_->verticalScrollBar(), &QScrollBar::valueChanged, table_->verticalScrollBar(), &QScrollBar::setValue);
    connect(help_, &QTableView::doubleClicked, table_, &QTableView::doubleClicked);
    connect(help_->horizontalHeader(), &QHeaderView::sectionClicked, table_->horizontalHeader(), &QHeaderView::sectionClicked);
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] { placeHelpColumn(); });
    help_->horizontalHeader()->setSortIndicatorShown(true);
    connect(proxy_, &QAbstractItemModel::modelReset, this, [this] { hideExerciseColumnsOfHelp(); });
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, [this] { fitColumns(); });
    table_->installEventFilter(this);
    table_->verticalHeader()->installEventFilter(this);
}

void ClassView::hideExerciseColumnsOfHelp() {
    for (int c = 1; c < proxy_->columnCount(); ++c) help_->setColumnHidden(c, true);
}

bool ClassView::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == table_ || watched == table_->verticalHeader()) && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void ClassView::fitColumns() {
    if (fitting_) return;
    fitting_ = true;
    hideExerciseColumnsOfHelp();
    const QFontMetrics metrics = table_->fontMetrics();
    const int line = metrics.height();
    const int pad = 2 * PlainCellDelegate::kPadding + 6;
    const int exercises = proxy_->columnCount() - 1;
    // What the widths may be: a cell's whole text, or at the narrowest its short one.
    // (measured in the texts the cells show, in the language of now).
    const int cellFull = widest(metrics, {contalino::tr("da superare %1%").arg(100), contalino::tr("da aiutare %1%").arg(100),
                                          contalino::tr("superato %1%").arg(100)}) + pad;
    const int cellNarrow = widest(metrics, {contalino::tr("da fare"), contalino::tr("fatto"), QStringLiteral("\u2713 100%")}) + pad;
    std::set<std::size_t> stuckSomewhere;
    int helpFull = metrics.horizontalAdvance(tr("Da aiutare"));
    for (const ChildReport& c : report_.children) {
        stuckSomewhere.insert(c.stuck.begin(), c.stuck.end());
        if (!c.child.problem.isEmpty()) helpFull = std::max(helpFull, metrics.horizontalAdvance(c.child.problem));
    }
    for (std::size_t i : stuckSomewhere)
        helpFull = std::max(helpFull, metrics.horizontalAdvance(exerciseName(catalogue::all()[i]) + tr(": 999 volte, 100%")));
    // A longer folder problem wraps, its whole text in the tooltip.
    helpFull = std::min(helpFull + pad, 520);
    const int helpNarrow = std::min(helpFull, std::max(metrics.horizontalAdvance(tr("Da aiutare")) + pad, metrics.horizontalAdvance(QLatin1Char('M')) * 13));
    const int scrollBar = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    const int room = table_->width() - 2 * table_->frameWidth() - table_->verticalHeader()->width() - scrollBar;
    int help = helpFull, cell = cellFull;
    if (exercises > 0 && exercises * cellFull + helpFull > room) {
        help = std::clamp(room - exercises * cellNarrow, helpNarrow, helpFull);
        cell = std::clamp((room - help) / exercises, cellNarrow, cellFull);
    }
    // The titles wrap to the column's width.
    model_->setTitleWidth(std::max(8, (cell - pad) / std::max(1, metrics.averageCharWidth())));
    table_->horizontalHeader()->setDefaultSectionSize(cell);
    for (int c = 1; c <= exercises; ++c)
        if (table_->columnWidth(c) != cell) table_->setColumnWidth(c, cell);
    table_->setColumnWidth(0, help);
    help_->setColumnWidth(0, help);
    // Each row as tall as its help (wrapped at the column's width, the few shownHelp keeps).
    // Counted, not drawn: a class of 600 is laid out as the window opens it.
    const int shown = proxy_->rowCount();
    for (int s = 0; s < shown; ++s) {
        const QString helpText = proxy_->index(s, 0).data(Qt::DisplayRole).toString();
        const int lines = std::max<int>(1, helpText.isEmpty() ? 1 : int(PlainCellDelegate::linesOf(helpText, metrics, help - 2 * PlainCellDelegate::kPadding).size()));
        const int height = lines * line + 8;
        if (table_->rowHeight(s) != height) table_->setRowHeight(s, height);
        if (help_->rowHeight(s) != height) help_->setRowHeight(s, height);
    }
    placeHelpColumn();
    fitting_ = false;
}

void ClassView::placeHelpColumn() {
    const int f = table_->frameWidth();
    const int headerHeight = table_->horizontalHeader()->height();
    help_->horizontalHeader()->setFixedHeight(headerHeight);
    help_->setGeometry(f + table_->verticalHeader()->width(), f, table_->columnWidth(0), headerHeight + table_->viewport()->height());
    help_->verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
    const QHeaderView* header = table_->horizontalHeader();
    help_->horizontalHeader()->setSortIndicator(header->sortIndicatorSection() == 0 ? 0 : -1, header->sortIndicatorOrder());
    help_->setVisible(proxy_->columnCount() > 0);
}

bool ClassView::helpFits() const {
    const QFontMetrics metrics = table_->fontMetrics();
    const int width = table_->columnWidth(0) - 2 * PlainCellDelegate::kPadding;
    for (int s = 0; s < proxy_->rowCount(); ++s) {
        const QStringList lines = PlainCellDelegate::linesOf(proxy_->index(s, 0).data(Qt::DisplayRole).toString(), metrics, width);
        if (lines.size() * metrics.height() > table_->rowHeight(s)) return false;
        for (const QString& l : lines)
            if (metrics.horizontalAdvance(l) > width) return false;
    }
    return true;
}

}  // namespace contalino::teacher
