// A whole class read for the teacher: every child's disk through the same reader as a single
// disk, and the class table made of it (one row per child, one column per exercise), with the
// children who need help. Reading a class never writes to it.
#pragma once

#include "path/childfolderprint.h"
#include "path/classfolder.h"
#include "path/classgroups.h"
#include "platform/filestamp.h"
#include "teacher/child/diskreport.h"

#include <QColor>

#include <filesystem>
#include <functional>
#include <vector>

namespace contalino::teacher {

// How an exercise stands for a child, in ranks a teacher reads at a glance: never tried, tried and
// still far from passing, nearly there (the bar at kNearlyPercent or more), stuck (not passed after
// kStuckAfterRuns runs: to help), passed or done; off the path; a file that cannot be read.
enum class Cell { OffPath, NotTried, Far, Nearly, Stuck, Passed, Done, Problem };
Cell cellOf(const ExerciseReport& r);
inline constexpr int kNearlyPercent = 50;
// White never tried, orange far, yellow nearly, red to help, green passed or done; grey off the
// path; lilac for a file that cannot be read.
QColor cellColour(Cell c);
// The ranks with their colours and words, for the legend of the table and of the printed report.
struct CellMeaning {
    Cell cell;
    QString colour;  // the colour's name, for a page printed in black and white too
    QString words;
};
std::vector<CellMeaning> cellMeanings();

// What a poll compares to tell that a child's files may have changed, without opening any: the
// modification times of the child's folder and of its settings folder (FolderStamp, stampOf).
// Every change the table shows moves one of them: the settings and the student file are renamed
// into place, a record is followed by the change marker renamed into the child's folder, a week's
// results are moved out. The lock's refresh rewrites the lock in place and moves neither. The
// entries of a child's folder the table depends on are its content print (path/).
using classroom::contentPrint;

struct ChildReport {
    classroom::Child child;
    DiskReport disk;
    FolderStamp folderStamp, settingsStamp;  // taken before the child was read
    std::filesystem::path settingsFolder;    // the child's settings folder as its listing named it
    std::string contentPrint;                // the child's folder's entries the table depends on
    unsigned long long lastChange = 0;       // the change marker's last record number, when read
    // The exercises still not passed after 3 runs or more: where the child is stuck.
    std::vector<std::size_t> stuck;
    // A folder this account may not read is the school's technician's to mend, not a child to help.
    bool needsHelp() const { return !stuck.empty() || (!child.problem.isEmpty() && !child.refused) || child.nameUnreadable; }
    // The exercises where the child is stuck, with their runs and bar: "Dalla voce al grafema - 1:
    // 3 volte, 0%"; or the folder's problem.
    QStringList helpNeeded() const;
};

struct ClassReport {
    std::filesystem::path folder;
    QString problem;          // why the class folder cannot be read (Italian), when it cannot
    bool onFat = false;
    FolderStamp folderStamp;  // the class folder's own: children added or removed
    std::vector<ChildReport> children;  // in "Chi sei?" order; broken folders last
    // The class's folders that hold nothing of a child's, as they were read: one that gets a
    // child's disk copied in becomes a child at the next poll.
    std::vector<std::pair<std::filesystem::path, FolderStamp>> others;
    std::vector<classroom::Group> groups;  // the class's named groups
    // The exercises (catalogue order) the table shows: those on anyone's path, or all 48.
    std::vector<std::size_t> columns(bool all) const;
};

inline constexpr std::size_t kStuckAfterRuns = 3;
// Where the child is stuck, worked out again from the child's disk as read.
void findStuck(ChildReport& c);

// How many children are read at once.
inline constexpr std::size_t kReaders = 16;
// Reads every child of a class, each folder listed once and each file read once, several
// children at a time;
// `progress(done, total)` is told after each child and may return false to stop (the children
// read so far are kept).
ClassReport readClassReport(const std::filesystem::path& folder, const std::function<bool(int, int)>& progress = {});
// Reads one child of a class (a folder of the class listing).
// `listing`, when the caller listed the child's folder just now, spares listing it again.
ChildReport readChildReport(const std::filesystem::path& childFolder, bool onFat, const FolderListing* listing = nullptr);

// What a poll needs of a child as read: where to look and what was seen there.
struct ChildWatch {
    std::filesystem::path folder, settingsFolder;
    FolderStamp folderStamp, settingsStamp;
    std::string contentPrint;
    unsigned long long lastChange = 0;
};
ChildWatch watchOf(const ChildReport& c);

// New records of a child: the result files the change marker names, read again, with what the
// poll saw of the child's folder.
struct NewRecords {
    FolderStamp folderStamp;
    std::string contentPrint;
    unsigned long long lastChange = 0;
    std::vector<std::pair<std::size_t, ResultsRead>> exercises;  // catalogue index, results
};
// What a poll of a class found: that the class itself changed (children added or removed: it
// is read again whole), the rows whose child changed (read again here), the rows with new
// records only (their result files read again), and the rows whose folder moved for nothing the
// table shows (a lock taken or given back: new stamps only).
struct ClassPoll {
    bool classChanged = false;
    std::vector<std::pair<std::size_t, ChildReport>> reread;
    std::vector<std::pair<std::size_t, NewRecords>> records;
    std::vector<std::pair<std::size_t, FolderStamp>> quiet;
};
// Looks at a class as it was read: two look-ups per child, no file opened. A child whose
// settings folder moved is read again; one whose own folder moved is listed: when only records
// were added, the change marker and the result files it names are read, when other entries the
// table depends on changed, the child is read again. Safe off the window's thread.
// A folder of `others` that changed makes the whole class changed.
ClassPoll pollClass(const std::filesystem::path& classFolder, const FolderStamp& classStamp, bool onFat,
                    const std::vector<ChildWatch>& children,
                    const std::vector<std::pair<std::filesystem::path, FolderStamp>>& others = {});
// Puts a poll's findings into the report; returns the rows that changed.
std::vector<std::size_t> applyPoll(ClassReport& report, ClassPoll&& poll);
// Both at once, for a caller that waits (the whole class is read again when it changed).
std::vector<std::size_t> pollAndApply(ClassReport& report);
// The rows in "Chi sei?" order.
void sortChildren(ClassReport& report);

// One cell's words: "fatto", "superato 80%", "da superare 40%" (tried), "da fare" (never tried),
// "—" off the path, "!" for a problem.
QString cellText(const ExerciseReport& r);
// The class table as plain text, one line per child (for contalino-disco).
QStringList classTableLines(const ClassReport& report, bool all);

}  // namespace contalino::teacher
