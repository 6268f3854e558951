#include "teacher/targets.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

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

// The file's bytes, or nothing when it is missing or unreadable.
std::optional<std::string> contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

QStringList saveTargets(const Drive& drive, const std::vector<Target>& targets) {
    QStringList failures;
    try {
        drive.resolve(disk::studentPath());
    } catch (const DriveNotReady&) {
        return {QStringLiteral("Il dischetto non è più raggiungibile: gli obiettivi non sono stati salvati. "
                               "Inserisci di nuovo il dischetto e salva ancora.")};
    }
    const auto& all = catalogue::all();
    for (std::size_t i = 0; i < targets.size() && i < all.size(); ++i) {
        const Exercise& e = all[i];
        const QString key = disk::fileKey(e.page - 1, e.index);
        const QString shown = QStringLiteral("Impostazionikvr/impostazioni") + key;
        try {
            const std::filesystem::path file = drive.resolve(disk::settingsPath(key));
            std::error_code ec;
            const bool there = std::filesystem::is_regular_file(file, ec);
            if (!targets[i].onPath) {
                if (there) disk::removeSettings(drive, key);
                continue;
            }
            const disk::Settings s = settingsOf(targets[i]);
            if (there && contentOf(file) == bytesOf(disk::settingsLines(s))) continue;
            disk::writeSettings(drive, key, s);
        } catch (const std::exception& e) {
            failures << QStringLiteral("%1 (pagina %2): non sono riuscito a scrivere %3; il file di prima è rimasto com'era.")
                            .arg(title(all[i]))
                            .arg(all[i].page)
                            .arg(shown);
        }
    }
    return failures;
}

}  // namespace contalino::teacher
