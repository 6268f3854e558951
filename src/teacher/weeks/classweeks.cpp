// Every child's archive of weeks read into the class's chart numbers.
#include "teacher/weeks/classweeks.h"
#include "platform/texts.h"

#include "platform/drive.h"
#include "platform/paths.h"
#include "teacher/child/week.h"
#include "teacher/class/classreport.h"

#include <algorithm>
#include <limits>
#include <map>

namespace contalino::teacher {

std::vector<ReadWeek> readChildWeeks(const std::filesystem::path& childFolder, std::size_t keepRuns, const QDate& since) {
    std::vector<ReadWeek> weeks;
    const Drive disk = Drive::at(childFolder);
    std::vector<std::filesystem::path> past = pastWeeks(childFolder);
    std::reverse(past.begin(), past.end());  // oldest first
    for (const std::filesystem::path& week : past) {
        // A past week: its results against the targets the disk holds now, as the results tab shows it.
        const Drive archive = Drive::at(week);
        const QDate closed = QDate::fromString(textOf(week.filename()).left(10), QStringLiteral("yyyy-MM-dd"));
        if (since.isValid() && closed.isValid() && closed < since) continue;
        weeks.push_back({closed, weekTitle(week), readDisk(disk, shownPath(childFolder), &archive, keepRuns)});
    }
    weeks.push_back({QDate(), tr("questa settimana"), readDisk(disk, shownPath(childFolder), nullptr, keepRuns)});
    return weeks;
}

namespace {

bool workedIn(const DiskReport& d) {
    return std::any_of(d.exercises.begin(), d.exercises.end(), [](const ExerciseReport& r) { return r.runCount > 0; });
}

// A calendar week as one number that sorts: year and ISO week. This week sorts last.
int weekKey(const QDate& closed) {
    if (!closed.isValid()) return std::numeric_limits<int>::max();
    int year = 0;
    const int week = closed.weekNumber(&year);
    return year * 100 + week;
}

}  // namespace

ClassWeeks classWeeksOf(const std::vector<std::vector<ReadWeek>>& children, const std::vector<std::size_t>& exercises) {
    struct Tally {
        QDate last;  // the latest day a week of it was closed
        int worked = 0;
        std::vector<int> onPath, passed, tried;
    };
    std::map<int, Tally> byWeek;
    for (const std::vector<ReadWeek>& weeks : children)
        for (const ReadWeek& w : weeks) {
            Tally& t = byWeek[weekKey(w.closed)];
            if (t.onPath.empty()) t.onPath.assign(exercises.size(), 0), t.passed.assign(exercises.size(), 0), t.tried.assign(exercises.size(), 0);
            if (w.closed > t.last) t.last = w.closed;
            // A child who did not work that week is left out of it: the week is no zero for them.
            if (!workedIn(w.disk)) continue;
            ++t.worked;
            for (std::size_t e = 0; e < exercises.size(); ++e) {
                if (exercises[e] >= w.disk.exercises.size()) continue;
                const ExerciseReport& r = w.disk.exercises[exercises[e]];
                if (!r.onPath) continue;
                ++t.onPath[e];
                if (r.runCount > 0) ++t.tried[e];
                if (passedByTrying(r)) ++t.passed[e];
            }
        }
    ClassWeeks out;
    out.exercises = exercises;
    for (const auto& [key, t] : byWeek) {
        ClassWeekPoint p;
        p.title = key == std::numeric_limits<int>::max() ? tr("questa settimana")
                                                          : tr("settimana chiusa il %1").arg(t.last.toString(QStringLiteral("dd/MM/yyyy")));
        p.worked = t.worked;
        p.passed.resize(exercises.size());
        for (std::size_t e = 0; e < exercises.size(); ++e)
            if (t.tried[e] > 0) p.passed[e] = double(t.passed[e]) / t.onPath[e];
        out.weeks.push_back(std::move(p));
    }
    if (out.weeks.empty()) out.weeks.push_back({tr("questa settimana"), std::vector<std::optional<double>>(exercises.size()), 0});
    return out;
}

ClassWeeks readClassWeeks(const ClassReport& report, const std::vector<int>& rows, const std::atomic<bool>* stop) {
    std::vector<int> which = rows;
    if (which.empty())
        for (int r = 0; r < int(report.children.size()); ++r) which.push_back(r);
    std::vector<std::vector<ReadWeek>> children;
    std::vector<bool> onAnyPath(catalogue::all().size());
    for (int row : which) {
        if (stop && stop->load()) break;
        if (row < 0 || row >= int(report.children.size())) continue;
        const ChildReport& c = report.children[std::size_t(row)];
        if (!c.child.problem.isEmpty()) continue;  // a folder that cannot be read has no weeks to show
        for (std::size_t i = 0; i < c.disk.exercises.size() && i < onAnyPath.size(); ++i)
            if (c.disk.exercises[i].onPath) onAnyPath[i] = true;
        children.push_back(readChildWeeks(c.child.folder));
    }
    std::vector<std::size_t> exercises;
    for (std::size_t i = 0; i < onAnyPath.size(); ++i)
        if (onAnyPath[i]) exercises.push_back(i);
    ClassWeeks weeks = classWeeksOf(children, exercises);
    if (rows.empty()) weeks.whose = tr("la classe %1").arg(shownPath(report.folder.filename()));
    return weeks;
}

}  // namespace contalino::teacher
