// The teacher's window of proposals: each child with a next step waiting, each proposal with its
// reason, to tick for the whole class, some children or one, and to change (required answers,
// percentage) before accepting. Accepted proposals are one change of targets, undoable.
#pragma once

#include "teacher/nextstep/proposals.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace contalino::teacher {

class NextStepDialog : public QDialog {
    Q_OBJECT
public:
    // Reads `folder` (a class, a child's folder or a disk) and shows its proposals: of the
    // children in `only` (their folders), when it names some, else of every child.
    NextStepDialog(const std::filesystem::path& folder, QWidget* parent = nullptr, std::vector<std::filesystem::path> only = {});

    enum Column { What, Required, Pass, Why };
    QTreeWidget& tree() const { return *tree_; }
    QPushButton& acceptButton() const { return *accept_; }
    QPushButton& allButton() const { return *all_; }
    QLabel& summary() const { return *summary_; }
    QLabel& reasonShown() const { return *reasonShown_; }
    const NextSteps& steps() const { return steps_; }
    // Ticks or unticks every proposal (the whole class).
    void tickAll(bool ticked);
    // Writes the ticked proposals as they stand in the table, then reads the folder again.
    // Returns what the teacher should read.
    QStringList acceptTicked();

signals:
    // Some targets were written: the window shows the class and the disk anew.
    void targetsChanged(const QStringList& messages);

private:
    void read();
    nextstep::Proposal asEdited(const QTreeWidgetItem& item, nextstep::Proposal p) const;

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> only_;
    NextSteps steps_;
    QTreeWidget* tree_;
    QLabel* summary_;
    QLabel* reasonShown_;
    QPushButton* accept_;
    QPushButton* all_;
};

}  // namespace contalino::teacher
