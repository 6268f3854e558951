// The path that moves on by itself, for a child the teacher chose (off by default): when the
// child passes an exercise, the next one the model proposes goes on the child's path at the end
// of the run, as a change of targets like the teacher's (kept, listed in the class, undoable),
// never more than the teacher's limit of new exercises a week.
#pragma once

#include <QDate>
#include <QString>

#include <filesystem>
#include <optional>

namespace contalino {
class App;
struct GuidedRun;
}

namespace contalino::teacher {

// The child's file: "passo.txt" in the child's folder (or the disk's root), lines "da-solo=sì"
// and "nuovi-a-settimana=2"; no file, or anything else: off.
inline constexpr const char* kSelfMovingFile = "passo.txt";
// The exercises it added, one line each ("2027-01-04 08.kvr"): the week's limit counts them.
inline constexpr const char* kSelfMovingLog = "passo-aggiunti.txt";
inline constexpr int kMaxNewAWeek = 10;

struct SelfMoving {
    bool on = false;
    int newAWeek = 2;
    bool operator==(const SelfMoving&) const = default;
};
SelfMoving readSelfMoving(const std::filesystem::path& childFolder);
// Writes the file whole, one entry of the class's history when the child is in a class; an
// Italian message when it (or the history) could not be written, empty otherwise.
QString saveSelfMoving(const std::filesystem::path& childFolder, const SelfMoving& s, const QString& childName = {});
// "va avanti da solo, al massimo 2 esercizi nuovi a settimana" or "no".
QString describeSelfMoving(const SelfMoving& s);
// How many exercises it added in the week (Monday to Sunday) of `day`.
int addedInWeek(const std::filesystem::path& childFolder, const QDate& day);

// After a run's record: when the path moves by itself for this child, the run passed its
// exercise and the week's limit is not reached, puts the next proposed exercise on the path.
// Returns the exercise added (catalogue number), none otherwise.
std::optional<int> moveOn(const std::filesystem::path& childFolder, const QString& resultKey, const QDate& today);

// Makes the child's program move the path on at the end of each passed run and tell the child
// "Bravo! Ora c'è un esercizio nuovo".
void installSelfMovingPath();

}  // namespace contalino::teacher
