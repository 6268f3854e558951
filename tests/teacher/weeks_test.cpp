// A child's weeks as a chart's numbers and drawn: the share of the path passed week by week, a
// week without work a gap and never a zero, and one exercise's right and wrong answers.
#include "path/studentdisk.h"
#include "teacher/child/week.h"
#include "teacher/weeks/weekschart.h"
#include "teacher/weeks/weeksdialog.h"
#include "teacher/weeks/weekseries.h"

#include <QChartView>
#include <QComboBox>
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

}  // namespace
}  // namespace contalino::teacher
