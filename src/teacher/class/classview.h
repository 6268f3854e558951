// The class in the teacher's window: one row per child, one column per exercise on anyone's
// path (all 48 on request), each cell coloured as the child's progress page colours the
// exercise's button, with the figures in its tooltip and a column of the children to help. It
// adds children from a pasted list and gives many children one set of targets.
//
// The class is read off the window's thread (the window answers, a progress bar moves, the
// teacher can stop it), shown through a table model (no widget per cell, rows of one height),
// and watched while children work: a poll every few seconds looks at two folder times per child
// and opens nothing; a child whose files changed is read again alone and only that row redrawn.
#pragma once

#include "teacher/class/classnextstep.h"
#include "teacher/class/classreport.h"
#include "teacher/class/classspan.h"
#include "teacher/child/targets.h"
#include "platform/filestamp.h"

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QFileSystemWatcher;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;
class QVBoxLayout;

namespace contalino::teacher {

class ChildActions;
class WeeksDialog;
class ClassTableModel;
class ClassSortFilter;
enum class ClassOrder;
struct ClassReading;

class ClassView : public QWidget {
    Q_OBJECT
public:
    explicit ClassView(QWidget* parent = nullptr);
    ~ClassView() override;

    // Reads a class and shows it; the reading goes on in the background.
    void open(const std::filesystem::path& folder);
    // Reads the whole class again (in the background).
    void reload();
    // Waits (the event loop running) until no reading is under way; false after `ms`.
    bool waitUntilRead(int ms = 30000);
    bool isReading() const { return job_ != nullptr; }
    bool isOpen() const { return !report_.folder.empty(); }
    const ClassReport& report() const { return report_; }
    // The class read again now, for a report or an export: what the folders hold at this moment.
    ClassReport readNow() const { return readClassReport(report_.folder); }
    QTableView& table() const { return *table_; }
    QCheckBox& allExercises() const { return *all_; }
    QCheckBox& onlyChildrenToHelp() const { return *onlyHelp_; }
    QProgressBar& progressBar() const { return *progress_; }
    // Finding a child: the search field, the order's list, and the rows as the table shows
    // them (searched, filtered and ordered; `rowOfShown` gives the row of report().children).
    QLineEdit& searchField() const { return *search_; }
    QComboBox& orderChoice() const { return *orderBox_; }
    int shownRows() const;
    QString shownName(int shownRow) const;
    int rowOfShown(int shownRow) const;
    // Why the table shows nobody, when it shows nobody though the class has children.
    QString whyEmpty() const;
    // The help column kept in view beside the names, and whether every help line fits it whole.
    const QTableView* helpColumn() const { return help_; }
    bool helpFits() const;
    // The class's named groups: the table shows one (its name; empty for the whole class), a
    // group is made of the children of these rows (or given them), and the rows of the group
    // shown (every child of it, whatever the search hides).
    void showGroup(const QString& name);
    QString shownGroup() const { return shownGroup_; }
    QComboBox& groupChoice() const { return *groupBox_; }
    QStringList makeGroup(const std::vector<int>& rows, const QString& name);
    std::vector<int> groupRows() const;
    // A plan of the class dialog given to the children of these rows, after one confirmation
    // that names the exercises and the children; returns what the teacher should read.
    QStringList givePlan(const std::vector<Target>& targets, const std::vector<int>& rows);
    // The class's history: undo and redo of its changes in order (Ctrl+Z, Ctrl+Y), each returning
    // what the teacher should read, the actions for the Edit menu, the list newest first.
    QStringList undoChange();
    QStringList redoChange();
    QStringList historyLines() const;
    QAction& undoAction() const { return *undo_; }
    QAction& redoAction() const { return *redo_; }
    QAction& historyAction() const { return *history_; }
    // Names the next undo and redo again (and enables them) when the history file changed since:
    // another window's change, the window's own tabs, the tool. A stamp and a size are looked at,
    // the file read only when they moved (or when `force`).
    void followHistory(bool force = false);
    // The results the table shows: this week's (none), or a span of dates ("Le ultime 4
    // settimane", "Dal … al …"), read off the window's thread from this week's files and the
    // archive, and read again for a child whose files change while it is shown.
    void showSpan(std::optional<DateSpan> span);
    std::optional<DateSpan> shownSpan() const { return span_; }
    bool isReadingSpan() const { return spanJob_ != nullptr; }
    QComboBox& spanChoice() const { return *spanBox_; }
    // "Settimane": with a child selected, that child's weeks drawn; with none, the class's (or the
    // group's in view), read off the window's thread and then shown in a window of its own.
    void askWeeks();
    bool isReadingWeeks() const { return weeksJob_ != nullptr; }
    WeeksDialog* weeksDialog() const;
    // Ctrl+F: the focus in the search field (while the class is in view).
    void focusSearch();
    QPushButton& stopButton() const { return *stop_; }
    // The "Bambino" menu: rename, picture, move, remove, put back.
    ChildActions& childActions() const { return *childActions_; }
    // A cell's text and colour, row by row of report().children (column 0: who needs help).
    QString cellShown(int row, int column) const;
    QColor cellColourShown(int row, int column) const;
    QString cellTip(int row, int column) const;
    QString rowName(int row) const;
    int rows() const;
    int columns() const;
    // How many children were read again by polls since the class was opened (for the tests and
    // the benchmarks: a quiet class reads nothing).
    int childrenReread() const { return reread_; }

    // Looks for changes now, as the timer does (false when a reading is under way).
    bool pollNow();

    // The children with a next step waiting, marked beside their names: worked out after each
    // reading of the class, off the window's thread. What a row's child has waiting (empty: none).
    QStringList waitingOf(int row) const;
    // Waits (the event loop running) until the marks are worked out; false after `ms`.
    bool waitForMarks(int ms = 30000);
    bool markingNextSteps() const { return marks_ != nullptr; }
    // The children of these rows who have a next step waiting, or every child who has one when
    // none of these rows has (their folders); asks the window to show their proposals.
    QStringList waitingChildren(const std::vector<int>& rows) const;
    void askNextSteps();

    // Adds a child per name; returns what the teacher should read (who was added, who not).
    QStringList addChildren(const QStringList& names);
    // Gives the children of these rows the targets, each file whole or not at all; returns one
    // message per child whose folder could not be written, none when all went well.
    QStringList applyTargets(const std::vector<int>& rows, const std::vector<Target>& targets);
    // Starts a new week for the children of these rows (each one's results into its archive);
    // a child working right now is skipped and named. Returns what the teacher should read.
    QStringList startNewWeek(const std::vector<int>& rows, const QDate& today);
    // What giving these rows the targets would change, child by child, with removals called out.
    QString changesSummary(const std::vector<int>& rows, const std::vector<Target>& targets) const;
    // The rows the teacher selected.
    std::vector<int> selectedRows() const;

    // The targets of the window's "Obiettivi" tab, when a child is open there.
    std::function<std::optional<std::vector<Target>>()> tabTargets;
    // Whose targets those are, in words, for the list of sources.
    std::function<QString()> tabTargetsOwner;
    // Asks the teacher a yes/no question (the window's).
    std::function<bool(const QString&)> confirm;

    static constexpr int kPollMilliseconds = 15000;

signals:
    // A double click on a child: on one of the exercise columns, `exercise` is its catalogue index
    // (the window opens the child's results there), else -1.
    void childChosen(const QString& folder, int exercise);
    void messages(const QStringList& lines);
    // A reading of the whole class ended (read, stopped or failed) and the table shows it.
    void classRead();
    // The teacher asked for the class report as a PDF or on paper (the window makes it), with
    // the exercises on anyone's path or all 48.
    void classPdfAsked(bool allExercises);
    void classPrintAsked(bool allExercises);
    // Every child's parents' page at once (the window makes them).
    void parentsPagesAsked();
    // The proposals of these children (their folders), to see and accept (the window shows them).
    void nextStepsAsked(const QStringList& children);

private:
    void startJob(std::unique_ptr<ClassReading> job);
    void addActionRows(QVBoxLayout& layout);
    void addFindRow(QVBoxLayout& layout);
    void chooseOrder(ClassOrder order, Qt::SortOrder direction, std::size_t exercise);
    void applyOrder(ClassOrder order, Qt::SortOrder direction, std::size_t exercise);
    void showWhyEmpty();
    void listGroups();
    void askPlan();
    void addSpanChoice(QHBoxLayout& row);
    void askSpan(int choice);
    void readSpanRows(std::vector<std::size_t> rows);
    void spanRowsChanged(const std::vector<std::size_t>& rows);
    const ClassReport& shownReport() const;
    void setUpHistory();
    void refreshHistory();
    void showHistory();
    void askGroup();
    void setUpHelpColumn();
    void hideExerciseColumnsOfHelp();
    void fitColumns();
    void placeHelpColumn();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void finishJob();
    void markNextSteps();
    void finishMarks();
    void showSummary();
    void askAddChildren();
    void askApplyTargets();
    void askNewWeek();
    void watchFolders();
    void showRows();

    ClassReport report_;
    ClassTableModel* model_;
    ClassSortFilter* proxy_;
    QLineEdit* search_;
    QComboBox* orderBox_;
    QComboBox* groupBox_;
    QString shownGroup_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* history_ = nullptr;
    std::pair<FolderStamp, std::uintmax_t> historySeen_;
    QLabel* empty_;
    QTableView* table_;
    QTableView* help_ = nullptr;
    bool fitting_ = false;
    QCheckBox* all_;
    QCheckBox* onlyHelp_;
    QLabel* summary_;
    QProgressBar* progress_;
    QPushButton* stop_;
    ChildActions* childActions_;
    QFileSystemWatcher* watcher_;
    QStringList toWatch_;  // folders still to be watched, a few at a time
    QTimer* watchMore_;
    QTimer* settle_;
    QTimer* poll_;
    QTimer* tick_;
    // Lets events run (the readings' results come back through them) while `busy`, for `ms` at most.
    bool waitWhileBusy(const std::function<bool()>& busy, int ms);
    std::unique_ptr<ClassReading> job_;
    std::optional<DateSpan> span_;          // the span shown, none: this week
    ClassReport spanReport_;                // the class for it, row by row as report_
    bool spanShown_ = false;                // the table shows spanReport_
    std::unique_ptr<ClassReading> spanJob_;  // the span being read
    std::vector<std::pair<std::size_t, ChildReport>> spanRead_;  // what it read
    std::vector<std::size_t> spanAgain_;     // rows that changed while it read
    bool spanAgainAll_ = false;
    QComboBox* spanBox_ = nullptr;
    std::unique_ptr<ClassReading> weeksJob_;  // the class's weeks being read for a chart
    // The class's weeks shown (deleted as it closes). Guarded, not followed through `destroyed`:
    // a dialog still open when the view goes is deleted after the view's own part is gone.
    QPointer<QWidget> weeksDialog_;
    std::unique_ptr<ClassNextSteps> marks_;
    bool markAgain_ = false;
    int marksStarted_ = 0;
    PastRuns pastRuns_;  // each child's past weeks, read once per reading of the class
    std::map<std::filesystem::path, QStringList> waiting_;
    int jobs_ = 0;  // readings started
    bool pollAgain_ = false;
    int reread_ = 0;
};

}  // namespace contalino::teacher
