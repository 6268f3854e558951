// Reading a class into the model, wording the proposals and writing the accepted ones.
#include "teacher/nextstep/proposals.h"

#include "path/classfolder.h"
#include "path/classhistory.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "teacher/child/targetchanges.h"
#include "teacher/child/week.h"

#include <algorithm>
#include <map>

namespace contalino::teacher {

namespace {

using nextstep::Proposal;
using nextstep::ProposalKind;

long long dayOf(const QString& date, long long fallback) {
    for (const char* form : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd/MM/yy"}) {
        const QDate d = QDate::fromString(date.trimmed(), QLatin1String(form));
        if (d.isValid()) return d.toJulianDay();
    }
    return fallback;
}

// "2026-12-09" or "2026-12-09_2" (a second week on one day): the week's last day.
long long weekDay(const std::filesystem::path& week, long long fallback) {
    const QDate d = QDate::fromString(textOf(week.filename()).left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toJulianDay() : fallback;
}

// The exercise as a teacher names it in a sentence: its title without the progress page's number.
QString titleOf(int exercise) {
    QString t = title(catalogue::all()[std::size_t(exercise)]);
    int digits = 0;
    while (digits < t.size() && t[digits].isDigit()) ++digits;
    return digits > 0 && digits < t.size() && t[digits] == QLatin1Char(' ') ? t.mid(digits + 1) : t;
}

QString times(int n) {
    if (n == 2) return tr("due volte");
    if (n == 3) return tr("tre volte");
    return byCount(n, QT_TR_NOOP("una volta"), QT_TR_NOOP("%1 volte"));
}

// The value a class's paths hold most often, or `otherwise`.
int mostOften(const std::map<int, int>& counts, int otherwise) {
    int best = otherwise, seen = 0;
    for (const auto& [value, n] : counts)
        if (n > seen) best = value, seen = n;
    return best;
}

}  // namespace

int NextSteps::waiting() const {
    return int(std::count_if(children.begin(), children.end(), [](const ChildNextStep& c) { return !c.proposals.empty(); }));
}

std::vector<nextstep::Run> runsOf(const DiskReport& r, long long fallback) {
    std::vector<nextstep::Run> out;
    for (const ExerciseReport& e : r.exercises) {
        if (!e.exercise) continue;
        for (const disk::Result& rec : e.records)
            out.push_back({e.exercise->number(), rec.correct, rec.errors, rec.seconds, dayOf(rec.date, fallback)});
    }
    // Oldest first; a day's runs of different exercises keep the catalogue's order.
    std::stable_sort(out.begin(), out.end(), [](const nextstep::Run& a, const nextstep::Run& b) { return a.day < b.day; });
    return out;
}

nextstep::Goals goalsOf(const std::vector<Target>& targets) {
    nextstep::Goals goals{};
    for (std::size_t x = 0; x < goals.size() && x < targets.size(); ++x)
        goals[x] = {targets[x].onPath, targets[x].required, targets[x].pass, targets[x].timed, targets[x].seconds};
    return goals;
}

std::vector<nextstep::Run> pastRunsOf(const std::filesystem::path& childFolder, long long today) {
    std::vector<nextstep::Run> out;
    const Drive drive = Drive::at(childFolder);
    const std::vector<std::filesystem::path> weeks = pastWeeks(childFolder);
    for (auto w = weeks.rbegin(); w != weeks.rend(); ++w) {
        const Drive archive = Drive::at(*w);
        const std::vector<nextstep::Run> past = runsOf(readDisk(drive, textOf(childFolder), &archive), weekDay(*w, today));
        out.insert(out.end(), past.begin(), past.end());
    }
    return out;
}

std::vector<std::vector<Proposal>> proposeForClass(const std::vector<ChildRuns>& children, long long today, nextstep::Policy& policy) {
    nextstep::Difficulties difficulties;
    std::vector<nextstep::ChildModel> models(children.size());
    std::map<int, int> passes, required;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i].usable) continue;
        for (const nextstep::Run& r : children[i].runs) models[i].observe(r, children[i].goals[std::size_t(r.exercise)], difficulties);
        for (const nextstep::Goal& g : children[i].goals)
            if (g.onPath) ++passes[g.pass], ++required[g.required];
    }
    policy.standardPass = std::max(policy.lowestPass, mostOften(passes, policy.standardPass));
    policy.required = mostOften(required, policy.required);
    std::vector<std::vector<Proposal>> out(children.size());
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].usable) out[i] = nextstep::propose(models[i], difficulties, children[i].goals, children[i].runs, today + 1, policy);
    return out;
}

NextSteps readNextSteps(const std::filesystem::path& folder, const QDate& today) {
    NextSteps out;
    const long long now = today.toJulianDay();
    if (classroom::isClassFolder(folder)) {
        out.classFolder = folder;
        for (const classroom::Child& c : classroom::readClass(folder)) out.children.push_back({c.folder, c.name, noDisk(), {}, c.problem});
    } else {
        out.children.push_back({folder, {}, noDisk(), {}, {}});
    }
    // Every child's runs, this week's after the archive's.
    std::vector<ChildRuns> runs(out.children.size());
    for (std::size_t i = 0; i < out.children.size(); ++i) {
        ChildNextStep& c = out.children[i];
        if (!c.problem.isEmpty()) continue;
        c.disk = readDisk(Drive::at(c.folder), textOf(c.folder));
        if (!c.disk.reachable || !c.disk.signatureOk) {
            c.problem = tr("la cartella non è il dischetto di un alunno");
            continue;
        }
        if (c.name.isEmpty()) c.name = c.disk.studentName;
        runs[i] = {true, pastRunsOf(c.folder, now), goalsOf(targetsOf(c.disk))};
        const std::vector<nextstep::Run> thisWeek = runsOf(c.disk, now);
        runs[i].runs.insert(runs[i].runs.end(), thisWeek.begin(), thisWeek.end());
    }
    std::vector<std::vector<Proposal>> proposals = proposeForClass(runs, now, out.policy);
    for (std::size_t i = 0; i < out.children.size(); ++i) out.children[i].proposals = std::move(proposals[i]);
    return out;
}

QString reason(const QString& childName, const Proposal& p) {
    const QString name = oneLine(childName, disk::kMaxNameLength);
    const QString shown = titleOf(p.exercise);
    switch (p.kind) {
    case ProposalKind::Add:
        if (p.because < 0 || p.passes == 0)
            return tr("Per %1 propongo «%2»: lo supererebbe circa %3 volte su 10.").arg(name, shown).arg(int(p.chance * 10 + 0.5));
        return tr("%1 ha superato «%2» %3 con %4 esatti su %5: propongo «%6».")
            .arg(name, titleOf(p.because), times(p.passes))
            .arg(p.bestCorrect)
            .arg(p.bestAnswers)
            .arg(shown);
    case ProposalKind::Remove:
        return tr("%1 ha superato «%2» %3 con %4 esatti su %5: propongo di toglierlo dal percorso.")
            .arg(name, shown, times(p.passes))
            .arg(p.bestCorrect)
            .arg(p.bestAnswers);
    case ProposalKind::Threshold:
        if (p.goal.pass < p.fromPass)
            return tr("Per %1 «%2» è ancora difficile a %3 %: propongo %4 %, e lo supererebbe circa %5 volte su 10.")
                .arg(name, shown)
                .arg(p.fromPass)
                .arg(p.goal.pass)
                .arg(int(p.chance * 10 + 0.5));
        return tr("%1 supera «%2» con facilità: propongo %3 % invece di %4 % (lo supererebbe circa %5 volte su 10).")
            .arg(name, shown)
            .arg(p.goal.pass)
            .arg(p.fromPass)
            .arg(int(p.chance * 10 + 0.5));
    }
    return {};
}

QString what(const Proposal& p) {
    switch (p.kind) {
    case ProposalKind::Add: return tr("Aggiungi «%1»: %2 esatti, %3 %").arg(titleOf(p.exercise)).arg(p.goal.required).arg(p.goal.pass);
    case ProposalKind::Remove: return tr("Togli «%1»").arg(titleOf(p.exercise));
    case ProposalKind::Threshold: return tr("«%1»: da %2 % a %3 %").arg(titleOf(p.exercise)).arg(p.fromPass).arg(p.goal.pass);
    }
    return {};
}

QStringList acceptNextSteps(const NextSteps& steps, const std::vector<Accepted>& accepted, int* changed, bool inHistory) {
    QStringList failures;
    // One entry of the class's history for every child whose proposals were accepted.
    std::optional<classroom::HistoryCapture> own;
    std::optional<std::filesystem::path> inClass = steps.classFolder;
    if (!inClass && !steps.children.empty()) inClass = classroom::classOfChild(steps.children.front().folder);
    if (inHistory && inClass) own.emplace(*inClass, classroom::ChangeKind::Proposals);
    if (own)
        for (const Accepted& a : accepted)
            if (a.child < steps.children.size() && !a.proposals.empty()) {
                own->watchChild(bytesOf(steps.children[a.child].folder.filename()));
                own->addChild(oneLine(steps.children[a.child].name, disk::kMaxNameLength));
            }
    // One change for all: "Annulla" takes back every child's accepted proposals at once.
    TargetsChange change = newTargetsChange();
    int written = 0;
    for (const Accepted& a : accepted) {
        if (a.child >= steps.children.size() || a.proposals.empty()) continue;
        const ChildNextStep& c = steps.children[a.child];
        const Drive drive = Drive::at(c.folder);
        // Read just before writing: what the child's PC or another window wrote meanwhile stays.
        const DiskReport now = readDisk(drive, textOf(c.folder));
        std::vector<Target> wanted = targetsOf(now);
        for (const Proposal& p : a.proposals) {
            Target& t = wanted[std::size_t(p.exercise)];
            t.onPath = p.goal.onPath;
            if (!p.goal.onPath) continue;
            t.required = std::clamp(p.goal.required, kMinRequired, kMaxRequired);
            t.pass = std::clamp(p.goal.pass, kMinPass, kMaxPass);
            t.timed = p.goal.timed;
            t.seconds = std::clamp(p.goal.seconds, kMinSeconds, kMaxSeconds);
        }
        bool kept = false;
        const QStringList problems = saveTargets(drive, now, wanted, false, steps.classFolder ? &change : nullptr, &kept);
        if (kept) {
            ++written;
            change.children.push_back(bytesOf(c.folder.filename()));
        }
        if (!problems.isEmpty())
            failures << tr("%1: la cartella non si è potuta scrivere tutta (%2).").arg(oneLine(c.name, disk::kMaxNameLength), problems.join(QStringLiteral(" ")));
    }
    QString why;
    if (steps.classFolder && !change.children.empty() && !recordClassChange(*steps.classFolder, change, &why)) failures << why;
    if (own)
        if (const QString unrecorded = own->record(); !unrecorded.isEmpty()) failures << unrecorded;
    if (changed) *changed = written;
    return failures;
}

}  // namespace contalino::teacher
