// The self-moving path: the child's choice file, the week's log and the step after a passed run.
#include "teacher/nextstep/selfmoving.h"

#include "core/app.h"
#include "core/guidedrun.h"
#include "path/resoconto.h"
#include "path/classhistory.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/texts.h"
#include "teacher/nextstep/proposals.h"

#include <QStringList>

namespace contalino::teacher {

SelfMoving readSelfMoving(const std::filesystem::path& childFolder) {
    SelfMoving s;
    std::optional<std::string> bytes;
    try {
        bytes = readSmallFile(childFolder / kSelfMovingFile, 4096);
    } catch (const std::exception&) {
        return s;
    }
    if (!bytes) return s;
    for (const QString& line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed(), value = line.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("da-solo")) s.on = value == QStringLiteral("sì") || value == QLatin1String("si");
        bool ok = false;
        const int n = value.toInt(&ok);
        if (key == QLatin1String("nuovi-a-settimana") && ok && n >= 1 && n <= kMaxNewAWeek) s.newAWeek = n;
    }
    return s;
}

QString saveSelfMoving(const std::filesystem::path& childFolder, const SelfMoving& s, const QString& childName) {
    const QString text = QStringLiteral("da-solo=%1\nnuovi-a-settimana=%2\n").arg(s.on ? QStringLiteral("sì") : QStringLiteral("no")).arg(s.newAWeek);
    std::optional<classroom::HistoryCapture> history =
        classroom::captureForChild(childFolder, classroom::ChangeKind::SelfMoving, childName);
    if (history) history->watch(classroom::childPath(childFolder, kSelfMovingFile));
    try {
        writeWholeBytes(childFolder / kSelfMovingFile, text.toUtf8().toStdString());
    } catch (const std::exception& e) {
        return tr("Non riesco a scrivere il percorso che va avanti da solo nella cartella %1 (%2).").arg(shownPath(childFolder), failureReason(e));
    }
    return history ? history->record() : QString();
}

QString describeSelfMoving(const SelfMoving& s) {
    if (!s.on) return tr("non va avanti da solo");
    return byCount(s.newAWeek, QT_TR_NOOP("va avanti da solo, al massimo %1 esercizio nuovo a settimana"),
                   QT_TR_NOOP("va avanti da solo, al massimo %1 esercizi nuovi a settimana"));
}

namespace {
std::string logBytes(const std::filesystem::path& childFolder) {
    try {
        return readSmallFile(childFolder / kSelfMovingLog, 64 * 1024).value_or(std::string());
    } catch (const std::exception&) {
        return {};
    }
}
}  // namespace

int addedInWeek(const std::filesystem::path& childFolder, const QDate& day) {
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    int n = 0;
    for (const QString& line : QString::fromUtf8(logBytes(childFolder)).split(QLatin1Char('\n'))) {
        const QDate d = QDate::fromString(line.left(10), QStringLiteral("yyyy-MM-dd"));
        n += d.isValid() && d >= monday && d < monday.addDays(7) ? 1 : 0;
    }
    return n;
}

std::optional<int> moveOn(const std::filesystem::path& childFolder, const QString& resultKey, const QDate& today) {
    const SelfMoving s = readSelfMoving(childFolder);
    if (!s.on || addedInWeek(childFolder, today) >= s.newAWeek) return std::nullopt;
    NextSteps steps = readNextSteps(childFolder, today);
    if (steps.children.size() != 1 || !steps.children[0].problem.isEmpty()) return std::nullopt;
    // Only a passed run moves the path on.
    const ChildNextStep& c = steps.children[0];
    const auto run = std::find_if(c.disk.exercises.begin(), c.disk.exercises.end(), [&](const ExerciseReport& e) { return e.key == resultKey; });
    if (run == c.disk.exercises.end() || !run->onPath || !run->standingKnown || !run->standing.passed) return std::nullopt;
    // The next exercise and its threshold; what the teacher takes off stays hers to decide.
    const auto add = std::find_if(c.proposals.begin(), c.proposals.end(), [](const nextstep::Proposal& p) { return p.kind == nextstep::ProposalKind::Add; });
    if (add == c.proposals.end()) return std::nullopt;
    // One entry of the class's history: the targets and the week's log, as the teacher's undo
    // takes the exercise off again and the week counts it no more.
    std::optional<classroom::HistoryCapture> history =
        classroom::captureForChild(childFolder, classroom::ChangeKind::MovedOn, oneLine(c.name, disk::kMaxNameLength));
    if (history) {
        history->watchChild(bytesOf(childFolder.filename()));
        history->watch(classroom::childPath(childFolder, kSelfMovingLog));
    }
    int changed = 0;
    if (!acceptNextSteps(steps, {{0, {*add}}}, &changed, false).isEmpty() || changed == 0) return std::nullopt;
    const std::string line = today.toString(QStringLiteral("yyyy-MM-dd")).toStdString() + " " + disk::fileKey(add->exercise / 10, add->exercise % 10).toStdString() + "\n";
    try {
        writeWholeBytes(childFolder / kSelfMovingLog, logBytes(childFolder) + line);
    } catch (const std::exception&) {
        // The exercise is on the path all the same; the week's count may miss it.
    }
    if (history) history->record();  // a history that cannot be written leaves the child's run as it is
    return add->exercise;
}

void installSelfMovingPath() {
    setAfterRecord([](App& app, const GuidedRun& run) {
        try {
            const QDate today = QDate::fromString(app.clock.shortDate(), QStringLiteral("dd/MM/yyyy"));
            return moveOn(app.drive.resolve(QStringLiteral("a:\\")), run.resultFileKey, today.isValid() ? today : QDate::currentDate()).has_value();
        } catch (const std::exception&) {
            return false;  // the run's record is written; the path stays as it was
        }
    });
}

}  // namespace contalino::teacher
