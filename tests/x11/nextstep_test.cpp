// The self-moving path in the built program: a child passes "Dalla voce al grafema - 1" with keys
// from the X server; at the end of the run the program puts the next exercise on the child's path,
// kept as a change of targets the teacher can undo. The exercise asks three right answers and
// passes at 0 %, so the run passes however many digits are tried first; two earlier runs with 2
// right of 3 make it steady, so the next one is due.
#include "path/classfolder.h"
#include "path/classhistory.h"
#include "path/studentdisk.h"
#include "platform/textfile.h"
#include "teacher/child/targetchanges.h"
#include "x11/programonx.h"
#include "x11/realinput.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::Pc;
using test::XServer;

namespace fs = std::filesystem;

int settingsOnPage1(const fs::path& child) {
    int n = 0;
    for (int i = 0; i < 10; ++i) n += fs::exists(child / "Impostazionikvr" / ("impostazioni0" + std::to_string(i) + ".kvr")) ? 1 : 0;
    return n;
}

TEST(SelfMovingPath, APassedRunPutsTheNextExerciseOnTheChildsPath) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Anna"), QStringLiteral("Luca")});
    const fs::path anna = folder / "Anna";
    disk::writeSettings(Drive::at(anna), disk::fileKey(0, 0), {.requiredCount = 3, .passPercentage = 0});
    writeWholeBytes(anna / "eseguito00.kvr", " 2 \r\n 1 \r\n 30 \r\n28/12/2026\r\n 2 \r\n 1 \r\n 30 \r\n29/12/2026\r\n");
    writeWholeBytes(anna / "passo.txt", "da-solo=sì\nnuovi-a-settimana=1\n");

    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    Pc pc(x, dir.path());
    ASSERT_TRUE(pc.running());
    // The menu, "Chi sei?" (Anna), the greeting's OK, her exercise, the OK of "Devi eseguire",
    // each waiting for what it opens. Then every digit in turn, each followed by Enter, which after
    // a right answer is "avanti" (the keyboard is on it) and the next question: each round of the
    // nine digits answers at least one question right, whichever digits the program asks. (Two
    // switches would pass through "Azzera conteggio" in the menu, and the count would start again
    // as often as the asked digits came in an unlucky order.)
    ASSERT_TRUE(pc.steps({{"Return", nullptr}, {"p", "Alt_L"}, {"Return", nullptr}, {"Return", nullptr}, {"Return", nullptr}, {"Return", nullptr}}));
    for (int round = 0; round < 10 && settingsOnPage1(anna) < 2; ++round)
        for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
            if (settingsOnPage1(anna) < 2) pc.keys({{digit, nullptr}, {"Return", nullptr}});
    // The new exercise's settings come first; the week's log and the class's history follow at
    // once: the program is stopped only when all of it is on disk.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const std::vector<classroom::HistoryEntry> history = classroom::readHistory(folder);
            return fs::exists(anna / "passo-aggiunti.txt") && !history.empty() && history.back().kind == classroom::ChangeKind::MovedOn;
        },
        30000))
        << "the week's log and the history's entry of the exercise added";
    pc.crash();

    const disk::RecentResults runs = disk::readRecentResults(Drive::at(anna), disk::fileKey(0, 0), 3);
    ASSERT_EQ(runs.count, 3u) << "the run's record";
    EXPECT_EQ(runs.last.back().correct, 3);
    EXPECT_EQ(settingsOnPage1(anna), 2) << "the next exercise is on Anna's path";
    EXPECT_TRUE(teacher::lastChangeOf(anna).has_value()) << "the targets before were kept";
    EXPECT_FALSE(teacher::classChanges(folder).empty()) << "listed in the class's changes";
    EXPECT_TRUE(fs::exists(anna / "passo-aggiunti.txt"));
}

}  // namespace
}  // namespace contalino
