// A whole class read for the teacher: every child's disk through the same reader as a single
// disk, and the class table made of it (one row per child, one column per exercise), with the
// children who need help. Reading a class never writes to it.
#pragma once

#include "path/classfolder.h"
#include "teacher/diskreport.h"

#include <QColor>

#include <filesystem>
#include <functional>
#include <vector>

namespace contalino::teacher {

// How an exercise stands for a child, as the progress page colours its button.
enum class Cell { OffPath, ToDo, Passed, Done, Problem };
Cell cellOf(const ExerciseReport& r);
// The progress page's colours: grey off the path, light green still to pass, green passed or done;
// pink for a problem (also the colour of a child to help).
QColor cellColour(Cell c);

struct ChildReport {
    classroom::Child child;
    DiskReport disk;
    // The exercises still not passed after 3 runs or more: where the child is stuck.
    std::vector<std::size_t> stuck;
    bool needsHelp() const { return !stuck.empty() || !child.problem.isEmpty(); }
};

struct ClassReport {
    std::filesystem::path folder;
    std::vector<ChildReport> children;  // in "Chi sei?" order; broken folders last
    // The exercises (catalogue order) the table shows: those on anyone's path, or all 48.
    std::vector<std::size_t> columns(bool all) const;
};

inline constexpr std::size_t kStuckAfterRuns = 3;

// Reads every child of a class; `progress(done, total)` is told after each child and may
// return false to stop (the children read so far are kept).
ClassReport readClassReport(const std::filesystem::path& folder, const std::function<bool(int, int)>& progress = {});

// One cell's words: "fatto", "superato 80%", "da fare 40%", "—" off the path, "!" for a problem.
QString cellText(const ExerciseReport& r);
// The class table as plain text, one line per child (for contalino-disco).
QStringList classTableLines(const ClassReport& report, bool all);

}  // namespace contalino::teacher
