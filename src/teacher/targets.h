// The targets a teacher sets for each exercise of the path, as the window edits them, and
// their saving: only the exercises the teacher changed are written, each file whole or not at
// all, and a file someone else changed meanwhile is not overwritten unasked.
#pragma once

#include "teacher/diskreport.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace contalino {
class ExclusiveStep;
}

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
QStringList saveTargets(const Drive& drive, const DiskReport& read, const std::vector<Target>& wanted, bool overwriteChanged);

// Every change of a child's targets (one child or many, the window or contalino-disco) first keeps
// the settings files as they were in a folder of their own, "Impostazionikvr/precedenti/
// AAAA-MM-GG_hhmmss.zzz", which no reader of the disk looks into; "Annulla l'ultima modifica degli
// obiettivi" puts the newest back.
inline constexpr const char* kPreviousTargets = "precedenti";
// Keeps the targets of a child's folder (or disk) as they are now: the copy is written under a
// name no undo takes and renamed into place once whole; the newest kPreviousKept copies are kept.
// Throws FileError.
void keepPreviousTargets(const std::filesystem::path& childFolder);
inline constexpr std::size_t kPreviousKept = 50;
// One change of a child's targets at a time among every PC and tool, from the copy kept to the
// last file written (or a whole undo): the lock of the child's "precedenti" folder. `refusal`
// says so when another change went on too long; saveTargets and undoLastTargets take it themselves.
class TargetsStep {
public:
    explicit TargetsStep(const std::filesystem::path& childFolder);
    ~TargetsStep();
    QString refusal;

private:
    std::unique_ptr<ExclusiveStep> step_;
};
// Puts back the targets as they were before the last change (and forgets that copy); says why not
// when there is nothing to put back or it could not be written.
bool undoLastTargets(const std::filesystem::path& childFolder, QString* why);

// What a set of targets would change for a child: exercises taken off the path, put on it, changed.
struct TargetChanges {
    int removed = 0, added = 0, changed = 0;
    bool any() const { return removed + added + changed > 0; }
};
TargetChanges changesBetween(const std::vector<Target>& now, const std::vector<Target>& wanted);
// "4 esercizi tolti, 2 cambiati", "nessun cambiamento".
QString describeChanges(const TargetChanges& c);

}  // namespace contalino::teacher
