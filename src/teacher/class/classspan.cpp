// A class read for a span of dates: every run of those days, this week's and the archive's.
#include "teacher/class/classspan.h"
#include "platform/texts.h"

namespace contalino::teacher {

DateSpan lastWeeks(int weeks, const QDate& today) { return {today.addDays(-7 * weeks + 1), today}; }

QString spanText(const DateSpan& span) {
    return tr("dal %1 al %2").arg(span.from.toString(QStringLiteral("dd/MM/yyyy")), span.to.toString(QStringLiteral("dd/MM/yyyy")));
}

DiskReport spanOf(const std::vector<ReadWeek>& weeks, const DateSpan& span) {
    if (weeks.empty()) return noDisk();
    DiskReport out = weeks.back().disk;  // this week: the targets the child has now
    for (std::size_t i = 0; i < out.exercises.size(); ++i) {
        ResultsRead runs;
        for (const ReadWeek& w : weeks) {
            if (i >= w.disk.exercises.size()) continue;
            const ExerciseReport& r = w.disk.exercises[i];
            // A result file that cannot be read says so whatever the span.
            for (const QString& p : r.problems.mid(r.settingsProblems)) runs.problems << p;
            for (const disk::Result& run : r.records) {
                const QDate day = QDate::fromString(run.date, QStringLiteral("dd/MM/yyyy"));
                if (!day.isValid() || day < span.from || day > span.to) continue;
                runs.records.push_back(run);
                ++runs.runCount;
            }
        }
        if (runs.records.size() > kRecentRuns) runs.records.erase(runs.records.begin(), runs.records.end() - std::ptrdiff_t(kRecentRuns));
        runs.problems.removeDuplicates();
        takeResults(out.exercises[i], std::move(runs));
    }
    return out;
}

std::vector<std::pair<std::size_t, ChildReport>> readSpan(const ClassReport& report, const std::vector<std::size_t>& rows, const DateSpan& span,
                                                          const std::atomic<bool>* stop) {
    std::vector<std::pair<std::size_t, ChildReport>> read;
    for (std::size_t row : rows) {
        if (stop && stop->load()) break;
        if (row >= report.children.size()) continue;
        ChildReport c = report.children[row];
        if (c.child.problem.isEmpty()) {
            c.disk = spanOf(readChildWeeks(c.child.folder, kSpanRuns, span.from), span);
            findStuck(c);
        }
        read.emplace_back(row, std::move(c));
    }
    return read;
}

}  // namespace contalino::teacher
