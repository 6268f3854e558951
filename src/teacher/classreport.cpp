#include "teacher/classreport.h"

#include "teacher/reportpdf.h"

#include <algorithm>

namespace contalino::teacher {

Cell cellOf(const ExerciseReport& r) {
    if (!r.problems.isEmpty()) return Cell::Problem;
    if (!r.onPath) return Cell::OffPath;
    if (!r.standingKnown) return Cell::Problem;
    if (r.standing.done) return Cell::Done;
    return r.standing.passed ? Cell::Passed : Cell::ToDo;
}

QColor cellColour(Cell c) {
    switch (c) {
    case Cell::OffPath: return QColor(0xE0, 0xE0, 0xE0);
    case Cell::ToDo: return QColor(0x80, 0xFF, 0x80);
    case Cell::Passed:
    case Cell::Done: return QColor(0x00, 0xC0, 0x00);
    case Cell::Problem: break;
    }
    return QColor(0xFF, 0xB8, 0xB8);
}

QString cellText(const ExerciseReport& r) {
    switch (cellOf(r)) {
    case Cell::OffPath: return QStringLiteral("—");
    case Cell::Problem: return QStringLiteral("!");
    case Cell::Done: return QStringLiteral("fatto");
    case Cell::Passed: return QStringLiteral("superato %1%").arg(barPercent(r));
    case Cell::ToDo: return QStringLiteral("da fare %1%").arg(barPercent(r));
    }
    return {};
}

// Returns catalogue indexes in rising order. An exercise off everyone's path still gets a column
// when some child has a problem with it, so the problem is not hidden. The size check covers a
// child whose disk holds fewer exercises than the catalogue.
std::vector<std::size_t> ClassReport::columns(bool all) const {
    std::vector<std::size_t> shown;
    const std::size_t count = catalogue::all().size();
    for (std::size_t i = 0; i < count; ++i) {
        const bool onSomePath = std::any_of(children.begin(), children.end(), [&](const ChildReport& c) {
            return i < c.disk.exercises.size() && (c.disk.exercises[i].onPath || !c.disk.exercises[i].problems.isEmpty());
        });
        if (all || onSomePath) shown.push_back(i);
    }
    return shown;
}

ClassReport readClassReport(const std::filesystem::path& folder, const std::function<bool(int, int)>& progress) {
    ClassReport report;
    report.folder = folder;
    const std::vector<classroom::Child> children = classroom::readClass(folder);
    const int total = int(children.size());
    for (const classroom::Child& child : children) {
        ChildReport c;
        c.child = child;
        c.disk = readDisk(Drive::at(child.folder), QString::fromStdString(child.folder.string()));
        for (std::size_t i = 0; i < c.disk.exercises.size(); ++i) {
            const ExerciseReport& e = c.disk.exercises[i];
            if (e.onPath && e.standingKnown && !e.standing.passed && e.runCount >= kStuckAfterRuns) c.stuck.push_back(i);
        }
        report.children.push_back(std::move(c));
        if (progress && !progress(int(report.children.size()), total)) break;
    }
    return report;
}

QStringList classTableLines(const ClassReport& report, bool all) {
    QStringList lines;
    const std::vector<std::size_t> columns = report.columns(all);
    QStringList header{QStringLiteral("Bambino"), QStringLiteral("da aiutare")};
    for (std::size_t i : columns) {
        const Exercise& e = catalogue::all()[i];
        header << QStringLiteral("%1 (p.%2)").arg(title(e)).arg(e.page);
    }
    lines << header.join(QStringLiteral(" | "));
    for (const ChildReport& c : report.children) {
        QStringList row{oneLine(c.child.name, 40)};
        if (!c.child.problem.isEmpty()) {
            row << QStringLiteral("sì (%1)").arg(c.child.problem);
            lines << row.join(QStringLiteral(" | "));
            continue;
        }
        QStringList stuck;
        for (std::size_t i : c.stuck) stuck << title(catalogue::all()[i]);
        row << (stuck.isEmpty() ? QStringLiteral("no") : QStringLiteral("sì: ") + stuck.join(QStringLiteral(", ")));
        for (std::size_t i : columns) row << cellText(c.disk.exercises[i]);
        lines << row.join(QStringLiteral(" | "));
    }
    return lines;
}

}  // namespace contalino::teacher
