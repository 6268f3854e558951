#include "teacher/child/targets.h"
#include "platform/texts.h"

#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <algorithm>
#include <optional>

namespace contalino::teacher {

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

disk::Settings settingsOf(const Target& t) {
    disk::Settings s;
    s.timeLimitActive = t.timed;
    s.timeLimitSeconds = std::int16_t(t.timed ? std::clamp(t.seconds, kMinSeconds, kMaxSeconds) : 0);
    s.requiredCount = std::int16_t(std::clamp(t.required, kMinRequired, kMaxRequired));
    s.passPercentage = std::int16_t(std::clamp(t.pass, kMinPass, kMaxPass));
    return s;
}

namespace {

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

QStringList saveTargets(const Drive& drive, const DiskReport& read, const std::vector<Target>& wanted, bool overwriteChanged,
                        const TargetsChange* change, bool* kept) {
    QStringList failures;
    std::filesystem::path root;
    try {
        root = drive.resolve(QStringLiteral("a:\\"));
    } catch (const DriveNotReady&) {
        return {tr("Il dischetto non è più raggiungibile: gli obiettivi non sono stati salvati. "
                               "Inserisci di nuovo il dischetto e salva ancora.")};
    }
    const std::vector<Target> before = targetsOf(read);
    // What is there now is kept first, so that the change can be undone.
    bool anyEdit = false;
    for (std::size_t i = 0; i < wanted.size() && i < read.exercises.size(); ++i) anyEdit = anyEdit || edited(read.exercises[i], before[i], wanted[i]);
    std::optional<TargetsStep> step;
    if (kept) *kept = false;
    const TargetsChange own = change ? *change : newTargetsChange();
    if (anyEdit) {
        step.emplace(root);
        if (!step->refusal.isEmpty()) return {step->refusal};
        try {
            keepPreviousTargets(root, own);
        } catch (const std::exception& e) {
            return {tr("Non riesco a conservare gli obiettivi di prima (%1): non ho cambiato niente.").arg(failureReason(e))};
        }
        if (kept) *kept = true;
    }
    for (std::size_t i = 0; i < wanted.size() && i < read.exercises.size(); ++i) {
        const ExerciseReport& r = read.exercises[i];
        if (!edited(r, before[i], wanted[i])) continue;
        const Exercise& e = *r.exercise;
        try {
            const std::filesystem::path file = drive.resolve(disk::settingsPath(r.key));
            const std::optional<std::string> now = smallFileBytes(file);
            if (now != r.settingsBytes && !overwriteChanged) {
                failures << tr("%1: %2 è stato cambiato da un altro programma dopo la lettura; non l'ho "
                                           "sovrascritto.")
                                .arg(exerciseName(e), fileShown(r.key));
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
            failures << tr("%1: non sono riuscito a scrivere %2; il file di prima è rimasto com'era.")
                            .arg(exerciseName(e), fileShown(r.key));
        }
    }
    // A child of a class: the class lists the change, so that "Annulla" finds the teacher's last.
    if (anyEdit && !change)
        if (const QString why = listInClass(root, own); !why.isEmpty()) failures << why;
    return failures;
}

TargetChanges changesBetween(const std::vector<Target>& now, const std::vector<Target>& wanted) {
    TargetChanges c;
    for (std::size_t i = 0; i < now.size() && i < wanted.size(); ++i) {
        if (now[i].onPath && !wanted[i].onPath) ++c.removed;
        else if (!now[i].onPath && wanted[i].onPath) ++c.added;
        else if (now[i].onPath && now[i] != wanted[i]) ++c.changed;
    }
    return c;
}

QString describeChanges(const TargetChanges& c) {
    QStringList parts;
    if (c.removed) parts << byCount(c.removed, QT_TR_NOOP("1 esercizio tolto dal percorso"), QT_TR_NOOP("%1 esercizi tolti dal percorso"));
    if (c.added) parts << byCount(c.added, QT_TR_NOOP("1 aggiunto"), QT_TR_NOOP("%1 aggiunti"));
    if (c.changed) parts << byCount(c.changed, QT_TR_NOOP("1 cambiato"), QT_TR_NOOP("%1 cambiati"));
    return parts.isEmpty() ? tr("nessun cambiamento") : parts.join(QStringLiteral(", "));
}

}  // namespace contalino::teacher
