// The class tab's choice of results: this week's, the last 4 weeks', or from one day to another,
// each child's runs of those days read off the window's thread from this week's files and the
// archive of past weeks; a child whose files change while a span is shown is read again alone.
#include "teacher/class/classview.h"
#include "platform/texts.h"

#include "teacher/class/classreading.h"
#include "teacher/class/classtablemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <numeric>

namespace contalino::teacher {

namespace {

// The two days of "Dal … al …"; none when the teacher cancels.
std::optional<DateSpan> askDays(QWidget* parent, const DateSpan& proposed) {
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Risultati di più giorni"));
    auto* form = new QFormLayout(&dialog);
    auto* from = new QDateEdit(proposed.from);
    auto* to = new QDateEdit(proposed.to);
    for (QDateEdit* d : {from, to}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    from->setAccessibleName(tr("Il primo giorno"));
    to->setAccessibleName(tr("L'ultimo giorno"));
    form->addRow(tr("&Dal:"), from);
    form->addRow(tr("&Al:"), to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Two days given the wrong way round are the same span.
    return DateSpan{std::min(from->date(), to->date()), std::max(from->date(), to->date())};
}

}  // namespace

const ClassReport& ClassView::shownReport() const { return spanShown_ ? spanReport_ : report_; }

void ClassView::addSpanChoice(QHBoxLayout& row) {
    auto* label = new QLabel(tr("Risu&ltati:"));
    spanBox_ = new QComboBox;
    spanBox_->setAccessibleName(tr("Di quali giorni sono i risultati della tabella"));
    spanBox_->addItem(tr("Questa settimana"));
    spanBox_->addItem(tr("Le ultime 4 settimane"));
    spanBox_->addItem(tr("Dal … al …"));
    label->setBuddy(spanBox_);
    row.addWidget(label);
    row.addWidget(spanBox_);
    connect(spanBox_, &QComboBox::activated, this, &ClassView::askSpan);
}

void ClassView::askSpan(int choice) {
    const QDate today = QDate::currentDate();
    if (choice == 0) return showSpan(std::nullopt);
    if (choice == 1) return showSpan(lastWeeks(4, today));
    if (const std::optional<DateSpan> days = askDays(this, span_.value_or(lastWeeks(4, today)))) return showSpan(days);
    // Cancelled: the choice goes back to what the table shows.
    QSignalBlocker quiet(spanBox_);
    spanBox_->setCurrentIndex(!span_ ? 0 : *span_ == lastWeeks(4, today) ? 1 : 2);
}

void ClassView::showSpan(std::optional<DateSpan> span) {
    {
        QSignalBlocker quiet(spanBox_);
        spanBox_->setCurrentIndex(!span ? 0 : *span == lastWeeks(4, QDate::currentDate()) ? 1 : 2);
    }
    if (span == span_ && (spanShown_ || spanJob_)) return;
    spanJob_.reset();  // a reading of another span is of no use now
    spanAgain_.clear();
    spanAgainAll_ = false;
    span_ = span;
    if (spanShown_) {
        model_->begin();
        model_->show(report_);
        spanShown_ = false;
        model_->end(all_->isChecked());
    }
    if (span_ && isOpen()) {
        std::vector<std::size_t> all(report_.children.size());
        std::iota(all.begin(), all.end(), std::size_t(0));
        readSpanRows(all);
    }
    showSummary();
    showRows();
}

void ClassView::spanRowsChanged(const std::vector<std::size_t>& rows) {
    if (!span_) return;
    readSpanRows(rows);
}

void ClassView::readSpanRows(std::vector<std::size_t> rows) {
    if (!span_ || rows.empty()) return;
    const bool whole = rows.size() == report_.children.size();
    if (spanJob_) {
        // Read after the reading under way, which may have read these children before the change.
        if (whole) spanAgainAll_ = true;
        else spanAgain_.insert(spanAgain_.end(), rows.begin(), rows.end());
        return;
    }
    // A copy of the rows to read, for the reading's thread.
    auto part = std::make_shared<ClassReport>();
    part->folder = report_.folder;
    for (std::size_t row : rows)
        if (row < report_.children.size()) part->children.push_back(report_.children[row]);
    auto read = std::make_shared<std::vector<std::pair<std::size_t, ChildReport>>>();
    const DateSpan span = *span_;
    spanJob_ = ClassReading::doing([part, read, span](ClassReading& job) {
        std::vector<std::size_t> indexes(part->children.size());
        std::iota(indexes.begin(), indexes.end(), std::size_t(0));
        *read = readSpan(*part, indexes, span, &job.stop);
    });
    ClassReading* job = spanJob_.get();
    spanJob_->start([this, job, read, rows, whole] {
        QMetaObject::invokeMethod(this, [this, job, read, rows, whole] {
            if (spanJob_.get() != job) return;  // replaced by the reading of another span
            if (spanJob_->thread.joinable()) spanJob_->thread.join();
            const bool stopped = spanJob_->stop.load();
            spanJob_.reset();
            // Back into the class as it is now: a child whose row holds another folder by now
            // (the class read again meanwhile) is read again with the whole class.
            bool moved = stopped;
            if (whole) {
                spanReport_ = report_;
                if (read->size() != report_.children.size()) moved = true;
            }
            for (auto& [index, child] : *read) {
                const std::size_t row = rows[index];
                if (row >= report_.children.size() || row >= spanReport_.children.size() ||
                    report_.children[row].child.folder != child.child.folder) {
                    moved = true;
                    continue;
                }
                spanReport_.children[row] = std::move(child);
                if (spanShown_) model_->rowChanged(int(row));
            }
            if (whole && !moved) {
                model_->begin();
                model_->show(spanReport_);
                spanShown_ = true;
                model_->end(all_->isChecked());
            }
            showSummary();
            showRows();
            if (moved || spanAgainAll_) {
                spanAgainAll_ = false;
                spanAgain_.clear();
                if (!stopped) {
                    std::vector<std::size_t> all(report_.children.size());
                    std::iota(all.begin(), all.end(), std::size_t(0));
                    readSpanRows(all);
                }
            } else if (!spanAgain_.empty()) {
                std::vector<std::size_t> again = std::move(spanAgain_);
                spanAgain_.clear();
                std::sort(again.begin(), again.end());
                again.erase(std::unique(again.begin(), again.end()), again.end());
                readSpanRows(again);
            }
        }, Qt::QueuedConnection);
    });
}

}  // namespace contalino::teacher
