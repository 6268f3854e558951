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

}  // namespace
}  // namespace contalino
