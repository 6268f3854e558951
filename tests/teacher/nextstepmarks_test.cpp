// The class table marks the children with a next step waiting (beside the name, the proposals in
// its tooltip), the marks follow what the children do and the past weeks, and the proposals'
// window opens for the marked children.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "teacher/child/week.h"
#include "teacher/class/childactions.h"
#include "teacher/class/classview.h"
#include "teacher/nextstep/nextstepdialog.h"
#include "teacher/window/teacherwindow.h"
#include "teacher/nextstepclass.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

// A class: Anna passed page 1 up to "Numero successivo" twice with 3 right of 3; Bruno has not
// started; Carla's targets are the ones proposed to her, accepted (nothing waits for her).
struct MarksTest : ::testing::Test {
    QTemporaryDir dir;
    fs::path cls;
    void SetUp() override {
        cls = fs::path(dir.path().toStdString()) / "1A";
        test::makeClassWhereAnnaPassedPageOne(cls);
        settleCarla();
    }
    // Carla's proposals accepted, until none is left.
    void settleCarla() {
        for (int round = 0; round < 3; ++round) {
            const NextSteps steps = readNextSteps(cls, QDate::currentDate());
            for (std::size_t i = 0; i < steps.children.size(); ++i)
                if (steps.children[i].name == QStringLiteral("Carla") && !steps.children[i].proposals.empty())
                    ASSERT_TRUE(acceptNextSteps(steps, {{i, steps.children[i].proposals}}).isEmpty());
        }
    }
    // What the proposals' window would show for each child, by name.
    std::map<QString, QStringList> proposed() const {
        std::map<QString, QStringList> out;
        for (const ChildNextStep& c : readNextSteps(cls, QDate::currentDate()).children)
            for (const nextstep::Proposal& p : c.proposals) out[c.name] << what(p);
        return out;
    }
};

int rowOf(const ClassView& v, const QString& name) {
    for (int r = 0; r < v.rows(); ++r)
        if (v.rowName(r) == name) return r;
    return -1;
}

QString nameTip(const ClassView& v, int row) { return v.table().model()->headerData(row, Qt::Vertical, Qt::ToolTipRole).toString(); }
QImage namePicture(const ClassView& v, int row) {
    return v.table().model()->headerData(row, Qt::Vertical, Qt::DecorationRole).value<QPixmap>().toImage();
}

// Each row's mark against what the proposals' window shows: the same children, the same proposals.
void expectMarksAsProposed(const ClassView& v, const std::map<QString, QStringList>& proposed) {
    for (const QString name : {QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")}) {
        const int row = rowOf(v, name);
        ASSERT_GE(row, 0) << name.toStdString();
        const auto p = proposed.find(name);
        const QStringList expected = p == proposed.end() ? QStringList{} : p->second;
        EXPECT_EQ(v.waitingOf(row), expected) << name.toStdString();
        if (expected.isEmpty()) EXPECT_EQ(nameTip(v, row), name);
        else EXPECT_TRUE(nameTip(v, row).startsWith(name + QStringLiteral("\n\n"))) << nameTip(v, row).toStdString();
    }
}

TEST_F(MarksTest, TheChildrenWithAProposalAreMarkedAndTheirProposalsOpenFromTheTable) {
    const std::map<QString, QStringList> before = proposed();
    ASSERT_FALSE(before.count(QStringLiteral("Carla"))) << "set up: nothing waits for Carla";
    ASSERT_TRUE(before.count(QStringLiteral("Anna")) && before.count(QStringLiteral("Bruno")));

    TeacherWindow w([] { return std::vector<fs::path>{}; });
    w.openClass(QString::fromStdString(cls.string()));
    ClassView& v = w.classView();
    ASSERT_TRUE(v.waitForMarks());
    expectMarksAsProposed(v, before);
    const int anna = rowOf(v, QStringLiteral("Anna")), carla = rowOf(v, QStringLiteral("Carla"));
    EXPECT_TRUE(v.waitingOf(anna).contains(QStringLiteral("Togli «Numero successivo»")));
    // The tooltip: how many, the first few, then how many more.
    const QStringList annas = v.waitingOf(anna);
    ASSERT_GT(annas.size(), 6);
    EXPECT_TRUE(nameTip(v, anna).contains(QStringLiteral("%1 proposte per il passo successivo:\n• %2").arg(annas.size()).arg(annas.front())));
    EXPECT_FALSE(nameTip(v, anna).contains(annas.back()));
    EXPECT_TRUE(nameTip(v, anna).contains(QStringLiteral("… e altre %1").arg(annas.size() - 6)));
    EXPECT_TRUE(nameTip(v, anna).endsWith(QStringLiteral("Per vederle e accettarle: «Il passo successivo…».")));
    EXPECT_NE(namePicture(v, anna), namePicture(v, carla)) << "a mark beside the name (neither has a picture)";

    // Carla passes "Dalla voce al grafema - 1" twice at 80 %: the table reads her again, and her
    // mark follows (passed steadily: off her path).
    const Drive carlaDisk = Drive::at(cls / "Carla");
    ASSERT_TRUE(carlaDisk.fileExists(disk::settingsPath(disk::fileKey(0, 0))));
    const disk::Settings s = disk::readSettings(carlaDisk, disk::fileKey(0, 0), true);
    for (const char* day : {"28/12/2026", "29/12/2026"})
        disk::appendResult(carlaDisk, disk::fileKey(0, 0), {s.requiredCount, 0, 20, QString::fromLatin1(day)});
    const std::map<QString, QStringList> afterRuns = proposed();
    ASSERT_TRUE(afterRuns.count(QStringLiteral("Carla")));
    v.reload();
    ASSERT_TRUE(v.waitForMarks());
    expectMarksAsProposed(v, afterRuns);

    // A new week moves Anna's runs into her archive: her mark still counts them.
    ASSERT_EQ(startNewWeek(cls / "Anna", QDate::currentDate(), QStringLiteral("Anna")).outcome, WeekOutcome::Started);
    ASSERT_FALSE(pastWeeks(cls / "Anna").empty());
    const std::map<QString, QStringList> afterWeek = proposed();
    v.reload();
    ASSERT_TRUE(v.waitForMarks());
    expectMarksAsProposed(v, afterWeek);
    EXPECT_TRUE(v.waitingOf(rowOf(v, QStringLiteral("Anna"))).contains(QStringLiteral("Togli «Numero successivo»")));

    // "Il passo successivo…" of the Bambino menu: the selected child's proposals alone.
    QAction* open = nullptr;
    for (QAction* a : v.childActions().button().menu()->actions())
        if (a->text() == QStringLiteral("Il &passo successivo…")) open = a;
    ASSERT_NE(open, nullptr);
    v.table().clearSelection();
    v.table().selectRow(rowOf(v, QStringLiteral("Anna")));
    open->trigger();
    auto* dialog = w.findChild<NextStepDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->tree().topLevelItemCount(), 1);
    EXPECT_EQ(dialog->tree().topLevelItem(0)->text(NextStepDialog::What), QStringLiteral("Anna"));
    EXPECT_EQ(dialog->summary().text(), QStringLiteral("Una proposta per 1 bambino: scegli quelle da accettare, cambiale se vuoi."));
    delete dialog;

    // Nobody selected: every marked child.
    v.table().clearSelection();
    open->trigger();
    dialog = w.findChild<NextStepDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->tree().topLevelItemCount(), int(afterWeek.size()));
    delete dialog;
}

}  // namespace
}  // namespace contalino::teacher
