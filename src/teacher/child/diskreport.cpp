#include "teacher/child/diskreport.h"
#include "platform/texts.h"

#include "platform/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>

namespace contalino::teacher {

QString endSentence(const QString& text) {
    return text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026)) || text.endsWith(QLatin1Char('!')) || text.endsWith(QLatin1Char('?'))
               ? text
               : text + QLatin1Char('.');
}

QString oneLine(const QString& text, int maxChars) {
    QString line = text.left(maxChars + 1);
    for (QChar& c : line)
        if (!c.isPrint()) c = QLatin1Char(' ');
    line = line.simplified();
    if (line.size() > maxChars || text.size() > maxChars + 1) line = line.left(maxChars - 1).trimmed() + QChar(0x2026);
    return line;
}

QString byCount(long long n, const char* one, const char* many) {
    // The singular may spell its number out ("1 bambino") or leave it to %1.
    const QString text = tr(n == 1 ? one : many);
    return text.contains(QLatin1String("%1")) ? text.arg(n) : text;
}

QString title(const Exercise& e) { return catalogue::caption(e).remove(QLatin1Char('&')).simplified(); }

QString exerciseName(const Exercise& e) { return tr("%1 (pag. %2)").arg(title(e)).arg(e.page); }

QString targetText(const ExerciseReport& r) {
    if (!r.onPath) return {};
    if (!r.settingsRead) return QStringLiteral("?");
    const disk::Settings& s = r.settings;
    QString t = (s.requiredCount == 1 ? tr("%1 esatta") : tr("%1 esatte")).arg(s.requiredCount);
    t += s.timeLimitActive ? tr(" in %1 s").arg(s.timeLimitSeconds) : tr(", senza tempo");
    return t + tr(", soglia %1%").arg(s.passPercentage);
}

QString resultText(const disk::Result& r) {
    return (r.correct == 1 ? tr("%1 esatta") : tr("%1 esatte")).arg(r.correct) + QStringLiteral(", ") +
           (r.errors == 1 ? tr("%1 errore") : tr("%1 errori")).arg(r.errors) + QStringLiteral(", %1 s").arg(r.seconds);
}

QString runsText(std::size_t runs) { return runs == 1 ? tr("1 volta") : tr("%1 volte").arg(runs); }

int barPercent(const ExerciseReport& r) {
    if (!r.standingKnown || r.standing.full <= 0) return 0;
    return std::clamp(int(std::lround(r.standing.green * 100 / r.standing.full)), 0, 100);
}

QString barRule() {
    return tr("Come si calcola la barra: ogni errore cancella una risposta esatta; oltre il tempo massimo le risposte "
              "esatte contano in proporzione al tempo, e la barra si accorcia.");
}

QString describeFailure(const std::exception& failure, const QString& file) {
    if (dynamic_cast<const DriveNotReady*>(&failure)) return tr("Il dischetto non è più raggiungibile.");
    const auto* fe = dynamic_cast<const FileError*>(&failure);
    if (!fe) return tr("Il file %1 non si può leggere.").arg(file);
    switch (fe->kind()) {
    case FileError::Kind::CannotOpen:
        if (fe->code() != 0) return tr("Il file %1 non si può aprire (%2).").arg(file, systemReason(fe->code()));
        return tr("Il file %1 non si può aprire.").arg(file);
    case FileError::Kind::PastEnd: return tr("Il file %1 finisce a metà: manca una parte.").arg(file);
    case FileError::Kind::NotANumber: return tr("Nel file %1 c'è un valore che non è un numero valido.").arg(file);
    case FileError::Kind::Overflow: return tr("Nel file %1 c'è un numero troppo grande.").arg(file);
    case FileError::Kind::BadQuote: return tr("Nel file %1 mancano delle virgolette di chiusura.").arg(file);
    case FileError::Kind::TooLong: return tr("Il file %1 è troppo lungo per essere un file di Contalino.").arg(file);
    case FileError::Kind::WriteFailed: break;
    }
    return tr("Il file %1 non si può leggere.").arg(file);
}

namespace {
QString asSentence(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return endSentence(text);
}
}  // namespace

QString unreadableNameText() {
    return tr("il nome nel file dell'alunno non si può leggere (non è fatto di lettere): qui c'è il nome della cartella; "
              "scrivi di nuovo il nome del bambino");
}

std::optional<std::string> smallFileBytes(const std::filesystem::path& file) { return readSmallFile(file, disk::kMaxSmallFileBytes); }

QString verdict(const ExerciseReport& r) {
    if (!r.onPath) return tr("non nel percorso");
    if (!r.standingKnown) return tr("da controllare");
    if (r.standing.done) return tr("fatto");
    if (passedByTrying(r)) return tr("superato");
    // Never tried is told apart from tried and not passed, as the class table does.
    return r.runCount == 0 ? tr("da fare") : tr("da superare");
}

QStringList DiskReport::allProblems() const {
    QStringList all = studentProblems;
    for (const ExerciseReport& e : exercises)
        for (const QString& p : e.problems) all << tr("%1 (pagina %2): %3").arg(title(*e.exercise)).arg(e.exercise->page).arg(p);
    return all;
}

namespace {

const QString kStudentFile = QStringLiteral("Impostazionikvr/alunno.kvr");

QString refusedReading(const Drive& drive) {
    const std::optional<std::filesystem::path> folder = drive.folder();
    const QString refused = folder ? readingRefused(*folder) : QString();
    return refused.isEmpty() ? refused : refused + QLatin1Char('.');
}

void readStudent(const Drive& drive, DiskReport& report) {
    try {
        report.studentFile = drive.fileExists(disk::studentPath());
        if (!report.studentFile) {
            report.studentProblems << tr("Manca il file dell'alunno (%1): questo non è ancora un dischetto di Contalino. "
                                                     "Preparalo con «Nuovo dischetto».")
                                          .arg(kStudentFile);
            return;
        }
        const disk::Student s = disk::readStudent(drive);
        report.studentName = s.name;
        report.signatureOk = s.signature == QLatin1String(disk::kSignature);
        if (s.nameUnreadable) report.studentProblems << asSentence(unreadableNameText());
        if (!report.signatureOk)
            report.studentProblems << tr("Il file dell'alunno non porta la firma di Contalino: il programma non accetterà "
                                                     "questo dischetto. Preparalo di nuovo con «Nuovo dischetto».");
        else if (!disk::nameProblem(s.name).isEmpty())
            report.studentProblems << tr("Il nome dell'alunno non va bene: %1.").arg(disk::nameProblem(s.name));
    } catch (const std::exception& e) {
        report.studentProblems << describeFailure(e, kStudentFile);
    }
}

// Why a link where a file goes cannot be followed (ENOENT: it leads nowhere, ELOOP: round in a
// loop), 0 for anything else. From the listing when the drive keeps one; otherwise looked up, which
// only a file already found odd is.
int brokenLink(const Drive& drive, const QString& folder, const QString& name, bool lookUp) {
    if (const FolderListing* l = drive.listingOf(folder)) {
        const FolderEntry* e = l->find(name.toStdString());
        return e ? e->linkError : 0;
    }
    if (!lookUp) return 0;
    const std::filesystem::path file = drive.resolve(folder + QLatin1Char('\\') + name);
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return 0;
    const auto followed = std::filesystem::status(file, ec);
    return ec ? ec.value() : std::filesystem::exists(followed) ? 0 : ENOENT;
}

QString brokenLinkText(const QString& file, int error) {
    return error == ELOOP ? tr("Il file %1 è un collegamento che rimanda a sé stesso.").arg(file)
                          : tr("Il file %1 è un collegamento che non porta a niente.").arg(file);
}

void readExercise(const Drive& drive, const Drive& results, ExerciseReport& r, std::size_t keepRuns) {
    const QString settingsFile = QStringLiteral("Impostazionikvr/impostazioni") + r.key;
    // Each file is read once: the settings' bytes are both what a save compares and what is parsed.
    try {
        r.onPath = drive.fileExists(disk::settingsPath(r.key));
    } catch (const std::exception& e) {
        r.problems << describeFailure(e, settingsFile);
        r.settingsProblems = int(r.problems.size());
        return;
    }
    if (!r.onPath) {
        // The teacher's targets behind a link to a stick pulled out: said, not taken for "not on the path".
        if (const int broken = brokenLink(drive, QStringLiteral("a:\\Impostazionikvr"), QStringLiteral("impostazioni") + r.key, false))
            r.problems << brokenLinkText(settingsFile, broken);
    } else {
        try {
            r.settingsBytes = smallFileBytes(drive.resolve(disk::settingsPath(r.key)));
            // Gone since the listing, too large or unreadable: the reader says which.
            r.settings = r.settingsBytes ? disk::parseSettings(*r.settingsBytes, true) : disk::readSettings(drive, r.key, true);
            r.settingsRead = true;
        } catch (const std::exception& e) {
            r.problems << describeFailure(e, settingsFile);
        }
    }
    if (r.settingsRead) {
        const disk::Settings& s = r.settings;
        if (s.requiredCount < kMinRequired || s.requiredCount > kMaxRequired)
            r.problems << tr("le risposte esatte richieste (%1) vanno da %2 a %3.").arg(s.requiredCount).arg(kMinRequired).arg(kMaxRequired);
        if (s.passPercentage < kMinPass || s.passPercentage > kMaxPass)
            r.problems << tr("la percentuale per superarlo (%1) va da %2 a %3.").arg(s.passPercentage).arg(kMinPass).arg(kMaxPass);
    }
    r.settingsProblems = int(r.problems.size());
    takeResults(r, readResults(results, r.key, keepRuns));
}

}  // namespace

ResultsRead readResults(const Drive& results, const QString& key, std::size_t keepRuns) {
    ResultsRead read;
    const QString resultFile = QStringLiteral("eseguito") + key;
    try {
        // Records are shown even for an exercise taken off the path since.
        bool there = false;
        const FolderEntry::Kind kind = results.kindOf(disk::resultPath(key), there);
        if (results.fileExists(disk::resultPath(key))) {
            disk::RecentResults recent = disk::readRecentResults(results, key, std::max<std::size_t>(keepRuns, 1));
            read.records = std::move(recent.last);
            read.runCount = recent.count;
        } else if (const int broken = there && kind != FolderEntry::Kind::File ? brokenLink(results, QStringLiteral("a:"), resultFile, true) : 0) {
            read.problems << brokenLinkText(resultFile, broken) + QLatin1Char(' ') + tr("I risultati non si possono scrivere.");
        } else if (there && kind != FolderEntry::Kind::File) {
            // A folder, a pipe or a hidden file where the results go: the program cannot write them.
            read.problems << tr("Al posto del file %1 c'è una cartella o un file speciale: i risultati non si possono "
                                            "scrivere.")
                                 .arg(resultFile);
        }
    } catch (const std::exception& e) {
        read.problems << describeFailure(e, resultFile);
    }
    return read;
}

void takeResults(ExerciseReport& r, ResultsRead&& read) {
    r.problems = r.problems.mid(0, r.settingsProblems);
    r.records = std::move(read.records);
    r.runCount = read.runCount;
    r.standingKnown = false;
    r.standing = {};
    if (!read.problems.isEmpty()) {
        r.problems << read.problems;
        return;
    }
    if (!r.settingsRead) return;
    try {
        const disk::Settings& s = r.settings;
        const bool has = !r.records.empty();
        const disk::Result last = has ? r.records.back() : disk::Result{};
        r.standing = standing({r.exercise->page, r.exercise->index, s.timeLimitActive, s.timeLimitSeconds, s.requiredCount,
                               s.passPercentage, has, last.correct, last.errors, last.seconds});
        r.standingKnown = true;
    } catch (const std::exception&) {
        r.problems << tr("con questi obiettivi e questo risultato la barra non si può disegnare: il bambino vedrà "
                                     "«Ci sono alcuni problemi con il dischetto».");
    }
}

DiskReport noDisk() {
    DiskReport report;
    for (const Exercise& e : catalogue::all()) {
        ExerciseReport r;
        r.exercise = &e;
        r.key = disk::fileKey(e.page - 1, e.index);
        report.exercises.push_back(std::move(r));
    }
    return report;
}

DiskReport readDisk(const Drive& drive, const QString& folderShown, const Drive* results, std::size_t keepRuns, const disk::Student* student) {
    DiskReport report = noDisk();
    report.folder = folderShown;
    try {
        drive.resolve(disk::studentPath());
        report.reachable = true;
    } catch (const DriveNotReady&) {
        const QString refused = refusedReading(drive);
        report.studentProblems << (refused.isEmpty() ? tr("La cartella del dischetto non c'è più (%1).").arg(folderShown) : refused);
        return report;
    }
    if (student) {
        report.studentFile = true;
        report.studentName = student->name;
        report.signatureOk = student->signature == QLatin1String(disk::kSignature);
        if (student->nameUnreadable) report.studentProblems << asSentence(unreadableNameText());
    } else {
        readStudent(drive, report);
        // A folder this account may not read looks empty: it is said so, and no exercise is read
        // as "not on the path".
        if (const QString refused = report.studentFile ? QString() : refusedReading(drive); !refused.isEmpty()) {
            report.reachable = false;
            report.studentProblems = QStringList{refused};
            return report;
        }
    }
    for (ExerciseReport& r : report.exercises) readExercise(drive, results ? *results : drive, r, keepRuns);
    return report;
}

}  // namespace contalino::teacher
