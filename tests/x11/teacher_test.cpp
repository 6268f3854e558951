// The teacher's window driven with real keys on an X server of the test's own: Ctrl+F from
// anywhere in the class tab goes to the search, the typed letters filter the class, and Enter
// opens the one child found.
#include "path/classfolder.h"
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

}  // namespace
}  // namespace contalino
