// The teacher's changes of targets as she made them, one child or a group of a class at once, and
// their undo. Before a change each child's settings files are kept as they were (a copy in
// "Impostazionikvr/precedenti"), tagged with the change; a change of children of a class is also
// written in the class's list of changes, so that "Annulla" undoes the teacher's last change as
// she made it, for every child it touched. An undo keeps what it replaces the same way: it is a
// change in its turn, and undoing it brings the targets back. Nothing is ever deleted but the
// oldest copies past a bounded history.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace contalino {
class ExclusiveStep;
}

namespace contalino::teacher {

// One change of targets: a name shared by every child it touched, when, and whether it was an undo.
struct TargetsChange {
    std::string id;
    QDateTime when;
    bool undo = false;
    std::vector<std::string> children;  // the children's folder names (for a change in a class)
};
TargetsChange newTargetsChange(bool undo = false);

// Every change of a child's targets (one child or many, the window or contalino-disco) first keeps
// the settings files as they were in a folder of their own, "Impostazionikvr/precedenti/
// AAAA-MM-GG_hhmmss.zzz", which no reader of the disk looks into, with the change it came before.
inline constexpr const char* kPreviousTargets = "precedenti";
inline constexpr std::size_t kPreviousKept = 50;
// Keeps the targets of a child's folder (or disk) as they are now: the copy is written under a
// name no undo takes and renamed into place once whole; the newest kPreviousKept copies are kept.
// Throws FileError.
void keepPreviousTargets(const std::filesystem::path& childFolder, const TargetsChange& change = newTargetsChange());

// One change of a child's targets at a time among every PC and tool, from the copy kept to the
// last file written (or a whole undo): the lock of the child's "precedenti" folder. `refusal`
// says so when another change went on too long.
class TargetsStep {
public:
    explicit TargetsStep(const std::filesystem::path& childFolder);
    ~TargetsStep();
    QString refusal;

private:
    std::unique_ptr<ExclusiveStep> step_;
};

// The child's last change: the change its newest copy was kept for (none when there is no copy).
std::optional<TargetsChange> lastChangeOf(const std::filesystem::path& childFolder);

// A class's list of changes (".contalino-modifiche" in the class folder), oldest first; the
// newest kPreviousKept are kept. A change is added as one step of the class's.
std::vector<TargetsChange> classChanges(const std::filesystem::path& classFolder);
// Adds a change to the class's list; false (and `why`) when it could not be written.
bool recordClassChange(const std::filesystem::path& classFolder, const TargetsChange& change, QString* why = nullptr);
// Lists a change of one child in the child's class, when the child is in one; says why not when
// the list could not be written (empty otherwise).
QString listInClass(const std::filesystem::path& childFolder, const TargetsChange& change);
// The class a child's folder belongs to, when it is in one (the child has the class's picture).
std::optional<std::filesystem::path> classOf(const std::filesystem::path& childFolder);

// What "Annulla" would undo for a folder: for a class (or a child of a class whose class lists
// changes), the class's last change, for every child it touched; for a disk or a child alone,
// its own last change.
struct Undoable {
    TargetsChange change;
    std::optional<std::filesystem::path> classFolder;  // the change was a class's
    std::vector<std::filesystem::path> children;       // the folders it touched
    QStringList names;                                 // their children's names
    // "gli obiettivi dati il 17/12 alle 10:41 a 4 bambini: Anna, Bruno, Carla, Dario"
    QString description() const;
};
std::optional<Undoable> lastUndoable(const std::filesystem::path& folder, bool preferClass = true);

// Undoes it: each child's targets as before that change (a child whose targets changed again
// since is left as it is and named), what the undo replaces kept as a change of its own. Returns
// what the teacher should read; `ok` is false when nothing could be undone.
struct UndoOutcome {
    bool ok = false;
    QStringList lines;
};
UndoOutcome undoTargets(const Undoable& what);

// One child's last change undone (the tool on one child, or a disk): as undoTargets for that child.
bool undoLastTargets(const std::filesystem::path& childFolder, QString* why);

}  // namespace contalino::teacher
