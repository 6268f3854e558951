// The targets a teacher sets for each exercise of the path, as the window edits them, and
// their saving: only the exercises the teacher changed are written, each file whole or not at
// all, and a file someone else changed meanwhile is not overwritten unasked.
#pragma once

#include "teacher/child/diskreport.h"
#include "teacher/child/targetchanges.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace contalino::teacher {

struct Target {
    bool onPath = false;
    int required = 10;
    int pass = 80;
    bool timed = false;
    int seconds = 120;
    bool operator==(const Target&) const = default;
};

// The targets a disk holds, one per exercise in catalogue order; an exercise off the path, or
// whose settings could not be read, gets the usual targets. Values out of range are brought
// into range (the report names them).
std::vector<Target> targetsOf(const DiskReport& report);
disk::Settings settingsOf(const Target& t);

// The exercises whose target the teacher changed (`wanted` against what `read` found) and whose
// settings file someone else has changed on the disk since `read` (another window, the terminal
// tool): saving over them would undo that change unseen.
std::vector<std::size_t> changedSinceRead(const Drive& drive, const DiskReport& read, const std::vector<Target>& wanted);

// Saves what the teacher changed, and nothing else: each exercise whose target differs from what
// `read` found gets its settings file written (whole or not at all) or, taken off the path,
// removed. A file changed on the disk since `read` is left alone unless `overwriteChanged`.
// Returns one Italian message for each file that was not changed (its old content stays), none
// when all went well.
// The targets as they were are kept first, tagged with `change` (a group's change names every
// child it touches; the caller lists it in the class); without one, the save is a change of its
// own, listed in the child's class when the child is in one. `kept` tells whether anything was
// changed (and so kept).
QStringList saveTargets(const Drive& drive, const DiskReport& read, const std::vector<Target>& wanted, bool overwriteChanged,
                        const TargetsChange* change = nullptr, bool* kept = nullptr);

// What a set of targets would change for a child: exercises taken off the path, put on it, changed.
struct TargetChanges {
    int removed = 0, added = 0, changed = 0;
    bool any() const { return removed + added + changed > 0; }
};
TargetChanges changesBetween(const std::vector<Target>& now, const std::vector<Target>& wanted);
// "4 esercizi tolti, 2 cambiati", "nessun cambiamento".
QString describeChanges(const TargetChanges& c);

}  // namespace contalino::teacher
