// The teacher's window (contalino-insegnante): opens a child's student disk, edits the targets
// of the path, shows the results with the bars the child sees, and prints or saves the report.
#pragma once

#include "teacher/class/classview.h"
#include "teacher/class/classreport.h"
#include "teacher/child/diskreport.h"
#include "teacher/child/targetsmodel.h"
#include "teacher/window/workingbanner.h"

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QTabWidget;
class QTableView;
class QTimer;
class QTreeWidget;

namespace contalino::teacher {

class HelpWindow;
class ResultsTab;
class TargetsTab;

class TeacherWindow : public QMainWindow {
    Q_OBJECT
public:
    using VolumeLister = std::function<std::vector<std::filesystem::path>()>;
    explicit TeacherWindow(VolumeLister volumes = removableVolumes, QWidget* parent = nullptr);

    // Reads the disk in a folder and shows it; asks first when targets are still unsaved. A class
    // folder opens as a class.
    bool openFolder(const QString& folder);
    // Shows a class in the "Classe" tab.
    void openClass(const QString& folder);
    // "Apri classe…" with a folder chosen: a class (or a class with no children yet) opens, a
    // child's folder opens as the child, a school's folder offers its classes; any other folder is
    // refused with the reason and not remembered. False when nothing opened.
    bool openChosenClass(const QString& folder);
    // A class with no children yet: nothing in it but hidden files and the children taken out.
    static bool isEmptyClass(const std::filesystem::path& folder);
    // Reads the open disk again.
    void reload();
    // Saves the targets on the open disk; false when some file could not be written.
    bool saveTargets();
    // Archives the open disk's results and starts the week anew (asks first).
    void startNewWeek();
    // The results for a spreadsheet (the class's when its tab is on show, else the open disk's).
    bool exportSpreadsheet(const QString& file);
    // The report of the open disk as a PDF file.
    bool exportPdf(const QString& file);
    // "Annulla l'ultima modifica degli obiettivi": the teacher's last change of targets undone as she
    // made it (the open class's last, one child or a group; else the open child's), after asking.
    bool undoTargets();
    // Whether the open folder is a child of a class (a "cartella"), not a child's own disk.
    bool inClass() const;
    // "Nuova classe…": a class folder named `name` made in the school's folder and opened, ready
    // for its children; false (and the reason on show) when it cannot be made.
    bool newClass(const QString& school, const QString& name);
    // Asks the teacher to pick one of several (a class of a school's folder); empty when none.
    std::function<QString(const QString& question, const QStringList& choices)> chooseOne;
    // Where the file dialogs open: the school's folder (the parent of the class), else home.
    QString schoolFolder() const;
    // The class the window opened last (kept for the next start), when it is still a class.
    static std::optional<std::filesystem::path> lastClass();
    // Reads the open disk again when its folder times moved (a child's run, another window's
    // save) and shows it: the "Obiettivi" tab too unless the teacher has unsaved edits there.
    void refreshIfChanged();
    static constexpr int kDiskPollMilliseconds = 5000;
    // The "Risultati" tab's row of an exercise (catalogue index) made current.
    void showResultsOf(std::size_t exercise);
    // The open disk read again now (what was read before when it cannot be reached).
    DiskReport freshReport() const;
    // Looks for student disks among the removable volumes; opens the first when none is open.
    void refreshVolumes();

    // The guide (F1), at the part about the tab on show.
    void help();
    HelpWindow* helpWindow() const { return help_; }

    // Asks the teacher a yes/no question; a message box unless replaced (tests).
    std::function<bool(const QString&)> confirm;
    // Asks what to do with targets changed and not saved: save them, let them go, or stay.
    enum class Unsaved { Save, Discard, Stay };
    std::function<Unsaved(const QString&)> askUnsaved;

    QString folder() const { return folder_; }
    const DiskReport& report() const { return report_; }
    TargetsModel& targets() const { return *targets_; }
    QTableView& targetsTable() const;
    QTreeWidget& results() const;
    QLabel& student() const { return *student_; }
    QLabel& messages() const { return *messages_; }
    QComboBox& disks() const { return *disks_; }
    QComboBox& weeks() const;
    ClassView& classView() const { return *class_; }
    QTabWidget& tabs() const { return *tabs_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // The proposals' window for the open class (or child): of these children, or of all.
    void openNextSteps(const std::vector<std::filesystem::path>& only);
    void display(DiskReport report, bool replaceMessages = true);
    void fillWeeks();
    void showWeek();
    void setMessages(const QStringList& lines);
    void updateActions();
    void showHeading();
    QString className() const;
    bool leaveUnsavedTargets();
    void chooseFolder();
    void chooseClass();
    void askNewClass();
    void newDisk();
    void askPdf();
    void askSpreadsheet();
    void print();

    VolumeLister volumes_;
    QString folder_;
    DiskReport report_;
    DiskReport shown_;        // what the results tab shows: this week, or a past one
    QString resultsFolder_;   // where the shown results lie
    TargetsModel* targets_;
    QComboBox* disks_;
    QLabel* student_;
    QLabel* messages_;
    QTabWidget* tabs_;
    TargetsTab* targetsTab_;
    HelpWindow* help_ = nullptr;
    ResultsTab* resultsTab_;
    ClassView* class_;
    static constexpr int kVolumesEveryMs = 3000, kVolumesWithClassMs = 30000;
    int idleVolumeChecks_ = 0;
    QTimer* watch_;
    std::vector<QAction*> diskActions_;
    QAction* undoTargets_ = nullptr;
    QAction* spreadsheet_ = nullptr;  // enabled with a disk or a class open
    QTimer* diskPoll_ = nullptr;
    std::pair<FolderStamp, FolderStamp> seenStamps_;
    bool diskGone_ = false;
    QStringList shownLines_;   // the banner's lines
    WorkingBanner working_;    // the children the banner names as working now  // the open disk could not be reached at the last look
    std::pair<FolderStamp, FolderStamp> openDiskStamps() const;
};

}  // namespace contalino::teacher
