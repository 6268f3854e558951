// A class's weeks: the share of children who passed each exercise of the plan week by week, a
// week nobody worked a gap and never a zero, weeks closed on two days of one calendar week one
// week of the class; and the weeks drawn as pictures on the parents' pages and the class PDF.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "teacher/child/week.h"
#include "teacher/class/classreport.h"
#include "teacher/reports/parentspages.h"
#include "teacher/reports/reportpdf.h"
#include "teacher/weeks/classweeks.h"
#include "teacher/weeks/weekschart.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

QString run(const QString& tool, const QStringList& args) {
    const QString found = QStandardPaths::findExecutable(tool);
    if (found.isEmpty()) ADD_FAILURE() << tool.toStdString() << " (poppler-utils) is missing";
    QProcess p;
    p.start(found, args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF that hold a picture, as pdfimages lists them.
std::vector<int> pagesWithPictures(const QString& pdf) {
    std::vector<int> pages;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() > 3 && f[2] == QStringLiteral("image")) pages.push_back(f[0].toInt());
    }
    return pages;
}

// Giulia and Pietro with the first two exercises on their path. In the week closed on Friday
// 04/12 Giulia passed the first and not the second; Pietro's week was closed on Saturday 05/12
// (the same calendar week), with the first tried and not passed. The next week nobody came. This
// week Giulia passed both and Pietro did nothing. Anna has no work at all.
class ClassWeeksTest : public ::testing::Test {
protected:
    ClassWeeksTest() {
        folder = fs::path(dir.path().toStdString()) / "1A";
        fs::create_directory(folder);
        classroom::addChildren(folder, {QStringLiteral("Giulia Romano"), QStringLiteral("Pietro Neri"), QStringLiteral("Anna Zeta")});
        const disk::Settings ten{.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80};
        for (const char* child : {"Giulia Romano", "Pietro Neri"})
            for (int i : {0, 1}) disk::writeSettings(at(child), disk::fileKey(0, i), ten);
        disk::appendResult(at("Giulia Romano"), disk::fileKey(0, 0), {10, 0, 40, QStringLiteral("01/12/2026")});
        disk::appendResult(at("Giulia Romano"), disk::fileKey(0, 1), {3, 4, 40, QStringLiteral("01/12/2026")});
        disk::appendResult(at("Pietro Neri"), disk::fileKey(0, 0), {2, 8, 40, QStringLiteral("02/12/2026")});
        EXPECT_EQ(startNewWeek(folder / "Giulia Romano", QDate(2026, 12, 4), QStringLiteral("Giulia")).outcome, WeekOutcome::Started);
        EXPECT_EQ(startNewWeek(folder / "Pietro Neri", QDate(2026, 12, 5), QStringLiteral("Pietro")).outcome, WeekOutcome::Started);
        for (const char* child : {"Giulia Romano", "Pietro Neri"}) fs::create_directories(folder / child / kArchiveFolder / "2026-12-11");
        disk::appendResult(at("Giulia Romano"), disk::fileKey(0, 0), {10, 0, 40, QStringLiteral("15/12/2026")});
        disk::appendResult(at("Giulia Romano"), disk::fileKey(0, 1), {9, 1, 40, QStringLiteral("15/12/2026")});
        report = readClassReport(folder);
    }
    Drive at(const std::string& child) const { return Drive::at(folder / child); }
    int row(const char* name) const {
        for (std::size_t r = 0; r < report.children.size(); ++r)
            if (report.children[r].child.name == QString::fromUtf8(name)) return int(r);
        ADD_FAILURE() << name << " is not in the class";
        return -1;
    }
    QTemporaryDir dir, out;
    fs::path folder;
    ClassReport report;
};

TEST_F(ClassWeeksTest, TheShareOfChildrenWhoPassedEachExerciseWeekByWeek) {
    const ClassWeeks weeks = readClassWeeks(report, {});
    ASSERT_EQ(weeks.exercises, (std::vector<std::size_t>{0, 1}));
    ASSERT_EQ(weeks.weeks.size(), 3u) << "Friday's and Saturday's weeks are one week of the class";
    const std::optional<double> gap;
    struct Expected {
        int worked;
        std::optional<double> first, second;
    };
    const Expected expected[] = {{2, 0.5, 0.0}, {0, gap, gap}, {1, 1.0, 1.0}};
    for (std::size_t w = 0; w < 3; ++w) {
        SCOPED_TRACE(weeks.weeks[w].title.toStdString());
        EXPECT_EQ(weeks.weeks[w].worked, expected[w].worked);
        EXPECT_EQ(weeks.weeks[w].passed[0], expected[w].first);
        EXPECT_EQ(weeks.weeks[w].passed[1], expected[w].second) << "a week with no work is a gap, not 0%";
    }
    EXPECT_EQ(weeks.weeks[0].title, QStringLiteral("settimana chiusa il 05/12/2026"));

    // A group: Pietro alone worked only in the first week, and passed nothing.
    const ClassWeeks pietro = readClassWeeks(report, {row("Pietro Neri")});
    ASSERT_EQ(pietro.weeks.size(), 3u);
    EXPECT_EQ(pietro.weeks[0].passed[0], std::optional<double>(0.0));
    EXPECT_EQ(pietro.weeks[2].passed[0], gap) << "this week Pietro did nothing";
    EXPECT_EQ(pietro.weeks[0].passed[1], gap) << "an exercise nobody ran that week is a gap too";
}

TEST_F(ClassWeeksTest, TheWeeksArePicturesOnTheParentsPagesAndTheClassPdf) {
    const QString parents = out.filePath(QStringLiteral("genitori.pdf"));
    QString error;
    ASSERT_TRUE(writeParentsPdf(parents, report, QDate(2026, 12, 16), &error)) << error.toStdString();
    const QString whole = out.filePath(QStringLiteral("classe.pdf"));
    const ClassWeeks weeks = readClassWeeks(report, {});
    ASSERT_TRUE(writeClassPdf(whole, report, QDate(2026, 12, 16), &error, false, &weeks)) << error.toStdString();
    const QString classText = run(QStringLiteral("pdftotext"), {whole, QStringLiteral("-")});
    const int classPages = int(classText.count(QLatin1Char('\f')));
    if (!weeksChartsBuilt()) {
        // Without charts the pages are as they were: no picture, no page of weeks.
        EXPECT_TRUE(pagesWithPictures(parents).empty());
        EXPECT_TRUE(pagesWithPictures(whole).empty());
        EXPECT_FALSE(classText.contains(QStringLiteral("le settimane della classe")));
        return;
    }
    // The pages in the class's order: Anna (never worked: no chart), Giulia, Pietro.
    EXPECT_EQ(pagesWithPictures(parents), (std::vector<int>{2, 3}));
    ASSERT_EQ(classPages, 2) << "the table, then the weeks";
    EXPECT_TRUE(classText.split(QLatin1Char('\f')).value(1).contains(QStringLiteral("le settimane della classe 1A")));
    EXPECT_EQ(pagesWithPictures(whole), (std::vector<int>{2}));

    // A class where nobody ever worked has no page of weeks.
    const ClassWeeks none = readClassWeeks(report, {row("Anna Zeta")});
    ASSERT_TRUE(writeClassPdf(whole, report, QDate(2026, 12, 16), &error, false, &none)) << error.toStdString();
    EXPECT_TRUE(pagesWithPictures(whole).empty());
}

}  // namespace
}  // namespace contalino::teacher
