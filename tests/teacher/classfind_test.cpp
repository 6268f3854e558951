// Finding and ordering the children of a class in the teacher's window: the search, the orders,
// the order kept for next time, and a word where the table would be blank.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "teacher/class/classfilter.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

TEST(ClassSearch, NamesAreComparedWithoutAccentsOrCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"Niccolò", "niccolo"}, {"  ŞERBAN   Popescu ", "serban popescu"}, {"Jiayi Zhāng", "jiayi zhang"}, {"Zoë", "zoe"}, {"", ""},
    };
    for (const auto& [name, folded] : cases) EXPECT_EQ(searchForm(QString::fromUtf8(name)), QString::fromUtf8(folded)) << name;
}

TEST(ClassSearch, TheSurnameComesFirstWithItsParticles) {
    const std::pair<const char*, const char*> cases[] = {
        {"Giulia Romano", "Romano Giulia"},
        {"Giulia De Luca", "De Luca Giulia"},
        {"Maria Chiara della Rovere", "della Rovere Maria Chiara"},
        {"Anna", "Anna"},
        {"De Luca", "Luca De"},  // two words: the first is the first name, whatever it is
        {"  Pietro   Neri ", "Neri Pietro"},
    };
    for (const auto& [name, surnameFirstForm] : cases) EXPECT_EQ(surnameFirst(QString::fromUtf8(name)), QString::fromUtf8(surnameFirstForm)) << name;
}

void writeRecords(const fs::path& child, const QString& key, const std::vector<std::array<int, 3>>& records, const char* date) {
    std::ofstream out(child / ("eseguito" + key.toStdString()), std::ios::binary | std::ios::app);
    for (const auto& r : records) out << ' ' << r[0] << " \r\n " << r[1] << " \r\n " << r[2] << " \r\n" << date << "\r\n";
}

class ClassFindTest : public ::testing::Test {
protected:
    ClassFindTest() {
        QSettings(QStringLiteral("Contalino"), QStringLiteral("insegnante")).remove(QStringLiteral("classe"));
        folder = dir.path().toStdString();
        classroom::addChildren(folder, {QStringLiteral("Niccolò Bianchi"), QStringLiteral("Anna Zeta"), QStringLiteral("Zoe De Angelis"),
                                        QStringLiteral("Bruno Rossi")});
        const disk::Settings ten{.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80};
        for (const char* name : {"Niccolo Bianchi", "Anna Zeta", "Zoe De Angelis", "Bruno Rossi"})
            for (int index : {0, 1}) disk::writeSettings(Drive::at(folder / name), disk::fileKey(0, index), ten);
        // Anna: both passed, long ago; Bruno: stuck on the first (to help); Zoe: one passed, the
        // other far, yesterday; Niccolò never worked.
        writeRecords(folder / "Anna Zeta", disk::fileKey(0, 0), {{10, 0, 40}}, "02/11/2026");
        writeRecords(folder / "Anna Zeta", disk::fileKey(0, 1), {{9, 0, 40}}, "03/11/2026");
        writeRecords(folder / "Bruno Rossi", disk::fileKey(0, 0), {{1, 5, 40}, {2, 5, 40}, {1, 6, 40}}, "01/12/2026");
        writeRecords(folder / "Zoe De Angelis", disk::fileKey(0, 0), {{10, 0, 40}}, "03/12/2026");
        writeRecords(folder / "Zoe De Angelis", disk::fileKey(0, 1), {{2, 0, 40}}, "03/12/2026");
    }
    QStringList shown(const ClassView& t) const {
        QStringList names;
        for (int r = 0; r < t.shownRows(); ++r) names << t.shownName(r);
        return names;
    }
    QTemporaryDir dir;
    fs::path folder;
};

TEST_F(ClassFindTest, ATeacherFindsAChildByAnyPartOfTheNameAndEnterOpensTheOneMatch) {
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(w.openFolder(dir.path()));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(shown(t), QStringList({QStringLiteral("Niccolò Bianchi"), QStringLiteral("Zoe De Angelis"), QStringLiteral("Bruno Rossi"),
                                     QStringLiteral("Anna Zeta")}))
        << "the register's order, by surname, is the first order";

    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"NICCOLO", {QStringLiteral("Niccolò Bianchi")}},
        {"ross", {QStringLiteral("Bruno Rossi")}},
        {"de ang", {QStringLiteral("Zoe De Angelis")}},
        {"z", {QStringLiteral("Zoe De Angelis"), QStringLiteral("Anna Zeta")}},
        {"", {QStringLiteral("Niccolò Bianchi"), QStringLiteral("Zoe De Angelis"), QStringLiteral("Bruno Rossi"), QStringLiteral("Anna Zeta")}},
    };
    for (const auto& c : cases) {
        t.searchField().setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(t), c.found) << c.typed;
        EXPECT_EQ(t.whyEmpty(), QString()) << c.typed;
    }
    t.searchField().setText(QStringLiteral("marta"));
    EXPECT_EQ(t.shownRows(), 0);
    EXPECT_TRUE(t.whyEmpty().contains(QStringLiteral("«marta»"))) << t.whyEmpty().toStdString();

    // Enter with two matches opens nobody; with one, that child.
    t.searchField().setText(QStringLiteral("z"));
    QTest::keyClick(&t.searchField(), Qt::Key_Return);
    EXPECT_FALSE(w.report().reachable);
    t.searchField().setText(QStringLiteral("bruno"));
    QTest::keyClick(&t.searchField(), Qt::Key_Return);
    EXPECT_EQ(w.report().studentName, QStringLiteral("Bruno Rossi"));
}

TEST_F(ClassFindTest, TheRowsFollowTheOrderChosenAndTheOrderIsKept) {
    auto chooseOrder = [](ClassView& t, ClassOrder order) {
        QComboBox& box = t.orderChoice();
        box.setCurrentIndex(box.findData(int(order)));
        emit box.activated(box.currentIndex());
    };
    {
        TeacherWindow w([] { return std::vector<fs::path>{}; });
        ASSERT_TRUE(w.openFolder(dir.path()));
        ClassView& t = w.classView();
        ASSERT_TRUE(t.waitUntilRead());
        const struct {
            ClassOrder order;
            QStringList names;
        } cases[] = {
            {ClassOrder::FirstName, {QStringLiteral("Anna Zeta"), QStringLiteral("Bruno Rossi"), QStringLiteral("Niccolò Bianchi"), QStringLiteral("Zoe De Angelis")}},
            // To help, then far, then on the way (never tried), then all passed.
            {ClassOrder::Need, {QStringLiteral("Bruno Rossi"), QStringLiteral("Zoe De Angelis"), QStringLiteral("Niccolò Bianchi"), QStringLiteral("Anna Zeta")}},
            // The share of the path passed, least first; equal shares by surname.
            {ClassOrder::Progress, {QStringLiteral("Niccolò Bianchi"), QStringLiteral("Bruno Rossi"), QStringLiteral("Zoe De Angelis"), QStringLiteral("Anna Zeta")}},
            // Never worked first, then the longest ago.
            {ClassOrder::LastWorked, {QStringLiteral("Niccolò Bianchi"), QStringLiteral("Anna Zeta"), QStringLiteral("Bruno Rossi"), QStringLiteral("Zoe De Angelis")}},
            {ClassOrder::Surname, {QStringLiteral("Niccolò Bianchi"), QStringLiteral("Zoe De Angelis"), QStringLiteral("Bruno Rossi"), QStringLiteral("Anna Zeta")}},
        };
        for (const auto& c : cases) {
            chooseOrder(t, c.order);
            EXPECT_EQ(shown(t), c.names) << orderKeyword(c.order).toStdString();
        }
        // A click on an exercise's title: its bar, lowest first (never tried at 0, by surname); a
        // second click turns it round.
        QHeaderView* header = t.table().horizontalHeader();
        ASSERT_EQ(t.columns(), 3);
        emit header->sectionClicked(2);
        EXPECT_EQ(shown(t), QStringList({QStringLiteral("Niccolò Bianchi"), QStringLiteral("Bruno Rossi"), QStringLiteral("Zoe De Angelis"), QStringLiteral("Anna Zeta")}));
        EXPECT_EQ(header->sortIndicatorSection(), 2);
        emit header->sectionClicked(2);
        EXPECT_EQ(shown(t).first(), QStringLiteral("Anna Zeta"));
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // The help column's title: by need.
        emit header->sectionClicked(0);
        EXPECT_EQ(shown(t).first(), QStringLiteral("Bruno Rossi"));
        chooseOrder(t, ClassOrder::LastWorked);
    }
    // The next window opens with the order chosen last.
    TeacherWindow again([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(again.openFolder(dir.path()));
    ASSERT_TRUE(again.classView().waitUntilRead());
    EXPECT_EQ(shown(again.classView()).first(), QStringLiteral("Niccolò Bianchi"));
    EXPECT_EQ(shown(again.classView()).last(), QStringLiteral("Zoe De Angelis"));
    EXPECT_EQ(again.classView().orderChoice().currentData().toInt(), int(ClassOrder::LastWorked));
}

// A child who starts working moves to their place in the order by themselves; the selection
// given to an action is the children selected, whatever the order.
TEST_F(ClassFindTest, TheOrderFollowsAChildWhoWorksAndActionsTakeTheChildrenSelected) {
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(w.openFolder(dir.path()));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    QComboBox& box = t.orderChoice();
    box.setCurrentIndex(box.findData(int(ClassOrder::Need)));
    emit box.activated(box.currentIndex());
    // Niccolò gets stuck: three runs without passing.
    writeRecords(folder / "Niccolo Bianchi", disk::fileKey(0, 1), {{0, 5, 40}, {0, 5, 40}, {0, 5, 40}}, "04/12/2026");
    ASSERT_TRUE(t.pollNow());
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(shown(t).mid(0, 2), QStringList({QStringLiteral("Niccolò Bianchi"), QStringLiteral("Bruno Rossi")}));
    // The first row shown selected: the action is for that child.
    t.table().selectRow(0);
    const std::vector<int> rows = t.selectedRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(t.report().children[std::size_t(rows[0])].child.name, QStringLiteral("Niccolò Bianchi"));
}

// "Solo i bambini da aiutare" when nobody needs help: the table says so, never a blank table.
TEST_F(ClassFindTest, AFilterThatHidesEveryoneSaysSo) {
    fs::remove(folder / "Bruno Rossi" / ("eseguito" + disk::fileKey(0, 0).toStdString()));
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(w.openFolder(dir.path()));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    t.onlyChildrenToHelp().setChecked(true);
    EXPECT_EQ(t.shownRows(), 0);
    EXPECT_TRUE(t.whyEmpty().contains(QStringLiteral("Nessun bambino da aiutare"))) << t.whyEmpty().toStdString();
    t.onlyChildrenToHelp().setChecked(false);
    EXPECT_EQ(t.shownRows(), 4);
    EXPECT_EQ(t.whyEmpty(), QString());
}

// Named groups kept in the class folder: the table shows one, a child may be in several, a
// second window on the class sees them, and a new week with none selected is the group's.
TEST_F(ClassFindTest, AGroupIsKeptInTheClassAndShownAndGivenItsWeek) {
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    w.confirm = [](const QString&) { return true; };
    ASSERT_TRUE(w.openFolder(dir.path()));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    auto rowOf = [&t](const QString& name) {
        for (int r = 0; r < int(t.report().children.size()); ++r)
            if (t.report().children[std::size_t(r)].child.name == name) return r;
        return -1;
    };
    const QString monday = QStringLiteral("gruppo del lunedì");
    EXPECT_EQ(t.makeGroup({rowOf(QStringLiteral("Anna Zeta")), rowOf(QStringLiteral("Bruno Rossi"))}, monday).join(QString()),
              QStringLiteral("Il gruppo ha 2 bambini."));
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(t.makeGroup({rowOf(QStringLiteral("Bruno Rossi")), rowOf(QStringLiteral("Zoe De Angelis"))}, QStringLiteral("lettura")).join(QString()),
              QStringLiteral("Il gruppo ha 2 bambini."));
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_FALSE(t.makeGroup({}, QStringLiteral("vuoto")).isEmpty()) << "a group needs children";
    EXPECT_EQ(classroom::readGroups(folder).size(), 2u);
    EXPECT_EQ(t.shownGroup(), QStringLiteral("lettura")) << "the group just made is shown";
    EXPECT_EQ(shown(t), QStringList({QStringLiteral("Zoe De Angelis"), QStringLiteral("Bruno Rossi")}));

    // Another window on the class: the groups are there, chosen from the list.
    TeacherWindow other([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(other.openFolder(dir.path()));
    ClassView& o = other.classView();
    ASSERT_TRUE(o.waitUntilRead());
    ASSERT_EQ(o.groupChoice().count(), 3) << "the whole class and two groups";
    o.groupChoice().setCurrentIndex(o.groupChoice().findText(monday));
    EXPECT_EQ(shown(o), QStringList({QStringLiteral("Bruno Rossi"), QStringLiteral("Anna Zeta")}));
    // The search within the group; the group's week takes every child of it all the same.
    o.searchField().setText(QStringLiteral("anna"));
    EXPECT_EQ(shown(o), QStringList{QStringLiteral("Anna Zeta")});
    EXPECT_EQ(o.groupRows().size(), 2u);
    o.groupChoice().setCurrentIndex(0);
    EXPECT_EQ(o.shownRows(), 1) << "the whole class, still searched";
    o.searchField().clear();
    EXPECT_EQ(o.shownRows(), 4);

    // A new week with the group in view and nobody selected: the group's two children only.
    t.showGroup(monday);
    t.table().clearSelection();
    QString asked;
    w.confirm = [&asked](const QString& question) {
        asked = question;
        return true;
    };
    QPushButton* week = nullptr;
    for (QPushButton* b : t.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Nuova setti&mana…")) week = b;
    ASSERT_NE(week, nullptr);
    week->click();
    EXPECT_TRUE(asked.contains(QStringLiteral("il gruppo «gruppo del lunedì»"))) << asked.toStdString();
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_TRUE(fs::exists(folder / "Zoe De Angelis" / ("eseguito" + disk::fileKey(0, 0).toStdString()))) << "another group's child keeps her week";
    EXPECT_FALSE(fs::exists(folder / "Anna Zeta" / ("eseguito" + disk::fileKey(0, 0).toStdString())));
}

}  // namespace
}  // namespace contalino::teacher
