// The teacher's window driven with real keys on an X server of the test's own: Ctrl+F from
// anywhere in the class tab goes to the search, the typed letters filter the class, and Enter
// opens the one child found; Ctrl+Z and Ctrl+Y undo and redo the class's last change on disk.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "teacher/class/childactions.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"
#include "x11/realinput.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::RealInput;

TEST(TeacherKeys, CtrlFFindsAChildAndEnterOpensTheOneFound) {
    QTemporaryDir dir;
    classroom::addChildren(dir.path().toStdString(), {QStringLiteral("Niccolò Bianchi"), QStringLiteral("Bruno Rossi"), QStringLiteral("Anna Zeta")});
    teacher::TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openClass(dir.path());
    teacher::ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    w.resize(1024, 740);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    test::presentToChild(w);
    t.table().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.table().hasFocus(); }, 5000));
    RealInput::play([](RealInput& in) { in.tap("f", {"Control_L"}); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.searchField().hasFocus(); }, 5000)) << "Ctrl+F goes to the search";
    RealInput::play([](RealInput& in) { in.type("niccolo"); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.shownRows() == 1; }, 5000)) << t.searchField().text().toStdString();
    EXPECT_EQ(t.shownName(0), QStringLiteral("Niccolò Bianchi")) << "the accent ignored";
    RealInput::play([](RealInput& in) { in.tap("Return"); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.report().studentName == QStringLiteral("Niccolò Bianchi"); }, 5000));
}

TEST(TeacherKeys, CtrlZAndCtrlYUndoAndRedoTheClassesChangeOnDisk) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Luca"), QStringLiteral("Anna")});
    teacher::TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openClass(dir.path());
    teacher::ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    int luca = -1;
    for (int r = 0; r < int(t.report().children.size()); ++r)
        if (t.report().children[std::size_t(r)].child.name == QStringLiteral("Luca")) luca = r;
    ASSERT_EQ(t.childActions().rename(luca, QStringLiteral("Luca Rossi")), QString());
    ASSERT_TRUE(t.waitUntilRead());
    auto nameOnDisk = [&] { return disk::readStudent(Drive::at(folder / "Luca")).name; };
    ASSERT_EQ(nameOnDisk(), QStringLiteral("Luca Rossi"));
    w.resize(1024, 740);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    test::presentToChild(w);
    t.table().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.table().hasFocus(); }, 5000));
    RealInput::play([](RealInput& in) { in.tap("z", {"Control_L"}); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return nameOnDisk() == QStringLiteral("Luca"); }, 5000)) << nameOnDisk().toStdString();
    ASSERT_TRUE(t.waitUntilRead());
    RealInput::play([](RealInput& in) { in.tap("y", {"Control_L"}); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return nameOnDisk() == QStringLiteral("Luca Rossi"); }, 5000)) << nameOnDisk().toStdString();
}

// The class table on a real X window of 1024 x 768: a path of ten exercises and a child to help
// need no side scroll, and nothing of the help is cut.
TEST(TeacherKeys, TenExercisesFitTheRealWindowAt1024By768) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Maria Chiara Costantini Della Rovere"), QStringLiteral("Anna Zeta")});
    const disk::Settings ten{.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80};
    for (const classroom::Child& c : classroom::readClass(folder))
        for (int i = 0; i < 10; ++i) disk::writeSettings(Drive::at(c.folder), disk::fileKey(i / 5, i % 5), ten);
    for (int i : {0, 6, 9})
        for (int run = 0; run < 3; ++run)
            disk::appendResult(Drive::at(folder / "Maria Chiara Costantini Della Rovere"), disk::fileKey(i / 5, i % 5), {2, 3, 40, QStringLiteral("03/12/2026")});
    teacher::TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openClass(dir.path());
    teacher::ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    ASSERT_EQ(t.columns(), 11);
    ASSERT_TRUE(t.report().children[0].needsHelp() || t.report().children[1].needsHelp());
    // Held at that size: a Wayland compositor chooses the size of a window that leaves it free.
    w.setFixedSize(1024, 768);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.width(), 1024);
    EXPECT_EQ(t.table().horizontalScrollBar()->maximum(), 0) << "help " << t.table().columnWidth(0) << ", an exercise " << t.table().columnWidth(1);
    EXPECT_TRUE(t.helpFits());
}

}  // namespace
}  // namespace contalino
