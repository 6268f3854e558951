/*
 * Turns the settings read from a child's disk into targets that can be edited, writes the changed
 * ones back, and undoes the last such change. Lists of targets run parallel to
 * DiskReport::exercises: the same index means the same exercise. saveTargets first takes a
 * TargetsStep, then has keepPreviousTargets copy the settings files into a time-stamped folder,
 * and only then writes. undoLastTargets takes the same step, restores the newest copy and deletes
 * it, so repeated undos go further back. The bytes read with the report serve to notice a file
 * changed meanwhile.
 */
#include "teacher/targets.h"
#include "platform/filecalls.h"

#include "path/childlock.h"
#include <QRandomGenerator>
#include <QCoreApplication>
#include "platform/paths.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace contalino::teacher {

// Gives one target per exercise, also for those off the path, so that indexes stay aligned. Values
// are clamped here and saveTargets compares against this clamped list: a stored count above
// kMaxRequired is shown as kMaxRequired and does not by itself count as an edit.
std::vector<Target> targetsOf(const DiskReport& report) {
    std::vector<Target> targets;
    for (const ExerciseReport& r : report.exercises) {
        Target t;
        if (r.onPath && r.settingsRead) {
            t.onPath = true;
            t.required = std::clamp<int>(r.settings.requiredCount, kMinRequired, kMaxRequired);
            t.pass = std::clamp<int>(r.settings.passPercentage, kMinPass, kMaxPass);
            t.timed = r.settings.timeLimitActive;
            if (t.timed) t.seconds = std::clamp<int>(r.settings.timeLimitSeconds, kMinSeconds, kMaxSeconds);
        } else if (r.onPath) {
            // An unreadable settings file stays on the path with the usual targets, to be saved anew.
            t.onPath = true;
        }
        targets.push_back(t);
    }
    return targets;
}

// Clamped again, since a target need not come unchanged from targetsOf, and before the cast to 16
// bits, which could otherwise alter a large value. Without a time limit the seconds are written as
// 0.
disk::Settings settingsOf(const Target& t) {
    disk::Settings s;
    s.timeLimitActive = t.timed;
    s.timeLimitSeconds = std::int16_t(t.timed ? std::clamp(t.seconds, kMinSeconds, kMaxSeconds) : 0);
    s.requiredCount = std::int16_t(std::clamp(t.required, kMinRequired, kMaxRequired));
    s.passPercentage = std::int16_t(std::clamp(t.pass, kMinPass, kMaxPass));
    return s;
}

namespace {

// Every line ends in CR LF, the last one too, so that the result can be compared with a whole
// file. The name hides contalino::bytesOf for paths, which is therefore called with its namespace
// below.
std::string bytesOf(const QStringList& lines) {
    std::string bytes;
    for (const QString& l : lines) bytes += toCp1252(l) + "\r\n";
    return bytes;
}

// Whether the teacher changed an exercise's target; an unreadable settings file left on the
// path counts as changed, so that saving writes it anew.
bool edited(const ExerciseReport& r, const Target& read, const Target& wanted) {
    return wanted != read || (wanted.onPath && r.onPath && !r.settingsRead);
}

QString fileShown(const QString& key) { return QStringLiteral("Impostazionikvr/impostazioni") + key; }

}  // namespace

// Returns the indexes of edited exercises only. saveTargets makes the same comparison again just
// before it writes, as a file may change between the two calls.
std::vector<std::size_t> changedSinceRead(const Drive& drive, const DiskReport& read, const std::vector<Target>& wanted) {
    std::vector<std::size_t> changed;
    const std::vector<Target> before = targetsOf(read);
    for (std::size_t i = 0; i < wanted.size() && i < read.exercises.size(); ++i) {
        const ExerciseReport& r = read.exercises[i];
        if (!edited(r, before[i], wanted[i])) continue;
        try {
            if (smallFileBytes(drive.resolve(disk::settingsPath(r.key))) != r.settingsBytes) changed.push_back(i);
        } catch (const std::exception&) {
            // A disk that is gone is said by the save.
        }
    }
    return changed;
}

// Returns one message per exercise that could not be saved, none when all went well. One file's
// failure does not stop the others, while a missing disk, a busy step or a failed copy ends the
// save before any settings file is changed.
QStringList saveTargets(const Drive& drive, const DiskReport& read, const std::vector<Target>& wanted, bool overwriteChanged) {
    QStringList failures;
    std::filesystem::path root;
    try {
        root = drive.resolve(QStringLiteral("a:\\"));
    } catch (const DriveNotReady&) {
        return {QStringLiteral("Il dischetto non è più raggiungibile: gli obiettivi non sono stati salvati. "
                               "Inserisci di nuovo il dischetto e salva ancora.")};
    }
    const std::vector<Target> before = targetsOf(read);
    // What is there now is kept first, so that the change can be undone.
    bool anyEdit = false;
    for (std::size_t i = 0; i < wanted.size() && i < read.exercises.size(); ++i) anyEdit = anyEdit || edited(read.exercises[i], before[i], wanted[i]);
    // Optional so that a save without edits neither blocks others nor adds a copy, which would
    // make the next undo change nothing. Once made, the step lasts until the return and covers
    // both the copy and the writes.
    std::optional<TargetsStep> step;
    if (anyEdit) {
        step.emplace(root);
        if (!step->refusal.isEmpty()) return {step->refusal};
        try {
            keepPreviousTargets(root);
        } catch (const std::exception& e) {
            return {QStringLiteral("Non riesco a conservare gli obiettivi di prima (%1): non ho cambiato niente.").arg(failureReason(e))};
        }
    }
    for (std::size_t i = 0; i < wanted.size() && i < read.exercises.size(); ++i) {
        const ExerciseReport& r = read.exercises[i];
        if (!edited(r, before[i], wanted[i])) continue;
        const Exercise& e = *r.exercise;
        try {
            const std::filesystem::path file = drive.resolve(disk::settingsPath(r.key));
            const std::optional<std::string> now = smallFileBytes(file);
            // Tested for removals too: without overwriteChanged, a file changed meanwhile is not
            // deleted either.
            if (now != r.settingsBytes && !overwriteChanged) {
                failures << QStringLiteral("%1 (pagina %2): %3 è stato cambiato da un altro programma dopo la lettura; non l'ho "
                                           "sovrascritto.")
                                .arg(title(e))
                                .arg(e.page)
                                .arg(fileShown(r.key));
                continue;
            }
            std::error_code ec;
            const bool there = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
            if (!wanted[i].onPath) {
                if (there) disk::removeSettings(drive, r.key);
                continue;
            }
            const disk::Settings s = settingsOf(wanted[i]);
            if (now == bytesOf(disk::settingsLines(s))) continue;
            disk::writeSettings(drive, r.key, s);
        } catch (const std::exception&) {
            failures << QStringLiteral("%1 (pagina %2): non sono riuscito a scrivere %3; il file di prima è rimasto com'era.")
                            .arg(title(e))
                            .arg(e.page)
                            .arg(fileShown(r.key));
        }
    }
    return failures;
}

namespace {
namespace fs = std::filesystem;

// The settings files of a settings folder: "impostazioniNN.kvr" in any letter case.
std::vector<fs::path> settingsFiles(const fs::path& settingsFolder) {
    // Numbers 00 to 49 match, in the settings folder and in a kept copy alike; files with other
    // names are neither copied nor removed by an undo.
    static const QRegularExpression name(QStringLiteral("^impostazioni[0-4][0-9]\\.kvr$"), QRegularExpression::CaseInsensitiveOption);
    std::vector<fs::path> files;
    for (const FolderEntry& e : listFolder(settingsFolder).entries)
        if (e.kind == FolderEntry::Kind::File && name.match(QString::fromUtf8(e.name)).hasMatch()) files.push_back(settingsFolder / pathOfBytes(e.name));
    return files;
}

fs::path settingsFolderOf(const fs::path& childFolder) { return Drive::at(childFolder).resolve(QStringLiteral("a:\\Impostazionikvr")); }
}  // namespace

namespace {
// "AAAA-MM-GG_hhmmss.zzz" in time order; several in one millisecond are "-2", "-3", ... after it.
// A copy still being written has a name that starts with a dot, and counts for nothing.
std::vector<std::string> keptCopies(const fs::path& previous) {
    // The length of the stamp: 10 for the date, 1 for the underscore, 6 for the time, 4 for the
    // point and milliseconds. It must follow the format in keepPreviousTargets.
    static constexpr std::size_t kStamp = 21;
    std::vector<std::string> names;
    for (const FolderEntry& e : listFolder(previous).entries)
        if (e.kind == FolderEntry::Kind::Folder && !e.name.starts_with('.')) names.push_back(e.name);
    // Orders by stamp, then by number, where a name without one counts as 1. The number is
    // compared as a number because as text "-10" would come before "-2".
    auto order = [](const std::string& name) {
        const bool numbered = name.size() > kStamp + 1 && name[kStamp] == '-';
        return std::pair(name.substr(0, std::min(kStamp, name.size())), numbered ? std::atoi(name.c_str() + kStamp + 1) : 1);
    };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return order(a) < order(b); });
    return names;
}
}  // namespace

// The caller must hold this child's TargetsStep, as saveTargets does, and must not change the
// targets when this throws. A folder without settings files gives an empty copy, and undoing to
// that removes every settings file.
void keepPreviousTargets(const fs::path& childFolder) {
    const fs::path settings = settingsFolderOf(childFolder);
    const fs::path previous = settings / kPreviousTargets;
    std::error_code ec;
    sys::makeFolders(previous, ec);
    if (ec) throw FileError(FileError::Kind::WriteFailed, "cannot make " + contalino::bytesOf(previous), ec.value());
    // Written under a name of its own that no undo takes, then renamed into place once whole: an
    // undo that comes meanwhile never takes a copy half made.
    const std::string stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss.zzz")).toStdString();
    const fs::path making = previous / ("." + stamp + "-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                                        std::to_string(QRandomGenerator::global()->generate()));
    if (!sys::makeFolder(making, ec)) throw FileError(FileError::Kind::WriteFailed, "cannot make " + contalino::bytesOf(making), ec.value());
    try {
        // A copy that is not whole is no copy: undoing to it would take exercises off the path.
        for (const fs::path& file : settingsFiles(settings)) {
            const std::optional<std::string> bytes = readSmallFile(file, disk::kMaxSmallFileBytes);
            if (!bytes) throw FileError(FileError::Kind::CannotOpen, "cannot read " + contalino::bytesOf(file));
            writeWholeBytes(making / file.filename(), *bytes);
        }
        // Two copies in one millisecond would get the same name: when the stamp is taken, "-2" is
        // tried, then "-3" and so on up to "-9999".
        fs::path kept = previous / stamp;
        for (int n = 2; fs::exists(kept); ++n) {
            if (n > 9999) throw FileError(FileError::Kind::WriteFailed, "cannot name " + contalino::bytesOf(kept));
            kept = previous / (stamp + "-" + std::to_string(n));
        }
        fs::rename(making, kept, ec);
        if (ec) throw FileError(FileError::Kind::WriteFailed, "cannot rename " + contalino::bytesOf(making), ec.value());
    } catch (...) {
        fs::remove_all(making, ec);
        throw;
    }
    // A bounded history: the oldest copies beyond the newest kPreviousKept go.
    const std::vector<std::string> names = keptCopies(previous);
    // Names are oldest first: with two more than kPreviousKept, i takes 0 and 1. The sum on the
    // left avoids an unsigned subtraction that would wrap when there are fewer.
    for (std::size_t i = 0; i + kPreviousKept < names.size(); ++i) fs::remove_all(previous / pathOfBytes(names[i]), ec);
}

// Only a Busy step sets refusal; when the folder cannot be resolved, refusal and step_ both stay
// empty. Callers must test refusal before changing anything and keep this object until they are
// done.
TargetsStep::TargetsStep(const fs::path& childFolder) {
    fs::path previous;
    try {
        previous = settingsFolderOf(childFolder) / kPreviousTargets;
    } catch (const std::exception&) {
        return;  // no disk: the change itself says why
    }
    std::error_code ec;
    sys::makeFolders(previous, ec);
    step_ = std::make_unique<ExclusiveStep>(previous);
    if (step_->state() == ExclusiveStep::State::Busy)
        refusal = QStringLiteral("Un'altra modifica degli obiettivi di %1 è in corso: riprova tra poco.").arg(shownPath(childFolder));
}

TargetsStep::~TargetsStep() = default;

// When a file cannot be put back the kept copy stays, so the undo can be tried again. The targets
// it replaces are not themselves kept, so an undo cannot be undone.
bool undoLastTargets(const fs::path& childFolder, QString* why) {
    // No change of the child's targets goes on meanwhile (nor another undo).
    const TargetsStep step(childFolder);
    if (!step.refusal.isEmpty()) {
        if (why) *why = step.refusal;
        return false;
    }
    const fs::path settings = settingsFolderOf(childFolder);
    const std::vector<std::string> names = keptCopies(settings / kPreviousTargets);
    if (names.empty()) {
        if (why) *why = QStringLiteral("Non c'è nessuna modifica degli obiettivi da annullare.");
        return false;
    }
    const fs::path kept = settings / kPreviousTargets / pathOfBytes(names.back());
    // Names that differ only in case count as one file: IMPOSTAZIONI07.KVR in the settings folder
    // is not removed when the copy has impostazioni07.kvr.
    std::map<QString, fs::path> before;  // by lower-case name
    for (const fs::path& file : settingsFiles(kept)) before[textOf(file.filename()).toLower()] = file;
    try {
        // An exercise added since the copy has a file the copy lacks; removing it takes the
        // exercise off the path again. Those taken off since then come back with the writes below.
        for (const fs::path& file : settingsFiles(settings))
            if (!before.count(textOf(file.filename()).toLower())) {
                std::error_code ec;
                fs::remove(file, ec);
                if (ec) throw FileError(FileError::Kind::WriteFailed, "cannot remove " + contalino::bytesOf(file), ec.value());
            }
        const Drive drive = Drive::at(childFolder);
        for (const auto& [lower, file] : before) {
            const std::optional<std::string> bytes = readSmallFile(file, disk::kMaxSmallFileBytes);
            if (!bytes) throw FileError(FileError::Kind::CannotOpen, "cannot read " + contalino::bytesOf(file));
            writeWholeBytes(drive.resolve(QStringLiteral("a:\\Impostazionikvr\\") + textOf(file.filename())), *bytes);
        }
    } catch (const std::exception& e) {
        if (why) *why = QStringLiteral("Non sono riuscito a rimettere gli obiettivi di prima (%1).").arg(failureReason(e));
        return false;
    }
    std::error_code ec;
    fs::remove_all(kept, ec);
    return true;
}

// An exercise is counted at most once, and one off the path in both lists not at all, even if its
// other values differ. Entries beyond the shorter list are ignored.
TargetChanges changesBetween(const std::vector<Target>& now, const std::vector<Target>& wanted) {
    TargetChanges c;
    for (std::size_t i = 0; i < now.size() && i < wanted.size(); ++i) {
        if (now[i].onPath && !wanted[i].onPath) ++c.removed;
        else if (!now[i].onPath && wanted[i].onPath) ++c.added;
        else if (now[i].onPath && now[i] != wanted[i]) ++c.changed;
    }
    return c;
}

// Zero counts are left out: two removed, none added and one changed give "2 esercizi tolti dal
// percorso, 1 cambiato".
QString describeChanges(const TargetChanges& c) {
    QStringList parts;
    if (c.removed) parts << byCount(c.removed, "1 esercizio tolto dal percorso", "%1 esercizi tolti dal percorso");
    if (c.added) parts << byCount(c.added, "1 aggiunto", "%1 aggiunti");
    if (c.changed) parts << byCount(c.changed, "1 cambiato", "%1 cambiati");
    return parts.isEmpty() ? QStringLiteral("nessun cambiamento") : parts.join(QStringLiteral(", "));
}

}  // namespace contalino::teacher
