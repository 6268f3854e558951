// The class table's marks of a next step waiting, worked out off the window's thread.
#include "teacher/class/classnextstep.h"

#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/threadpriority.h"
#include "teacher/class/classtablemodel.h"
#include "teacher/class/classview.h"
#include "teacher/nextstep/proposals.h"


namespace contalino::teacher {

std::unique_ptr<ClassNextSteps> ClassNextSteps::of(const ClassReport& report, const PastRuns& known, const QDate& today) {
    auto job = std::make_unique<ClassNextSteps>();
    job->today = today.toJulianDay();
    job->past = known;
    for (const ChildReport& c : report.children) {
        Child child{c.child.folder, c.child.problem.isEmpty() && c.disk.reachable && c.disk.signatureOk, {}, {}};
        if (child.usable) {
            child.thisWeek = runsOf(c.disk, job->today);
            child.goals = goalsOf(targetsOf(c.disk));
        }
        job->children.push_back(std::move(child));
    }
    return job;
}

void ClassNextSteps::start(std::function<void()> finished) {
    thread = std::thread([this, finished = std::move(finished)] {
        lowerThisThreadsPriority();
        std::vector<ChildRuns> runs(children.size());
        for (std::size_t i = 0; i < children.size() && !stop; ++i) {
            const Child& c = children[i];
            if (!c.usable) continue;
            auto known = past.find(c.folder);
            if (known == past.end()) known = past.emplace(c.folder, pastRunsOf(c.folder, today)).first;
            runs[i] = {true, known->second, c.goals};
            runs[i].runs.insert(runs[i].runs.end(), c.thisWeek.begin(), c.thisWeek.end());
        }
        if (!stop) {
            nextstep::Policy policy;
            const std::vector<std::vector<nextstep::Proposal>> proposals = proposeForClass(runs, today, policy);
            for (std::size_t i = 0; i < children.size(); ++i) {
                QStringList& lines = waiting[children[i].folder];
                for (const nextstep::Proposal& p : proposals[i]) lines << what(p);
            }
        }
        finished();
    });
}

ClassNextSteps::~ClassNextSteps() {
    stop = true;
    if (thread.joinable()) thread.join();
}

QString waitingTip(const QStringList& waiting) {
    if (waiting.isEmpty()) return {};
    QStringList lines{tr("%n proposte per il passo successivo:", "the class table's mark", int(waiting.size()))};
    constexpr qsizetype kShown = 6;
    for (const QString& w : waiting.mid(0, kShown)) lines << QStringLiteral("• ") + w;
    if (waiting.size() > kShown) lines << tr("… e altre %1").arg(waiting.size() - kShown);
    lines << tr("Per vederle e accettarle: «Il passo successivo…».");
    return lines.join(QLatin1Char('\n'));
}

// The class view's side: one working out at a time, the latest reading's after it.

void ClassView::markNextSteps() {
    if (report_.folder.empty()) return;
    if (marks_) {
        markAgain_ = true;  // what was read since is worked out once this one ends
        return;
    }
    marks_ = ClassNextSteps::of(report_, pastRuns_, QDate::currentDate());
    const int serial = ++marksStarted_;
    marks_->start([this, serial] {
        QMetaObject::invokeMethod(this, [this, serial] {
            if (marks_ && marksStarted_ == serial) finishMarks();
        }, Qt::QueuedConnection);
    });
}

void ClassView::finishMarks() {
    std::unique_ptr<ClassNextSteps> done = std::move(marks_);
    if (done->thread.joinable()) done->thread.join();
    pastRuns_ = std::move(done->past);
    waiting_ = std::move(done->waiting);
    model_->namesChanged();
    if (markAgain_) {
        markAgain_ = false;
        markNextSteps();
    }
}

bool ClassView::waitForMarks(int ms) {
    return waitWhileBusy([this] { return marks_ || job_; }, ms);
}

QStringList ClassView::waitingOf(int row) const {
    if (row < 0 || row >= int(report_.children.size())) return {};
    const auto w = waiting_.find(report_.children[std::size_t(row)].child.folder);
    return w == waiting_.end() ? QStringList{} : w->second;
}

QStringList ClassView::waitingChildren(const std::vector<int>& rows) const {
    QStringList chosen, all;
    for (int row : rows)
        if (!waitingOf(row).isEmpty()) chosen << textOf(report_.children[std::size_t(row)].child.folder);
    for (int row = 0; row < int(report_.children.size()); ++row)
        if (!waitingOf(row).isEmpty()) all << textOf(report_.children[std::size_t(row)].child.folder);
    return chosen.isEmpty() ? all : chosen;
}

void ClassView::askNextSteps() {
    if (!isOpen()) return;
    const QStringList children = waitingChildren(selectedRows());
    if (children.isEmpty()) return emit messages({tr("Nessun bambino ha una proposta per il passo successivo.")});
    emit nextStepsAsked(children);
}

}  // namespace contalino::teacher
