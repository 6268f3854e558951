// A child's archive of weeks read into a chart's numbers.
#include "teacher/weeks/weekseries.h"
#include "platform/texts.h"

#include "teacher/weeks/classweeks.h"

#include <algorithm>

namespace contalino::teacher {

std::vector<WeekPoint> weeksOf(const std::vector<std::pair<QString, DiskReport>>& weeks) {
    std::vector<WeekPoint> points;
    for (const auto& [title, report] : weeks) {
        WeekPoint p{title, std::nullopt, std::vector<std::optional<std::pair<int, int>>>(report.exercises.size())};
        int onPath = 0, passed = 0;
        bool worked = false;
        for (std::size_t i = 0; i < report.exercises.size(); ++i) {
            const ExerciseReport& r = report.exercises[i];
            if (r.runCount > 0) {
                worked = true;
                int right = 0, wrong = 0;
                for (const disk::Result& run : r.records) {
                    right += run.correct;
                    wrong += run.errors;
                }
                p.answers[i] = std::make_pair(right, wrong);
            }
            if (!r.onPath) continue;
            ++onPath;
            if (r.standingKnown && r.standing.passed) ++passed;
        }
        if (worked && onPath > 0) p.passed = double(passed) / onPath;
        points.push_back(std::move(p));
    }
    return points;
}

std::vector<WeekPoint> readWeeks(const std::filesystem::path& childFolder) {
    std::vector<std::pair<QString, DiskReport>> weeks;
    for (ReadWeek& w : readChildWeeks(childFolder)) weeks.emplace_back(w.title, std::move(w.disk));
    return weeksOf(weeks);
}

}  // namespace contalino::teacher
