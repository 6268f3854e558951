// The class report as a Qt table model: a row per child, the help column, the exercises shown.
#pragma once

#include "teacher/class/classreport.h"

#include <QAbstractTableModel>

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace contalino::teacher {

// A cell's text for a narrow column: the bar's share alone where the colour tells the rank ("40%"),
// a tick for a passed one ("✓ 80%"); the help column and the tooltip say the rest.
inline constexpr int kShortTextRole = Qt::UserRole + 1;
QString shortCellText(const ExerciseReport& r);

// The class report as a table: column 0 says who needs help, the others are the exercises shown.
class ClassTableModel : public QAbstractTableModel {
public:
    ClassTableModel(const ClassReport& report, QObject* parent) : QAbstractTableModel(parent), report_(&report) {}

    void reset(bool all) {
        begin();
        end(all);
    }
    // Around a change of the whole report: the view lets go of the rows first.
    void begin() { beginResetModel(); }
    void end(bool all) {
        columns_ = report_->columns(all);
        endResetModel();
    }
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }
    // The exercise (catalogue index) of a column, none for the column of the children to help.
    std::optional<std::size_t> exerciseOf(int column) const {
        if (column < 1 || column > int(columns_.size())) return std::nullopt;
        return columns_[std::size_t(column - 1)];
    }

    const ClassReport& report() const { return *report_; }
    // Shows another report of the same class (a span of dates), between begin() and end().
    void show(const ClassReport& report) { report_ = &report; }
    // What each child has waiting as a next step (by child folder): a mark beside the name.
    void setWaiting(const std::map<std::filesystem::path, QStringList>* waiting) { waiting_ = waiting; }
    void namesChanged() {
        if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
    // How many characters a line of a column's title holds: the titles follow the columns' width.
    void setTitleWidth(int characters) {
        if (characters == titleWidth_) return;
        titleWidth_ = characters;
        if (columnCount() > 1) emit headerDataChanged(Qt::Horizontal, 1, columnCount() - 1);
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(report_->children.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(columns_.size()) + 1; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const ClassReport* report_;
    const std::map<std::filesystem::path, QStringList>* waiting_ = nullptr;
    std::vector<std::size_t> columns_;
    int titleWidth_ = 14;
};

}  // namespace contalino::teacher
