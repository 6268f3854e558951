#include "teacher/class/classreport.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "path/studentdisk.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <atomic>
#include <optional>
#include <thread>

namespace contalino::teacher {

Cell cellOf(const ExerciseReport& r) {
    if (!r.problems.isEmpty()) return Cell::Problem;
    if (!r.onPath) return Cell::OffPath;
    if (!r.standingKnown) return Cell::Problem;
    if (r.standing.done) return Cell::Done;
    if (passedByTrying(r)) return Cell::Passed;
    if (r.runCount == 0) return Cell::NotTried;
    if (r.runCount >= kStuckAfterRuns) return Cell::Stuck;
    return barPercent(r) >= kNearlyPercent ? Cell::Nearly : Cell::Far;
}

std::vector<CellMeaning> cellMeanings() {
    // Made anew each time, in the language of now.
    return {
        {Cell::NotTried, tr("bianco"), tr("da fare")},
        {Cell::Far, tr("arancione"), tr("ancora lontano")},
        {Cell::Nearly, tr("giallo"), tr("quasi (barra a metà)")},
        {Cell::Stuck, tr("rosso"), tr("da aiutare (%1 volte senza superarlo)").arg(kStuckAfterRuns)},
        {Cell::Passed, tr("verde"), tr("superato o fatto")},
        {Cell::OffPath, tr("grigio"), tr("— non nel percorso")},
        {Cell::Problem, tr("lilla"), tr("! file illeggibile")},
    };
}

QStringList ChildReport::helpNeeded() const {
    QStringList lines;
    if (!child.problem.isEmpty()) lines << child.problem;
    if (child.nameUnreadable) lines << unreadableNameText();
    for (std::size_t i : stuck) {
        const ExerciseReport& r = disk.exercises[i];
        lines << QStringLiteral("%1: %2, %3%").arg(exerciseName(*r.exercise), runsText(r.runCount)).arg(barPercent(r));
    }
    return lines;
}

QColor cellColour(Cell c) {
    switch (c) {
    case Cell::OffPath: return QColor(0xE0, 0xE0, 0xE0);
    case Cell::NotTried: return QColor(0xFF, 0xFF, 0xFF);
    case Cell::Far: return QColor(0xFF, 0xC8, 0x80);
    case Cell::Nearly: return QColor(0xFF, 0xF0, 0x80);
    case Cell::Stuck: return QColor(0xFF, 0x8C, 0x8C);
    case Cell::Passed:
    case Cell::Done: return QColor(0x00, 0xC0, 0x00);
    case Cell::Problem: break;
    }
    return QColor(0xD8, 0xC0, 0xFF);
}

QString cellText(const ExerciseReport& r) {
    switch (cellOf(r)) {
    case Cell::OffPath: return QStringLiteral("—");
    case Cell::Problem: return QStringLiteral("!");
    case Cell::Done: return tr("fatto");
    case Cell::Passed: return tr("superato %1%").arg(barPercent(r));
    case Cell::NotTried: return tr("da fare");
    case Cell::Stuck: return tr("da aiutare %1%").arg(barPercent(r));
    case Cell::Far:
    case Cell::Nearly: return tr("da superare %1%").arg(barPercent(r));
    }
    return {};
}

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

void findStuck(ChildReport& c) {
    c.stuck.clear();
    for (std::size_t i = 0; i < c.disk.exercises.size(); ++i) {
        const ExerciseReport& e = c.disk.exercises[i];
        if (e.onPath && e.standingKnown && !e.standing.passed && e.runCount >= kStuckAfterRuns) c.stuck.push_back(i);
    }
}

namespace {

using classroom::entriesOf;
using classroom::lastChangeOf;

QString keyOf(std::size_t exercise) {
    const Exercise& e = catalogue::all()[exercise];
    return disk::fileKey(e.page - 1, e.index);
}

std::optional<std::size_t> exerciseWithKey(const QString& key) {
    for (std::size_t i = 0; i < catalogue::all().size(); ++i)
        if (keyOf(i) == key) return i;
    return std::nullopt;
}

// When what changed in a child's folder is records alone (the change marker renewed, result files
// added), the exercises whose results to read again; nothing when the child must be read whole
// (another entry changed, records missed because the marker kept fewer than came).
std::optional<std::set<std::size_t>> recordsOnly(const ChildWatch& c, const std::string& print, unsigned long long& lastChange) {
    const std::string marker = disk::kChangeMarker;
    const auto before = entriesOf(c.contentPrint), now = entriesOf(print);
    std::set<std::size_t> exercises;
    for (const auto& [name, value] : now) {
        if (name == marker) continue;
        const auto was = before.find(name);
        if (was != before.end() && was->second == value) continue;
        // Only a result file that was not there may appear: its record is among the marker's.
        const QString file = QString::fromStdString(name);
        if (was != before.end() || !file.startsWith(QLatin1String("eseguito"))) return std::nullopt;
    }
    for (const auto& [name, value] : before)
        if (!now.count(name)) return std::nullopt;
    if (!now.count(marker)) return std::nullopt;
    const std::vector<disk::Change> changes = classroom::markerChanges(c.folder);
    if (changes.empty() || changes.back().number <= c.lastChange) return std::nullopt;
    if (changes.front().number > c.lastChange + 1) return std::nullopt;  // some records fell out of the marker
    for (const disk::Change& change : changes) {
        if (change.number <= c.lastChange) continue;
        const auto i = exerciseWithKey(change.key);
        if (!i) return std::nullopt;
        exercises.insert(*i);
    }
    for (const auto& [name, value] : now)
        if (!before.count(name) && name != marker) {
            const auto i = exerciseWithKey(QString::fromStdString(name).mid(int(std::strlen("eseguito"))));
            if (!i || !exercises.count(*i)) return std::nullopt;  // a result file no record names
        }
    lastChange = changes.back().number;
    return exercises;
}

}  // namespace

ChildReport readChildReport(const std::filesystem::path& childFolder, bool onFat, const FolderListing* listing) {
    ChildReport c;
    // The stamps first: a change while the child is read shows at the next poll.
    c.folderStamp = stampOf(childFolder);
    const Drive drive = Drive::listed(childFolder, onFat, listing);
    c.child = classroom::readChild(childFolder, drive);
    // A folder this account may not read (copied by another account, rights set by hand on the
    // server) is a child with a problem, whatever call meets it first: nothing is thrown from here,
    // which runs on the readers' threads.
    try {
        try {
            c.settingsFolder = drive.resolve(QStringLiteral("a:\\Impostazionikvr"));
        } catch (const std::exception&) {
            c.settingsFolder = childFolder / "Impostazionikvr";
        }
        c.settingsStamp = stampOf(c.settingsFolder);
        try {
            if (const FolderListing* root = drive.listingOf(QStringLiteral("a:\\"))) c.contentPrint = contentPrint(childFolder, *root);
        } catch (const std::exception&) {
            if (c.child.problem.isEmpty()) throw;  // else the child's problem says it already
        }
        if (!c.child.problem.isEmpty()) {
            c.disk = noDisk();
            return c;
        }
        // The marker first: a record after it is seen at the next poll.
        c.lastChange = lastChangeOf(childFolder, c.contentPrint);
        // The same listings, and the student file as the child's entry read it.
        disk::Student student{QLatin1String(disk::kSignature), c.child.name};
        student.nameUnreadable = c.child.nameUnreadable;
        c.disk = readDisk(drive, shownPath(childFolder), nullptr, kRecentRuns, &student);
    } catch (const std::exception& e) {
        c.child.problem = tr("la cartella %1 non si può leggere (%2)").arg(shownPath(childFolder), failureReason(e));
        c.disk = noDisk();
        return c;
    }
    findStuck(c);
    return c;
}

ClassReport readClassReport(const std::filesystem::path& folder, const std::function<bool(int, int)>& progress) {
    ClassReport report;
    report.folder = folder;
    report.folderStamp = stampOf(folder);
    const classroom::ClassListing listing = classroom::listClass(folder);
    report.problem = listing.problem;
    report.onFat = listing.onFat;
    report.groups = classroom::readGroups(folder);
    const int total = int(listing.folders.size());
    // Several children at once: on a file server each call waits for an answer, and the server
    // answers many at a time. The progress is told from the caller's thread.
    std::vector<std::optional<ChildReport>> read(listing.folders.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    // The next child not taken yet, read; false when none is left or the reading stops.
    auto readNext = [&] {
        const std::size_t i = stop ? read.size() : next++;
        if (i >= read.size()) return false;
        read[i] = readChildReport(listing.folders[i], listing.onFat);
        ++done;
        return true;
    };
    auto work = [&] {
        while (readNext()) {
        }
    };
    const std::size_t workers = std::min<std::size_t>(kReaders, read.size());
    std::vector<std::thread> pool;
    for (std::size_t w = 1; w < workers; ++w) pool.emplace_back(work);
    if (workers > 0) {
        // This thread reads too, telling the progress between children.
        while (readNext())
            if (progress && !progress(done.load(), total)) stop = true;
    }
    for (std::thread& t : pool) t.join();
    if (progress && !stop) progress(done.load(), total);
    for (std::optional<ChildReport>& c : read) {
        if (!c) continue;
        if (c->child.childsFolder) report.children.push_back(std::move(*c));
        else report.others.emplace_back(c->child.folder, c->folderStamp);
    }
    sortChildren(report);
    return report;
}

void sortChildren(ClassReport& report) {
    const auto order = classroom::childOrder();
    std::stable_sort(report.children.begin(), report.children.end(),
                     [&order](const ChildReport& a, const ChildReport& b) { return order(a.child, b.child); });
}

ChildWatch watchOf(const ChildReport& c) {
    return {c.child.folder, c.settingsFolder, c.folderStamp, c.settingsStamp, c.contentPrint, c.lastChange};
}

ClassPoll pollClass(const std::filesystem::path& classFolder, const FolderStamp& classStamp, bool onFat,
                    const std::vector<ChildWatch>& children, const std::vector<std::pair<std::filesystem::path, FolderStamp>>& others) {
    ClassPoll poll;
    const bool otherMoved = std::any_of(others.begin(), others.end(), [](const auto& o) { return stampOf(o.first) != o.second; });
    if (otherMoved || stampOf(classFolder) != classStamp) {
        poll.classChanged = true;
        return poll;
    }
    for (std::size_t row = 0; row < children.size(); ++row) {
        const ChildWatch& c = children[row];
        const FolderStamp folder = stampOf(c.folder);
        const bool settingsMoved = stampOf(c.settingsFolder) != c.settingsStamp;
        if (folder == c.folderStamp && !settingsMoved) continue;
        std::optional<FolderListing> listing;
        if (!settingsMoved && folder.there) {
            // Only the child's own folder moved: a lock taken or given back changes no row.
            listing = listFolder(c.folder);
            const std::string print = listing->readable ? contentPrint(c.folder, *listing) : std::string();
            if (listing->readable && print == c.contentPrint) {
                poll.quiet.emplace_back(row, folder);
                continue;
            }
            NewRecords records{folder, print, c.lastChange, {}};
            if (listing->readable) {
                if (const auto exercises = recordsOnly(c, print, records.lastChange)) {
                    const Drive drive = Drive::listed(c.folder, onFat, &*listing);
                    for (std::size_t i : *exercises) records.exercises.emplace_back(i, readResults(drive, keyOf(i), kRecentRuns));
                    poll.records.emplace_back(row, std::move(records));
                    continue;
                }
            }
        }
        poll.reread.emplace_back(row, readChildReport(c.folder, onFat, listing && listing->readable ? &*listing : nullptr));
    }
    return poll;
}

std::vector<std::size_t> applyPoll(ClassReport& report, ClassPoll&& poll) {
    std::vector<std::size_t> rows;
    for (auto& [row, stamp] : poll.quiet)
        if (row < report.children.size()) report.children[row].folderStamp = stamp;
    for (auto& [row, records] : poll.records) {
        if (row >= report.children.size()) continue;
        ChildReport& c = report.children[row];
        if (!c.child.problem.isEmpty()) continue;
        c.folderStamp = records.folderStamp;
        c.contentPrint = std::move(records.contentPrint);
        c.lastChange = records.lastChange;
        for (auto& [i, read] : records.exercises)
            if (i < c.disk.exercises.size()) takeResults(c.disk.exercises[i], std::move(read));
        findStuck(c);
        rows.push_back(row);
    }
    for (auto& [row, child] : poll.reread) {
        if (row >= report.children.size() || report.children[row].child.folder != child.child.folder) continue;
        report.children[row] = std::move(child);
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::size_t> pollAndApply(ClassReport& report) {
    std::vector<ChildWatch> watch;
    for (const ChildReport& c : report.children) watch.push_back(watchOf(c));
    ClassPoll poll = pollClass(report.folder, report.folderStamp, report.onFat, watch, report.others);
    if (poll.classChanged) {
        report = readClassReport(report.folder);
        std::vector<std::size_t> all(report.children.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        return all;
    }
    return applyPoll(report, std::move(poll));
}

QStringList classTableLines(const ClassReport& report, bool all) {
    QStringList lines;
    const std::vector<std::size_t> columns = report.columns(all);
    QStringList header{tr("Bambino"), tr("da aiutare")};
    for (std::size_t i : columns) {
        const Exercise& e = catalogue::all()[i];
        header << exerciseName(e);
    }
    lines << header.join(QStringLiteral(" | "));
    for (const ChildReport& c : report.children) {
        QStringList row{oneLine(c.child.name, disk::kMaxNameLength)};
        if (!c.child.problem.isEmpty()) {
            row << (c.needsHelp() ? tr("sì (%1)") : tr("no (%1)")).arg(c.child.problem);
            lines << row.join(QStringLiteral(" | "));
            continue;
        }
        const QStringList help = c.helpNeeded();
        row << (help.isEmpty() ? tr("no") : tr("sì: ") + help.join(QStringLiteral("; ")));
        for (std::size_t i : columns) row << cellText(c.disk.exercises[i]);
        lines << row.join(QStringLiteral(" | "));
    }
    return lines;
}

}  // namespace contalino::teacher
