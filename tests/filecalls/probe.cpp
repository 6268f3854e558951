// contalino-fscalls: does one of the class's operations on a class folder, between two marks that
// a system-call trace can find (a failed access() of "/contalino-fscalls-begin" and "-end"), so
// that a tracer counts the file-system calls of that operation alone, on the real code paths:
//
//   open FOLDER          the teacher's window reading the class
//   poll FOLDER          a poll when nothing changed
//   refresh FOLDER       a poll after the first child's lock (held since before the reading) was refreshed
//   lock FOLDER          a poll after the first child's lock was taken, refreshed and given back
//   record FOLDER        a poll after one record of the first child
//   chisei FOLDER        "Chi sei?" reading the class list
//   progress FOLDER      the first child's progress page 1 drawn
//
// It prints the number of children and of files and folders in the class (for the per-child
// figures). Setting up (the first reading, the record) happens outside the marks.
#include "core/app.h"
#include "core/screenid.h"
#include "path/childlock.h"
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "teacher/class/classreport.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

using namespace contalino;

namespace {
void mark(const char* which) { ::access(which, F_OK); }

struct Counts {
    long files = 0, folders = 0;
};
Counts countTree(const std::filesystem::path& folder) {
    Counts c;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) (e.is_directory() ? c.folders : c.files)++;
    return c;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: contalino-fscalls open|poll|refresh|lock|record|chisei|progress CARTELLA\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const std::string op = argv[1];
    const std::filesystem::path folder = argv[2];
    const Counts tree = countTree(folder);
    std::unique_ptr<ChildLock> held;
    if (op == "refresh") {
        ChildLock::Outcome outcome;
        const std::vector<classroom::Child> all = classroom::readClass(folder);
        if (all.empty() || !(held = ChildLock::take(all[0].folder, outcome))) return 1;
    }
    teacher::ClassReport report;
    if (op == "refresh" && !held->refresh()) return 1;
    if (op != "open" && op != "chisei" && op != "progress") report = teacher::readClassReport(folder);
    if (op == "record" && !report.children.empty()) {
        disk::appendResult(Drive::at(report.children[0].child.folder), disk::fileKey(0, 0), {5, 1, 20, QStringLiteral("17/12/2026")});
    }
    if (op == "lock" && !report.children.empty()) {
        ChildLock::Outcome outcome;
        auto lock = ChildLock::take(report.children[0].child.folder, outcome);
        if (!lock || !lock->refresh()) return 1;
    }
    std::size_t children = report.children.size();
    if (op == "progress") {
        test::TestApp t;
        const std::vector<classroom::Child> all = classroom::readClass(folder);
        if (all.empty()) return 1;
        *t.drive = Drive::at(all[0].folder);
        t.state().pathMode = true;
        mark("/contalino-fscalls-begin");
        t.show(progressPage(1));
        mark("/contalino-fscalls-end");
        children = 1;
    } else {
        mark("/contalino-fscalls-begin");
        if (op == "open") children = teacher::readClassReport(folder).children.size();
        else if (op == "chisei") children = classroom::readClass(folder).size();
        else teacher::pollAndApply(report);
        mark("/contalino-fscalls-end");
    }
    std::printf("children %zu files %ld folders %ld\n", children, tree.files, tree.folders);
    return 0;
}
