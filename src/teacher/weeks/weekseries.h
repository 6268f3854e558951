// A child's weeks as numbers for a chart: the archive of past weeks, oldest first, and this week;
// for each, the share of the path passed and each exercise's right and wrong answers. A week in
// which the child did not work is a gap (no value), never a zero.
#pragma once

#include "teacher/child/diskreport.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

namespace contalino::teacher {

struct WeekPoint {
    QString title;                    // "settimana fino al 09/12/2026", "questa settimana"
    std::optional<double> passed;     // the share of the path passed, 0..1; none: no work that week
    // Per exercise of the catalogue, the right and wrong answers of the week's recent runs
    // (none: not worked on that week).
    std::vector<std::optional<std::pair<int, int>>> answers;
};

// The weeks of a child's folder, from reports already read (one per week, oldest first, this
// week last), or read from the folder.
std::vector<WeekPoint> weeksOf(const std::vector<std::pair<QString, DiskReport>>& weeks);
std::vector<WeekPoint> readWeeks(const std::filesystem::path& childFolder);

}  // namespace contalino::teacher
