// The targets table of the teacher's window: one row per exercise, page by page, with the
// program's captions; the teacher ticks the exercises of the path and types their targets.
#pragma once

#include <functional>

#include "teacher/child/targets.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

namespace contalino::teacher {

class TargetsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Page, Title, OnPath, Required, Pass, Timed, Seconds, Note, ColumnCount };
    // The range of a number cell, for its editor.
    static constexpr int MinimumRole = Qt::UserRole + 1, MaximumRole = Qt::UserRole + 2;

    explicit TargetsModel(QObject* parent = nullptr);

    // The targets read from a disk, and each exercise's problems (none: empty).
    void load(std::vector<Target> targets, std::vector<QStringList> problems);
    const std::vector<Target>& targets() const { return targets_; }
    bool modified() const { return targets_ != saved_; }
    bool rowModified(int row) const { return targets_[std::size_t(row)] != saved_[std::size_t(row)]; }
    // Edits over what was loaded (the disk keeps what was loaded).
    void setTargets(std::vector<Target> targets);
    void markSaved();
    void revert();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void modifiedChanged(bool modified);

private:
    void changed(int row);
    std::vector<Target> targets_, saved_;
    std::vector<QStringList> problems_;
};

// The editor of a number cell: it takes any number typed, whole ("150" is not cut to "15"); a
// number outside the cell's range is refused when the cell is left, the old value stays and
// `refused` is told why, with the range.
class TargetDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The value shown whole and selected, so that typing replaces it.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    std::function<void(const QString&)> refused;
};
// Why a number does not fit a target ("«Soglia %» va da 0 a 100: 150 non va bene."), empty when it does.
QString outOfRange(const QString& field, long long value, int lo, int hi);

}  // namespace contalino::teacher
