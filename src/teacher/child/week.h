// A new week: a child's result files move into "archivio/AAAA-MM-GG/" inside the child's folder
// (a rename on the same volume: nothing deleted, nothing overwritten; a second new week on the
// same day gets a folder of its own), so the progress pages start empty while the targets stay.
// The past weeks stay readable for the teacher.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace contalino::classroom {
class HistoryCapture;
}

namespace contalino::teacher {

inline constexpr const char* kArchiveFolder = "archivio";

enum class WeekOutcome { Started, NothingToArchive, ChildWorking, Failed };
struct NewWeek {
    WeekOutcome outcome;
    std::filesystem::path archivedIn;  // the week's folder, when results moved there
    QString message;                   // Italian, for the teacher
};
// Starts a new week on a child's folder (a disk or a child of a class): refused while the child
// works on the path (the class lock), and said so. The files it moves go into `history` (one
// entry for a whole class's new week); without one, a child of a class gets an entry of its own.
NewWeek startNewWeek(const std::filesystem::path& childFolder, const QDate& today, const QString& childName,
                     classroom::HistoryCapture* history = nullptr);

// The past weeks of a child, newest first: their folders under "archivio".
std::vector<std::filesystem::path> pastWeeks(const std::filesystem::path& childFolder);
// "settimana fino al 09/12/2026" for a week's folder.
QString weekTitle(const std::filesystem::path& weekFolder);

}  // namespace contalino::teacher
