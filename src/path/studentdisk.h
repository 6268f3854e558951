// The files of a child's student disk: the student file and the settings files, prepared by the
// teacher, and the result files, to which the program appends one four-line record per
// completed run. Readers throw FileError or DriveNotReady; callers show their own message.
#pragma once

#include "platform/drive.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace contalino {
class TextFileReader;
}

namespace contalino::disk {

inline constexpr const char* kSignature = "Contalinokvr";
inline constexpr const char* kNoTimeLimit = "Tempo non attivato";

QString studentPath();                              // "a:\Impostazionikvr\alunno.kvr"
QString fileKey(int pageDigit, int index);          // "23.kvr"
QString settingsPath(const QString& key);           // "a:\Impostazionikvr\impostazioni23.kvr"
QString resultPath(const QString& key);             // "a:\eseguito23.kvr"

// The name as it is written (UTF-8, any letters, up to kMaxNameLength), kept beside the student
// file in the disk's root: the student file holds what its code page and length allow, which is
// what older programs and tools read and write.
inline constexpr const char* kNameFile = "nome.txt";

struct Student {
    QString signature;
    // The child's name as every screen, report and tool shows it: the name as written when the
    // disk keeps it and it still belongs to the student file's name, else the student file's
    // own; the folder's name when the student file's name cannot be read (bytes that are no
    // letters).
    QString name;
    QString fileName;             // the name as the student file holds it
    bool nameUnreadable = false;  // the student file's name is junk: `name` is the folder's
};
Student readStudent(const Drive& drive);

// The longest name as written, read out in the greeting and the report.
inline constexpr int kMaxNameLength = 100;
// The longest name the student file holds, as older programs read it.
inline constexpr int kMaxFileNameLength = 40;
// Why a name cannot be a child's (in Italian, for the teacher), or an empty string when it can:
// empty, longer than kMaxNameLength, with a double quote, a line break or another control.
QString nameProblem(const QString& name);
// A name as a message repeats it, refused or not: one line, cut with "…" past the longest name a
// disk takes (a pasted page of text is not said back whole).
QString quotedName(const QString& name);
// What the student file keeps of a name: its letters in the code page (others spelt in Latin
// letters), at most kMaxFileNameLength of them.
QString fileNameFor(const QString& name);
// Whether a name read from a disk can be shown: every character a printable one.
bool isReadableName(const QString& name);
// Writes the child's name: the name as written (kNameFile, only for a name the student file
// cannot hold whole), then the student file (signature and fileNameFor the name), each whole or
// not at all; the folder is made.
void writeStudent(const Drive& drive, const QString& name);

struct Settings {
    bool timeLimitActive = false;
    std::int16_t timeLimitSeconds = 0;  // meaningful only when timeLimitActive
    std::int16_t requiredCount = 0;
    std::int16_t passPercentage = 0;    // read only when asked for
};
// Reads fields 1 and 2, and field 3 when withPassPercentage.
Settings readSettings(const Drive& drive, const QString& key, bool withPassPercentage);
// The same fields from a settings file's bytes, read once.
Settings parseSettings(std::string bytes, bool withPassPercentage);
Settings readSettings(TextFileReader& in, bool withPassPercentage);
inline constexpr std::size_t kMaxSmallFileBytes = 64 * 1024;
// The three lines of a settings file as the disk holds them.
QStringList settingsLines(const Settings& s);
// Writes a settings file (time limit, required count, pass percentage), whole or not at all.
void writeSettings(const Drive& drive, const QString& key, const Settings& s);
// Takes an exercise off the path: its settings file goes (its results stay). Throws FileError
// when the file is there and cannot be removed.
void removeSettings(const Drive& drive, const QString& key);
// The time limit field: "Tempo non attivato" or a positive number of seconds (its leading number,
// rounded halves to even; a 16-bit overflow is an error).
void parseTimeLimit(const QString& field, Settings& s);

struct Result {
    std::int16_t correct = 0;
    std::int16_t errors = 0;
    std::int16_t seconds = 0;
    QString date;
};
// The largest result file read; a larger one is a FileError (TooLong).
inline constexpr std::uintmax_t kMaxResultFileBytes = 64u * 1024 * 1024;
// The last record of a result file; nothing when the file holds no record at all.
std::optional<Result> readLastResult(const Drive& drive, const QString& key);

// The number of records of a result file and its last `keep` records, oldest first: what a
// teacher reads of a file that may hold millions of runs.
struct RecentResults {
    std::size_t count = 0;
    std::vector<Result> last;
};
RecentResults readRecentResults(const Drive& drive, const QString& key, std::size_t keep);

// A hidden file in the disk's root renamed anew after each record, so that a watcher that looks
// only at folders (a teacher's window on a share that sends no notifications) sees the record.
// It names the last records' exercises, numbered ("17 23.kvr"), so that the watcher reads the
// result files that changed and no others; it keeps the last kChangesKept.
inline constexpr const char* kChangeMarker = ".contalino-risultati";
inline constexpr std::size_t kChangesKept = 50;
struct Change {
    unsigned long long number = 0;
    QString key;
};
// The records a marker's bytes name, oldest first; an older marker or a damaged one names none.
std::vector<Change> parseChanges(std::string_view bytes);

// " 10 " for 10, "-3 " for -3: the number form of the result records.
QString numberForm(std::int16_t n);
// Appends one record (CR LF line ends) in a single flushed write, then renews the change marker. A result file that cannot be
// read whole (a half record, a field that is no number) is left as it is: the record is not
// appended and the reader's FileError is thrown.
void appendResult(const Drive& drive, const QString& key, const Result& r);

}  // namespace contalino::disk
