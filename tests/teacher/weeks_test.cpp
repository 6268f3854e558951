// A child's weeks as a chart's numbers and drawn: the share of the path passed week by week, a
// week without work a gap and never a zero, and one exercise's right and wrong answers.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "teacher/class/classview.h"
#include "teacher/child/week.h"
#include "teacher/weeks/weekschart.h"
#include "teacher/weeks/weeksdialog.h"
#include "teacher/weeks/weekseries.h"
#include "teacher/window/teacherwindow.h"

#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTableView>
#include <QLineSeries>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

TEST(Weeks, AWeekWithoutWorkIsAGapAndTheAnswersAreCounted) {
    QTemporaryDir dir;
    const fs::path child = dir.path().toStdString();
    disk::writeStudent(Drive::at(child), QStringLiteral("Giulia"));
    const disk::Settings ten{.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80};
    for (int i : {0, 1}) disk::writeSettings(Drive::at(child), disk::fileKey(0, i), ten);
    // Week 1: one of two passed; week 2: nothing done; week 3 (now): both passed.
    disk::appendResult(Drive::at(child), disk::fileKey(0, 0), {10, 0, 40, QStringLiteral("01/12/2026")});
    disk::appendResult(Drive::at(child), disk::fileKey(0, 1), {3, 4, 40, QStringLiteral("01/12/2026")});
    ASSERT_EQ(startNewWeek(child, QDate(2026, 12, 4), QStringLiteral("Giulia")).outcome, WeekOutcome::Started);
    fs::create_directories(child / kArchiveFolder / "2026-12-11");  // a week the child did not come
    disk::appendResult(Drive::at(child), disk::fileKey(0, 0), {10, 0, 40, QStringLiteral("15/12/2026")});
    disk::appendResult(Drive::at(child), disk::fileKey(0, 1), {9, 1, 40, QStringLiteral("15/12/2026")});
    const std::vector<WeekPoint> weeks = readWeeks(child);
    ASSERT_EQ(weeks.size(), 3u);
    ASSERT_TRUE(weeks[0].passed);
    EXPECT_DOUBLE_EQ(*weeks[0].passed, 0.5);
    EXPECT_FALSE(weeks[1].passed) << "no work that week: a gap, not 0%";
    ASSERT_TRUE(weeks[2].passed);
    EXPECT_DOUBLE_EQ(*weeks[2].passed, 1.0);
    EXPECT_EQ(weeks[0].answers[1], std::make_pair(3, 4));
    EXPECT_FALSE(weeks[1].answers[1]);
    EXPECT_EQ(weeks[2].answers[1], std::make_pair(9, 1));

    if (!weeksChartsBuilt()) GTEST_SKIP() << "this build draws no charts";
    WeeksDialog dialog(QStringLiteral("Giulia"), weeks);
    auto* view = qobject_cast<QChartView*>(dialog.chart());
    ASSERT_NE(view, nullptr);
    int lines = 0;
    for (QAbstractSeries* s : view->chart()->series())
        if (auto* l = qobject_cast<QLineSeries*>(s); l && s->type() == QAbstractSeries::SeriesTypeLine) ++lines;
    EXPECT_EQ(lines, 2) << "the line breaks at the week without work";
    EXPECT_EQ(dialog.shown().count(), 3) << "the whole path and the two exercises worked on";
    dialog.shown().setCurrentIndex(2);
    view = qobject_cast<QChartView*>(dialog.chart());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->chart()->title().contains(QStringLiteral("esatte ed errori")));
}

int lineSeries(QWidget* chart) {
    auto* view = qobject_cast<QChartView*>(chart);
    if (!view) return -1;
    int lines = 0;
    for (QAbstractSeries* s : view->chart()->series())
        if (s->type() == QAbstractSeries::SeriesTypeLine) ++lines;
    return lines;
}

// The class's weeks from the class tab: with no child selected, "Settimane…" reads every child's
// archive off the window's thread and draws the class, or the group in view.
TEST(Weeks, TheClassAndAGroupAreDrawnFromTheClassTab) {
    QTemporaryDir dir;
    const fs::path folder = fs::path(dir.path().toStdString()) / "1A";
    fs::create_directory(folder);
    classroom::addChildren(folder, {QStringLiteral("Giulia Romano"), QStringLiteral("Pietro Neri")});
    const fs::path giulia = folder / "Giulia Romano";
    const disk::Settings ten{.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80};
    for (const char* child : {"Giulia Romano", "Pietro Neri"})
        for (int i : {0, 1}) disk::writeSettings(Drive::at(folder / child), disk::fileKey(0, i), ten);
    // Giulia worked in the first week and this week, not in the one between.
    disk::appendResult(Drive::at(giulia), disk::fileKey(0, 0), {10, 0, 40, QStringLiteral("01/12/2026")});
    disk::appendResult(Drive::at(giulia), disk::fileKey(0, 1), {3, 4, 40, QStringLiteral("01/12/2026")});
    ASSERT_EQ(startNewWeek(giulia, QDate(2026, 12, 4), QStringLiteral("Giulia")).outcome, WeekOutcome::Started);
    fs::create_directories(giulia / kArchiveFolder / "2026-12-11");
    disk::appendResult(Drive::at(giulia), disk::fileKey(0, 0), {10, 0, 40, QStringLiteral("15/12/2026")});

    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    ASSERT_TRUE(w.openFolder(QString::fromStdString(folder.string())));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    QPushButton* weeks = nullptr;
    for (QPushButton* b : t.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Settimane…")) weeks = b;
    ASSERT_NE(weeks, nullptr);
    const auto drawn = [&] {
        weeks->click();
        const QDeadlineTimer deadline(30000);
        while ((t.isReadingWeeks() || !t.weeksDialog()) && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return t.weeksDialog();
    };
    WeeksDialog* dialog = drawn();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Settimane: la classe 1A"));
    EXPECT_EQ(dialog->shown().count(), 3) << "every exercise of the plan, and each alone";
    EXPECT_EQ(lineSeries(dialog->chart()), 3) << "the first exercise's line breaks at the week nobody worked";
    dialog->shown().setCurrentIndex(2);
    EXPECT_EQ(lineSeries(dialog->chart()), 1) << "the second exercise, not run since the first week: that week alone";

    // Pietro's group: he never worked, so every week is a gap.
    t.makeGroup({t.report().children[0].child.name == QStringLiteral("Pietro Neri") ? 0 : 1}, QStringLiteral("lunedì"));
    ASSERT_TRUE(t.waitUntilRead());
    t.showGroup(QStringLiteral("lunedì"));
    t.table().clearSelection();
    dialog->close();
    dialog = drawn();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Settimane: il gruppo «lunedì»"));
    EXPECT_EQ(lineSeries(dialog->chart()), 0);
}

}  // namespace
}  // namespace contalino::teacher
