// What a student disk holds, read once for the teacher: the child, the targets of every exercise
// and its records, and each bar as the child's progress page draws it. Reading never writes to
// the disk; whatever a disk holds badly becomes an Italian message for the teacher.
#pragma once

#include "core/catalogue.h"
#include "path/bars.h"
#include "path/studentdisk.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace contalino::teacher {

struct ExerciseReport {
    const Exercise* exercise = nullptr;
    QString key;                  // "23.kvr": the suffix of its settings and result files
    bool onPath = false;          // its settings file is there
    bool settingsRead = false;    // ... and could be read whole
    disk::Settings settings;
    // The settings file's bytes as they were read, nothing when there was no such file: a save
    // tells by them whether someone else changed the file since.
    std::optional<std::string> settingsBytes;
    std::vector<disk::Result> records;  // the last kRecentRuns runs, oldest first
    std::size_t runCount = 0;           // every run the result file holds
    bool standingKnown = false;   // the bar could be worked out
    Standing standing;
    QStringList problems;         // Italian, one sentence each
    int settingsProblems = 0;     // how many of them the settings file gave (they come first)
};

struct DiskReport {
    QString folder;               // where the disk was read, for the window's title
    bool reachable = false;       // the folder is there
    bool studentFile = false;     // Impostazionikvr/alunno.kvr is there
    bool signatureOk = false;     // ... and the program would accept it
    QString studentName;          // plain text, never markup
    QStringList studentProblems;
    std::vector<ExerciseReport> exercises;  // all 48, in catalogue order

    // Every problem, the student file's first, each exercise's named by its title.
    QStringList allProblems() const;
};

// How many of an exercise's last runs a reading keeps: a file may hold millions.
inline constexpr std::size_t kRecentRuns = 50;

// `results`, when given, is where the result files are read instead of the disk's root: a past
// week's archive, read with the targets the disk has now. `keepRuns` is how many of each
// exercise's last runs are kept (at least the last; a class keeps as many as a disk, for the
// next step its table marks).
// `student`, when the caller read the student file already (a class), spares reading it again.
DiskReport readDisk(const Drive& drive, const QString& folderShown, const Drive* results = nullptr, std::size_t keepRuns = kRecentRuns,
                    const disk::Student* student = nullptr);
// One exercise's result file read (the last `keepRuns` records, or why it cannot be read), and
// put into the exercise as read so far (its settings kept): the bar worked out again. A record
// added since a reading is taken in with these two alone.
struct ResultsRead {
    std::vector<disk::Result> records;
    std::size_t runCount = 0;
    QStringList problems;
};
ResultsRead readResults(const Drive& results, const QString& key, std::size_t keepRuns);
void takeResults(ExerciseReport& r, ResultsRead&& read);

// No disk open yet: the 48 exercises with nothing read.
DiskReport noDisk();

// A name as one line of a window or a page shows it: control characters as blanks, at most
// `maxChars` characters, a longer one cut with an ellipsis.
QString oneLine(const QString& text, int maxChars = 60);
// What the teacher is told of a student file whose name is junk bytes (the folder's name shown).
QString unreadableNameText();
// A sentence ended once: a full stop after `text`, unless it already ends with one (a name such
// as "Giulia R." closes the sentence itself).
QString endSentence(const QString& text);
// A phrase that agrees with its count: `one` for 1, `many` otherwise, "%1" replaced by the count
// ("Aggiunto %1 bambino" / "Aggiunti %1 bambini"), in the language of now (the two Italian
// phrases marked QT_TR_NOOP where they are written).
QString byCount(long long n, const char* one, const char* many);
// An exercise's title as a teacher reads it: the catalogue caption without access-key marks.
QString title(const Exercise& e);
// An exercise as the teacher reads it everywhere (window, printed reports, spreadsheets, the
// tool): its place and caption as the child's progress page numbers it, and its page:
// "0 Dalla voce al grafema - 1 (pag. 1)".
QString exerciseName(const Exercise& e);
// The texts of a table row, shared by the window, the reports and the command-line tool.
QString targetText(const ExerciseReport& r);      // "10 esatte in 60 s, soglia 80%"
QString resultText(const disk::Result& r);        // "12 esatte, 1 errore, 95 s"
int barPercent(const ExerciseReport& r);          // the green share of the bar, 0..100
QString runsText(std::size_t runs);                // "1 volta", "3 volte"
// How a bar is computed, in one line.
QString barRule();
// "fatto", "superato", "da superare", "da fare", "non nel percorso" or "da controllare".
QString verdict(const ExerciseReport& r);
// Passed as a teacher reads it: a pass mark reached by running the exercise at least once (a
// pass mark of 0% lets a child go on, yet a child who never tried has it still to do).
inline bool passedByTrying(const ExerciseReport& r) { return r.standingKnown && r.standing.passed && r.runCount > 0; }
// The bytes of an ordinary file (at most 64 KiB, as any settings file), nothing when it is
// missing, not an ordinary file or unreadable.
std::optional<std::string> smallFileBytes(const std::filesystem::path& file);
// A reader's failure, told to a teacher; `file` names the file as the disk shows it.
QString describeFailure(const std::exception& failure, const QString& file);

// The ranges a target may take: what the program can draw and time.
inline constexpr int kMinRequired = 1, kMaxRequired = 327;   // 100 x required fits 16 bits
inline constexpr int kMinPass = 0, kMaxPass = 100;
inline constexpr int kMinSeconds = 1, kMaxSeconds = 32767;

}  // namespace contalino::teacher
