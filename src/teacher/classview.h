// The class in the teacher's window: one row per child, one column per exercise on anyone's
// path (all 48 on request), each cell coloured as the child's progress page colours the
// exercise's button, with the figures in its tooltip and a column of the children to help. It
// adds children from a pasted list and gives many children one set of targets. It redraws by
// itself when a child's file changes (a file-system watch, and polling for shares that send no
// notifications).
#pragma once

#include "teacher/classreport.h"
#include "teacher/targets.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QCheckBox;
class QLabel;
class QFileSystemWatcher;
class QTableWidget;
class QTimer;

namespace contalino::teacher {

class ClassView : public QWidget {
    Q_OBJECT
public:
    explicit ClassView(QWidget* parent = nullptr);

    // Reads a class and shows it (a progress bar for a large one).
    void open(const std::filesystem::path& folder);
    void reload();
    bool isOpen() const { return !report_.folder.empty(); }
    const ClassReport& report() const { return report_; }
    QTableWidget& table() const { return *table_; }
    QCheckBox& allExercises() const { return *all_; }

    // Adds a child per name; returns what the teacher should read (who was added, who not).
    QStringList addChildren(const QStringList& names);
    // Gives the children of these rows the targets, each file whole or not at all; returns one
    // message per child whose folder could not be written, none when all went well.
    QStringList applyTargets(const std::vector<int>& rows, const std::vector<Target>& targets);
    // Starts a new week for the children of these rows (each one's results into its archive);
    // a child working right now is skipped and named. Returns what the teacher should read.
    QStringList startNewWeek(const std::vector<int>& rows, const QDate& today);
    // The rows the teacher selected.
    std::vector<int> selectedRows() const;

    // The targets of the window's "Obiettivi" tab, when a child is open there.
    std::function<std::optional<std::vector<Target>>()> tabTargets;
    // Asks the teacher a yes/no question (the window's).
    std::function<bool(const QString&)> confirm;

signals:
    void childChosen(const QString& folder);
    void messages(const QStringList& lines);

private:
    void fill();
    void askAddChildren();
    void askApplyTargets();
    void askNewWeek();
    void watchFolders();
    void pollForChanges();
    std::map<std::string, std::pair<qint64, qint64>> fingerprint() const;

    ClassReport report_;
    QTableWidget* table_;
    QCheckBox* all_;
    QLabel* summary_;
    QFileSystemWatcher* watcher_;
    QTimer* settle_;
    QTimer* poll_;
    std::map<std::string, std::pair<qint64, qint64>> seen_;
};

}  // namespace contalino::teacher
