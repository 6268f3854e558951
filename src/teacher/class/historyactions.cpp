// The class's history in the teacher's window: undo (Ctrl+Z) and redo (Ctrl+Y) of the class's
// changes in order, named in the Edit menu, and the list of every change.
#include "teacher/class/classview.h"
#include "platform/texts.h"

#include "path/classhistory.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace contalino::teacher {

void ClassView::setUpHistory() {
    undo_ = new QAction(tr("&Annulla la modifica"), this);
    undo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo_ = new QAction(tr("&Ripeti la modifica"), this);
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    history_ = new QAction(tr("&Storia delle modifiche…"), this);
    connect(undo_, &QAction::triggered, this, [this] { emit messages(undoChange()); });
    connect(redo_, &QAction::triggered, this, [this] { emit messages(redoChange()); });
    connect(history_, &QAction::triggered, this, &ClassView::showHistory);
    refreshHistory();
}

void ClassView::followHistory(bool force) {
    if (!isOpen()) return;
    const std::filesystem::path file = report_.folder / classroom::kHistoryFile;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!force && historySeen_ == std::pair(stampOf(file), ec ? 0 : size)) return;
    refreshHistory();
}

void ClassView::refreshHistory() {
    std::optional<classroom::HistoryEntry> undo, redo;
    if (isOpen()) {
        // What is read now is what the next look at the file compares with.
        const std::filesystem::path file = report_.folder / classroom::kHistoryFile;
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(file, ec);
        historySeen_ = {stampOf(file), ec ? 0 : size};
        undo = classroom::nextUndo(report_.folder);
        redo = classroom::nextRedo(report_.folder);
    }
    undo_->setEnabled(undo.has_value());
    undo_->setText(undo ? tr("&Annulla: %1").arg(undo->description()) : tr("&Annulla la modifica"));
    redo_->setEnabled(redo.has_value());
    redo_->setText(redo ? tr("&Ripeti: %1").arg(redo->description()) : tr("&Ripeti la modifica"));
    history_->setEnabled(isOpen());
}

QStringList ClassView::undoChange() {
    if (!isOpen()) return {};
    const classroom::HistoryOutcome out = classroom::undoLast(report_.folder);
    if (out.ok) reload();
    refreshHistory();
    return {out.message};
}

QStringList ClassView::redoChange() {
    if (!isOpen()) return {};
    const classroom::HistoryOutcome out = classroom::redoNext(report_.folder);
    if (out.ok) reload();
    refreshHistory();
    return {out.message};
}

QStringList ClassView::historyLines() const {
    QStringList lines;
    if (!isOpen()) return lines;
    const std::vector<classroom::HistoryEntry> entries = classroom::readHistory(report_.folder);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        lines << (it->undone ? tr("%1 (annullata)").arg(it->description()) : it->description());
    return lines;
}

void ClassView::showHistory() {
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Storia delle modifiche della classe"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget;
    list->setAccessibleName(tr("Le modifiche della classe, dall'ultima"));
    const QStringList lines = historyLines();
    list->addItems(lines.isEmpty() ? QStringList{tr("Nessuna modifica ancora.")} : lines);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(520, 420);
    dialog.exec();
}

}  // namespace contalino::teacher
