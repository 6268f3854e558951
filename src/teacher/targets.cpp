#include "teacher/targets.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <algorithm>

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

QStringList saveTargets(const Drive& drive, const DiskReport& read, const std::vector<Target>& wanted, bool overwriteChanged) {
    QStringList failures;
    try {
        drive.resolve(disk::studentPath());
    } catch (const DriveNotReady&) {
        return {QStringLiteral("Il dischetto non è più raggiungibile: gli obiettivi non sono stati salvati. "
                               "Inserisci di nuovo il dischetto e salva ancora.")};
    }
    const std::vector<Target> before = targetsOf(read);
    for (std::size_t i = 0; i < wanted.size() && i < read.exercises.size(); ++i) {
        const ExerciseReport& r = read.exercises[i];
        if (!edited(r, before[i], wanted[i])) continue;
        const Exercise& e = *r.exercise;
        try {
            const std::filesystem::path file = drive.resolve(disk::settingsPath(r.key));
            const std::optional<std::string> now = smallFileBytes(file);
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

}  // namespace contalino::teacher
