// A new week: results into the child's archive (nothing deleted or overwritten), the progress
// pages empty, the targets kept, a child at work left alone, the past weeks still shown.
#include "path/childlock.h"
#include "path/classfolder.h"
#include "path/progresspage.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"
#include "teacher/child/week.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

// Checks that closing a school week moves a child's results into a dated archive folder while the
// targets stay in place. The fixture puts one child's disk, with targets and results, in a
// temporary folder. Its tests drive that disk through the plain function, under a held child lock,
// and through the teacher's window. The last test needs no fixture: it builds a class of two and
// closes the week for both at once through the class view.
class WeekTest : public ::testing::Test {
protected:
    WeekTest() {
        t.makeStudentDisk(QStringLiteral("Giulia"));
        t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 10, 80);
        // The last record reaches the required 10 with no errors, so the archived week later shows
        // 2 runs and "fatto".
        t.writeResults(0, 0, {{4, 2, 70}, {10, 0, 40}});
        t.writeResults(2, 1, {{3, 0, 20}});
    }
    fs::path folder() const { return t.disk.path().toStdString(); }
    test::TestApp t;
};

TEST_F(WeekTest, ANewWeekArchivesTheResultsAndKeepsTheTargets) {
    // Taken before the archiving, because these bytes are what the archived copy is compared with,
    // again after the second new week.
    const auto before = test::filesIn(t.disk.path());
    // The date is passed in, so the archive folder's name is known: 11 December 2026 gives
    // "2026-12-11".
    const NewWeek first = startNewWeek(folder(), QDate(2026, 12, 11), QStringLiteral("Giulia"));
    ASSERT_EQ(first.outcome, WeekOutcome::Started) << first.message.toStdString();
    EXPECT_EQ(first.archivedIn, folder() / "archivio" / "2026-12-11");
    EXPECT_EQ(t.readDiskFile(QStringLiteral("archivio/2026-12-11/eseguito00.kvr")), before.at(t.disk.path() + QStringLiteral("/eseguito00.kvr")));
    EXPECT_FALSE(t.drive->fileExists(disk::resultPath(disk::fileKey(0, 0))));
    EXPECT_TRUE(t.drive->fileExists(disk::settingsPath(disk::fileKey(0, 0)))) << "the targets stay";
    // The child's page starts empty.
    t.show(ScreenId::FormBarre0);
    EXPECT_EQ(t.screen<ProgressPage>().Shape2(0).width(), 0);
    EXPECT_TRUE(t.screen<ProgressPage>().Command1(0).isEnabled());

    // A second new week on the same day gets a folder of its own; nothing is overwritten.
    t.writeResults(0, 0, {{7, 1, 30}});
    const NewWeek second = startNewWeek(folder(), QDate(2026, 12, 11), QStringLiteral("Giulia"));
    ASSERT_EQ(second.outcome, WeekOutcome::Started);
    EXPECT_EQ(second.archivedIn.filename(), "2026-12-11-2");
    EXPECT_EQ(t.readDiskFile(QStringLiteral("archivio/2026-12-11/eseguito00.kvr")), before.at(t.disk.path() + QStringLiteral("/eseguito00.kvr")));
    EXPECT_EQ(pastWeeks(folder()).front().filename(), "2026-12-11-2") << "newest first";
    // Nothing was written since the second archive, so even a later date has nothing to close.
    EXPECT_EQ(startNewWeek(folder(), QDate(2026, 12, 12), QStringLiteral("Giulia")).outcome, WeekOutcome::NothingToArchive);
}

TEST_F(WeekTest, AChildAtWorkIsLeftAlone) {
    ChildLock::Outcome outcome;
    // The lock must stay in scope to the end of the test; released earlier, the child would no
    // longer count as at work.
    auto working = ChildLock::take(folder(), outcome);
    ASSERT_NE(working, nullptr);
    // Taken after the lock, so anything the lock itself leaves on the disk is on both sides of the
    // comparison.
    const auto before = test::filesIn(t.disk.path());
    const NewWeek w = startNewWeek(folder(), QDate(2026, 12, 11), QStringLiteral("Giulia"));
    EXPECT_EQ(w.outcome, WeekOutcome::ChildWorking);
    EXPECT_TRUE(w.message.startsWith(QStringLiteral("Giulia sta lavorando adesso")));
    EXPECT_EQ(test::filesIn(t.disk.path()), before);
}

TEST_F(WeekTest, TheWindowShowsThePastWeeks) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    // Answers yes to every question, so no dialog waits for a person.
    w.confirm = [](const QString&) { return true; };
    w.openFolder(t.disk.path());
    EXPECT_EQ(w.tabs().currentWidget(), w.results().parentWidget()) << "a disk with results opens on them";
    w.startNewWeek();
    EXPECT_EQ(w.report().exercises[0].runCount, 0u);
    // Entry 0 is the current week, entry 1 the one just archived.
    ASSERT_EQ(w.weeks().count(), 2);
    EXPECT_TRUE(w.weeks().itemText(1).startsWith(QStringLiteral("Archivio: settimana chiusa il"))) << w.weeks().itemText(1).toStdString();
    w.weeks().setCurrentIndex(1);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it itself.
    emit w.weeks().activated(1);
    QTreeWidgetItem* voce = w.results().topLevelItem(0)->child(0);
    EXPECT_EQ(voce->text(2), QStringLiteral("2"));
    EXPECT_EQ(voce->text(5), QStringLiteral("fatto"));
    EXPECT_EQ(w.report().exercises[0].runCount, 0u) << "the disk itself is this week's";
}

TEST(ClassWeek, TheClassClosesAWeekExceptForAChildAtWork) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Anna"), QStringLiteral("Luca")});
    for (const char* name : {"Anna", "Luca"}) {
        disk::writeSettings(Drive::at(folder / name), disk::fileKey(0, 0), {.requiredCount = 5, .passPercentage = 80});
        disk::appendResult(Drive::at(folder / name), disk::fileKey(0, 0), {5, 0, 20, QStringLiteral("10/12/2026")});
    }
    ChildLock::Outcome outcome;
    // Held until the test ends, so Luca is still at work when the class closes its week.
    auto luca = ChildLock::take(folder / "Luca", outcome);
    ClassView v;
    v.open(folder);
    // The children must be read before rows 0 and 1 can be chosen.
    ASSERT_TRUE(v.waitUntilRead());
    const QStringList said = v.startNewWeek({0, 1}, QDate(2026, 12, 11));
    // Waits again, so the report checked below is the one read after the archiving.
    ASSERT_TRUE(v.waitUntilRead());
    EXPECT_EQ(said.value(0), QStringLiteral("Nuova settimana per 1 bambino."));
    EXPECT_TRUE(said.value(1).contains(QStringLiteral("Luca"))) << said.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Drive::at(folder / "Anna").fileExists(disk::resultPath(disk::fileKey(0, 0))));
    EXPECT_TRUE(Drive::at(folder / "Luca").fileExists(disk::resultPath(disk::fileKey(0, 0))));
    EXPECT_EQ(v.report().children[0].disk.exercises[0].runCount, 0u);
}

// The new week's summary stays on show while the window follows the open child's folder, which
// the new week has just changed.
TEST(ClassWeek, TheSummaryStaysWithAChildOpen) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Anna"), QStringLiteral("Luca")});
    for (const char* name : {"Anna", "Luca"}) disk::appendResult(Drive::at(folder / name), disk::fileKey(0, 0), {5, 0, 20, QStringLiteral("10/12/2026")});
    ChildLock::Outcome outcome;
    auto luca = ChildLock::take(folder / "Luca", outcome);
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.show();
    w.confirm = [](const QString&) { return true; };
    w.openClass(dir.path());
    ASSERT_TRUE(w.classView().waitUntilRead());
    ASSERT_TRUE(w.openFolder(QString::fromStdString((folder / "Anna").string())));
    QPushButton* week = nullptr;
    for (QPushButton* b : w.classView().findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Nuova setti&mana…")) week = b;
    ASSERT_NE(week, nullptr);
    week->click();
    ASSERT_TRUE(w.classView().waitUntilRead());
    w.refreshIfChanged();  // Anna's folder changed: the window reads it again
    EXPECT_EQ(w.report().exercises[0].runCount, 0u) << "the window follows her folder";
    const QString shown = w.messages().text();
    EXPECT_TRUE(w.messages().isVisibleTo(&w));
    EXPECT_TRUE(shown.contains(QStringLiteral("Nuova settimana per 1 bambino."))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Stanno lavorando adesso, la loro settimana non è cambiata: Luca."))) << shown.toStdString();
}

}  // namespace
}  // namespace contalino::teacher
