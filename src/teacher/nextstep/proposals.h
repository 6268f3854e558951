// The next step for the children of a class (or one disk): each child's runs (this week's and the
// archive's) read into the model, the proposals with their reasons in a teacher's words, and
// accepting them as a change of targets like any other (kept first, listed in the class, undoable).
#pragma once

#include "core/proposals.h"
#include "teacher/child/diskreport.h"
#include "teacher/child/targets.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace contalino::teacher {

struct ChildNextStep {
    std::filesystem::path folder;
    QString name;                 // plain text
    DiskReport disk;              // as read now (the targets a save compares with)
    std::vector<nextstep::Proposal> proposals;
    QString problem;              // why no proposal could be made (Italian), empty otherwise
};

struct NextSteps {
    std::optional<std::filesystem::path> classFolder;  // when the folder was a class
    std::vector<ChildNextStep> children;
    nextstep::Policy policy;
    int waiting() const;  // children with a proposal waiting
};

// The runs a disk report holds, oldest first, with their days (an unreadable date: `fallback`).
std::vector<nextstep::Run> runsOf(const DiskReport& r, long long fallback);
nextstep::Goals goalsOf(const std::vector<Target>& targets);

// The runs of a child's past weeks (its archive), oldest first.
std::vector<nextstep::Run> pastRunsOf(const std::filesystem::path& childFolder, long long today);

// One child's runs (oldest first) and targets, as the proposals take them; a child whose folder
// could not be read is not `usable`.
struct ChildRuns {
    bool usable = false;
    std::vector<nextstep::Run> runs;
    nextstep::Goals goals{};
};
// Every child's proposals, the class's runs refining one order of difficulty; `policy` takes the
// class's threshold and required count (the ones its paths hold most often).
std::vector<std::vector<nextstep::Proposal>> proposeForClass(const std::vector<ChildRuns>& children, long long today, nextstep::Policy& policy);

// Reads a class (every child) or one child's folder or disk, and proposes.
NextSteps readNextSteps(const std::filesystem::path& folder, const QDate& today);

// "Anna ha superato «Numero successivo» due volte con 3 esatti su 3: propongo «Numero precedente»."
QString reason(const QString& childName, const nextstep::Proposal& p);
// What a proposal does: "Aggiungi «Numero precedente»: 10 esatti, 70 %" and the like.
QString what(const nextstep::Proposal& p);

// One child's chosen proposals, each as the teacher left it (its goal may have been changed).
struct Accepted {
    std::size_t child;  // index into NextSteps::children
    std::vector<nextstep::Proposal> proposals;
};
// Writes the accepted proposals as one change of targets for every child they touch (listed in
// the class, so one "Annulla" takes them all back). Returns one message per child that could not
// be written, none when all went well; `changed` counts the children written. In a class it is
// one entry of the class's history, unless `inHistory` is false (the caller keeps the entry).
QStringList acceptNextSteps(const NextSteps& steps, const std::vector<Accepted>& accepted, int* changed = nullptr, bool inHistory = true);

}  // namespace contalino::teacher
