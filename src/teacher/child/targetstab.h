// The "Obiettivi" tab: the open child's targets, one row per exercise, edited in place and
// saved together.
#pragma once

#include <QWidget>

class QPushButton;
class QTableView;

namespace contalino::teacher {

class TargetsModel;

class TargetsTab : public QWidget {
    Q_OBJECT
public:
    explicit TargetsTab(TargetsModel& targets, QWidget* parent = nullptr);
    QTableView& table() const { return *table_; }
    // Whether a disk is open to save on (the buttons follow the model's edits too).
    void setDiskOpen(bool open);

signals:
    void saveRequested();
    // A value refused while typing, with the range it must be in.
    void refused(const QString& why);

private:
    void updateButtons();
    TargetsModel& targets_;
    QTableView* table_;
    QPushButton* save_;
    QPushButton* revert_;
    bool open_ = false;
};

}  // namespace contalino::teacher
