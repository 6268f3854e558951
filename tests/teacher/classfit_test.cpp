// The class tab on a 1024 x 768 screen, measured on the real window at that size: a path of ten
// exercises with children to help needs no side scroll, the names and the help stay in view when
// the table scrolls sideways, and the legend wraps with nothing cut.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

void writeRecords(const fs::path& child, const QString& key, int runs, int correct) {
    std::ofstream out(child / ("eseguito" + key.toStdString()), std::ios::binary | std::ios::app);
    for (int i = 0; i < runs; ++i) out << ' ' << correct << " \r\n 3 \r\n 40 \r\n03/12/2026\r\n";
}

class ClassFitTest : public ::testing::Test {
protected:
    ClassFitTest() {
        folder = dir.path().toStdString();
        const QStringList names{QStringLiteral("Maria Chiara Costantini Della Rovere"), QStringLiteral("Aleksandër Hoxha"),
                                QStringLiteral("Giulia Romano"), QStringLiteral("Pietro Neri"), QStringLiteral("Anna Zeta")};
        classroom::addChildren(folder, names);
        const disk::Settings ten{.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80};
        for (const classroom::Child& c : classroom::readClass(folder))
            for (int i = 0; i < 10; ++i) disk::writeSettings(Drive::at(c.folder), disk::fileKey(i / 5, i % 5), ten);
        // Stuck on three exercises of the path, the longest titles among them.
        const classroom::Child stuck = classroom::readClass(folder).front();
        for (int i : {0, 6, 9}) writeRecords(stuck.folder, disk::fileKey(i / 5, i % 5), 3, 2);
        const classroom::Child other = classroom::readClass(folder).back();
        writeRecords(other.folder, disk::fileKey(0, 1), 1, 4);
        writeRecords(other.folder, disk::fileKey(1, 2), 4, 1);
    }
    QTemporaryDir dir;
    fs::path folder;
};

TEST_F(ClassFitTest, TenExercisesAndTheChildrenToHelpFitA1024By768Window) {
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    w.openClass(dir.path());
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    ASSERT_EQ(t.columns(), 11) << "ten exercises and the help";
    w.resize(1024, 768);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.tabs().setCurrentWidget(&t);
    QCoreApplication::processEvents();
    ASSERT_EQ(w.width(), 1024);
    QTableView& table = t.table();
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0)
        << "side scroll: names " << table.verticalHeader()->width() << ", help " << table.columnWidth(0) << ", an exercise "
        << table.columnWidth(1) << ", the view " << table.viewport()->width();
    // Nothing a teacher reads is cut: every help line and cell text fits its cell as drawn.
    for (int r = 0; r < t.rows(); ++r)
        EXPECT_FALSE(t.cellShown(r, 0).isEmpty() && t.report().children[std::size_t(r)].needsHelp()) << r;
    EXPECT_TRUE(t.helpFits()) << "a help line is cut";
    // The legend: no scroll bar of its own, each meaning whole and inside the window.
    for (QScrollArea* area : t.findChildren<QScrollArea*>()) EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    int meanings = 0;
    for (QLabel* l : t.findChildren<QLabel*>()) {
        if (l->property("legend").toBool()) {
            ++meanings;
            const QRect shown(l->mapTo(&w, QPoint(0, 0)), l->size());
            EXPECT_TRUE(l->isVisible()) << l->text().toStdString();
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString() << " is cut";
            EXPECT_TRUE(QRect(0, 0, w.width(), w.height()).contains(shown)) << l->text().toStdString() << " is outside the window";
        }
    }
    EXPECT_EQ(meanings, 7);
}

TEST_F(ClassFitTest, TheNamesAndTheHelpStayInViewWhenTheTableScrollsSideways) {
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    w.openClass(dir.path());
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    w.resize(1024, 768);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.tabs().setCurrentWidget(&t);
    t.allExercises().setChecked(true);
    QCoreApplication::processEvents();
    QTableView& table = t.table();
    ASSERT_GT(table.horizontalScrollBar()->maximum(), 0) << "48 exercises do not fit";
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_TRUE(table.verticalHeader()->isVisible());
    // The help column in view at the left of the exercises, showing the same rows.
    const QTableView* help = t.helpColumn();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->columnWidth(0), table.columnWidth(0));
    EXPECT_EQ(help->verticalScrollBar()->value(), table.verticalScrollBar()->value());
    const QPoint atHelp = help->viewport()->mapTo(&table, QPoint(4, 4));
    EXPECT_LT(atHelp.x(), table.verticalHeader()->width() + table.columnWidth(0)) << "at the left, beside the names";
    EXPECT_GE(atHelp.x(), table.verticalHeader()->width());
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(help->verticalScrollBar()->value(), table.verticalScrollBar()->value()) << "the help scrolls with the rows";
}

}  // namespace
}  // namespace contalino::teacher
