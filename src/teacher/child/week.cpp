#include "teacher/child/week.h"
#include "platform/texts.h"
#include "platform/filecalls.h"
#include "platform/paths.h"

#include "path/childlock.h"
#include "path/classhistory.h"

#include <QRegularExpression>

#include <algorithm>

namespace contalino::teacher {

namespace fs = std::filesystem;

namespace {

// The results of a disk: "eseguitoNN.kvr" in its root, in any letter case.
std::vector<fs::path> resultFiles(const fs::path& folder) {
    static const QRegularExpression name(QStringLiteral("^eseguito[0-4][0-9]\\.kvr$"), QRegularExpression::CaseInsensitiveOption);
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code e2;
        if (entry.is_regular_file(e2) && name.match(textOf(entry.path().filename())).hasMatch())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

NewWeek startNewWeek(const fs::path& childFolder, const QDate& today, const QString& childName, classroom::HistoryCapture* history) {
    if (ChildLock::isHeld(childFolder))
        return {WeekOutcome::ChildWorking, {}, tr("%1 sta lavorando adesso su un computer: per ora la sua settimana non cambia.").arg(childName)};
    const std::vector<fs::path> files = resultFiles(childFolder);
    if (files.empty()) return {WeekOutcome::NothingToArchive, {}, tr("%1 non ha ancora risultati da mettere in archivio.").arg(childName)};
    // A folder of its own, never one that is there already.
    const fs::path archive = childFolder / kArchiveFolder;
    const std::string day = today.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    std::error_code ec;
    sys::makeFolders(archive, ec);
    fs::path week = archive / day;
    for (int n = 2; !sys::makeFolder(week, ec); ++n) {
        if (ec || n > 99) return {WeekOutcome::Failed, {}, tr("Non riesco a creare l'archivio nella cartella di %1.").arg(childName)};
        week = archive / (day + "-" + std::to_string(n));
    }
    std::optional<classroom::HistoryCapture> own;
    if (!history && (own = classroom::captureForChild(childFolder, classroom::ChangeKind::Week, childName)))
        history = &*own;
    else if (history)
        history->addChild(childName);
    QStringList failed;
    for (const fs::path& file : files) {
        fs::rename(file, week / file.filename(), ec);
        if (ec) failed << textOf(file.filename());
        else if (history)
            history->renamed(classroom::childPath(childFolder, bytesOf(file.filename())),
                             classroom::childPath(childFolder, std::string(kArchiveFolder) + "/" + bytesOf(week.filename()) + "/" +
                                                                   bytesOf(file.filename())));
    }
    // What moved is in the history even when not everything could.
    const QString unrecorded = own ? own->record() : QString();
    NewWeek out{WeekOutcome::Started, week,
                tr("Nuova settimana per %1: i risultati sono in %2.").arg(childName, textOf(fs::path(kArchiveFolder) / week.filename()))};
    if (!failed.isEmpty())
        out = {WeekOutcome::Failed, week,
               tr("Nella cartella di %1 non sono riuscito a spostare in archivio: %2.").arg(childName, failed.join(QStringLiteral(", ")))};
    if (!unrecorded.isEmpty()) out.message += QLatin1Char(' ') + unrecorded;
    return out;
}

std::vector<fs::path> pastWeeks(const fs::path& childFolder) {
    std::vector<fs::path> weeks;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(childFolder / kArchiveFolder, ec)) {
        std::error_code e2;
        if (entry.is_directory(e2)) weeks.push_back(entry.path());
    }
    std::sort(weeks.rbegin(), weeks.rend(), [](const fs::path& a, const fs::path& b) {
        // "2026-12-09-2" comes after "2026-12-09".
        const std::string x = a.filename().string(), y = b.filename().string();
        return x.size() != y.size() && x.substr(0, 10) == y.substr(0, 10) ? x.size() < y.size() : x < y;
    });
    return weeks;
}

QString weekTitle(const fs::path& weekFolder) {
    const QString name = textOf(weekFolder.filename());
    const QDate day = QDate::fromString(name.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) return name;
    QString title = tr("settimana chiusa il %1").arg(day.toString(QStringLiteral("dd/MM/yyyy")));
    if (name.size() > 10) title += QStringLiteral(" (%1)").arg(name.mid(11));
    return title;
}

}  // namespace contalino::teacher
