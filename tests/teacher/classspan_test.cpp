// Results for a span of dates: each child's runs of those days from this week's files and the
// archive, against today's targets, so that the class table's colours, counts and the children to
// help are the span's; read off the window's thread and followed while children work.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "teacher/child/week.h"
#include "teacher/class/classspan.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

QString day(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Luca, 10 right answers at 80% to pass the first exercise: three runs not passed in the week
// closed on 20/11, one passed in the week closed on 04/12, one not passed this week.
TEST(ClassSpan, TheRunsOfTheDaysInTheSpanMakeTheCell) {
    QTemporaryDir dir;
    const fs::path luca = dir.path().toStdString();
    disk::writeStudent(Drive::at(luca), QStringLiteral("Luca"));
    disk::writeSettings(Drive::at(luca), disk::fileKey(0, 0), {.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80});
    const auto run = [&](int right, const char* date) {
        disk::appendResult(Drive::at(luca), disk::fileKey(0, 0), {std::int16_t(right), std::int16_t(10 - right), 40, QString::fromLatin1(date)});
    };
    run(2, "16/11/2026");
    run(3, "17/11/2026");
    run(1, "18/11/2026");
    ASSERT_EQ(startNewWeek(luca, QDate(2026, 11, 20), QStringLiteral("Luca")).outcome, WeekOutcome::Started);
    run(10, "01/12/2026");
    ASSERT_EQ(startNewWeek(luca, QDate(2026, 12, 4), QStringLiteral("Luca")).outcome, WeekOutcome::Started);
    run(4, "15/12/2026");
    const std::vector<ReadWeek> weeks = readChildWeeks(luca, kSpanRuns);
    ASSERT_EQ(weeks.size(), 3u);

    struct Case {
        const char* what;
        DateSpan span;
        std::size_t runs;
        Cell cell;
    };
    const Case cases[] = {
        {"the first week alone: stuck", {QDate(2026, 11, 16), QDate(2026, 11, 20)}, 3, Cell::Stuck},
        {"the second week: passed", {QDate(2026, 11, 21), QDate(2026, 12, 4)}, 1, Cell::Done},
        {"across two weeks: the last run makes the bar", {QDate(2026, 12, 1), QDate(2026, 12, 16)}, 2, Cell::Far},
        {"part of a week, its first day and its last", {QDate(2026, 11, 17), QDate(2026, 11, 18)}, 2, Cell::Far},
        {"every week: five runs, the last not passed", {QDate(2026, 11, 1), QDate(2026, 12, 31)}, 5, Cell::Stuck},
        {"days with no run", {QDate(2027, 1, 1), QDate(2027, 1, 31)}, 0, Cell::NotTried},
    };
    for (const Case& c : cases) {
        const DiskReport r = spanOf(weeks, c.span);
        EXPECT_EQ(r.exercises[0].runCount, c.runs) << c.what;
        EXPECT_EQ(cellOf(r.exercises[0]), c.cell) << c.what;
        EXPECT_TRUE(r.exercises[0].onPath) << "today's targets: " << c.what;
    }
    // A week closed before the span begins is not read at all.
    EXPECT_EQ(readChildWeeks(luca, kSpanRuns, QDate(2026, 11, 21)).size(), 2u);
}

// The class tab: "Le ultime 4 settimane" shows the archive's runs, the help column follows, a
// child who works while the span is shown is read again, and "Questa settimana" comes back.
TEST(ClassSpan, TheClassTabShowsTheLastFourWeeksAndFollowsAChildWhoWorks) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Anna"), QStringLiteral("Luca")});
    const fs::path luca = folder / "Luca";
    for (const char* child : {"Anna", "Luca"})
        disk::writeSettings(Drive::at(folder / child), disk::fileKey(0, 0), {.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80});
    const QDate today = QDate::currentDate();
    // Three runs not passed ten days ago, in a week closed a week ago; nothing this week.
    for (int right : {2, 3, 1})
        disk::appendResult(Drive::at(luca), disk::fileKey(0, 0), {std::int16_t(right), std::int16_t(10 - right), 40, day(today.addDays(-10))});
    ASSERT_EQ(startNewWeek(luca, today.addDays(-7), QStringLiteral("Luca")).outcome, WeekOutcome::Started);
    // And a run two months ago, in its week's archive: out of the last 4 weeks.
    const fs::path old = luca / kArchiveFolder / today.addDays(-60).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    fs::create_directories(old);
    disk::appendResult(Drive::at(old), disk::fileKey(0, 0), {1, 9, 40, day(today.addDays(-62))});

    TeacherWindow w([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(w.openFolder(QString::fromStdString(folder.string())));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    const int row = t.report().children[0].child.name == QStringLiteral("Luca") ? 0 : 1;
    ASSERT_EQ(t.cellShown(row, 1), QStringLiteral("da fare")) << "this week Luca has not worked";
    ASSERT_EQ(t.cellShown(row, 0), QString());

    emit t.spanChoice().activated(1);
    ASSERT_TRUE(t.waitUntilRead());
    ASSERT_TRUE(t.shownSpan());
    EXPECT_EQ(t.shownSpan()->from, today.addDays(-27));
    EXPECT_TRUE(t.cellShown(row, 1).startsWith(QStringLiteral("da aiutare"))) << t.cellShown(row, 1).toStdString();
    EXPECT_TRUE(t.cellShown(row, 0).contains(QStringLiteral("3 volte"))) << t.cellShown(row, 0).toStdString();
    EXPECT_EQ(t.cellColourShown(row, 1), cellColour(Cell::Stuck));

    // Luca works now: his row alone is read again for the span.
    disk::appendResult(Drive::at(luca), disk::fileKey(0, 0), {4, 6, 40, day(today)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.cellShown(row, 0).contains(QStringLiteral("4 volte")); }, 10000)) << t.cellShown(row, 0).toStdString();
    ASSERT_TRUE(t.waitUntilRead());

    // This week again: the one run of today.
    emit t.spanChoice().activated(0);
    EXPECT_FALSE(t.shownSpan());
    EXPECT_TRUE(t.cellShown(row, 1).startsWith(QStringLiteral("da superare"))) << t.cellShown(row, 1).toStdString();
    EXPECT_EQ(t.cellShown(row, 0), QString());

    // From one day to another: a span in the past, and one back to the run two months ago.
    const std::pair<DateSpan, const char*> spans[] = {{{today.addDays(-12), today.addDays(-8)}, "3 volte"}, {{today.addDays(-70), today}, "5 volte"}};
    for (const auto& [span, runs] : spans) {
        t.showSpan(span);
        ASSERT_TRUE(t.waitUntilRead());
        EXPECT_EQ(t.spanChoice().currentIndex(), 2);
        EXPECT_TRUE(t.cellShown(row, 0).contains(QString::fromLatin1(runs))) << runs << ": " << t.cellShown(row, 0).toStdString();
    }
}

}  // namespace
}  // namespace contalino::teacher
