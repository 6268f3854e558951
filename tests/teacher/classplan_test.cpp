// A class plan set once: saved by name and loaded again, given to the whole class after one
// confirmation that names the exercises and the children, each child's targets on disk.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "teacher/child/targetsmodel.h"
#include "teacher/class/classplan.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

std::vector<Target> aPlan() {
    std::vector<Target> plan(48);
    plan[0] = {.onPath = true, .required = 5, .pass = 60};
    plan[12] = {.onPath = true, .required = 8, .pass = 90, .timed = true, .seconds = 45};
    return plan;
}

TEST(ClassPlan, APlanIsKeptByNameAndDamagedOnesAreLeftOut) {
    QSettings(QStringLiteral("Contalino"), QStringLiteral("insegnante")).remove(QStringLiteral("piani"));
    savePlan({QStringLiteral("Gennaio, numeri fino a 5"), aPlan()});
    savePlan({QStringLiteral("Febbraio/1"), std::vector<Target>(48)});
    QSettings(QStringLiteral("Contalino"), QStringLiteral("insegnante")).setValue(QStringLiteral("piani/rotto"), QStringList{QStringLiteral("Rotto"), QStringLiteral("1,2,3")});
    const std::vector<NamedPlan> plans = savedPlans();
    ASSERT_EQ(plans.size(), 2u) << "a damaged plan is left out";
    EXPECT_EQ(plans[1].name, QStringLiteral("Gennaio, numeri fino a 5"));
    EXPECT_EQ(plans[1].targets, aPlan());
    const std::pair<const char*, bool> texts[] = {{"1,0,80,0,120", false}, {"", false}};
    for (const auto& [text, ok] : texts) EXPECT_EQ(planOfText(QString::fromLatin1(text)).has_value(), ok) << text;
    std::vector<Target> outOfRange = aPlan();
    outOfRange[3].pass = 150;
    EXPECT_FALSE(planOfText(planText(outOfRange))) << "a pass mark past 100%";
    EXPECT_TRUE(planOfText(planText(aPlan())));
    // The dialog loads it into its table.
    ClassPlanDialog dialog(0, QString());
    EXPECT_TRUE(dialog.load(QStringLiteral("Gennaio, numeri fino a 5")));
    EXPECT_EQ(dialog.model().targets(), aPlan());
    EXPECT_EQ(dialog.scope(), ClassPlanDialog::Scope::Class) << "nobody selected: the whole class";
}

TEST(ClassPlan, APlanGoesToTheWholeClassAfterOneConfirmationThatNamesItAll) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    QStringList names;
    for (int i = 1; i <= 25; ++i) names << QStringLiteral("Bambino %1").arg(i);
    classroom::addChildren(folder, names);
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    QStringList asked;
    w.confirm = [&asked](const QString& q) {
        asked << q;
        return true;
    };
    ASSERT_TRUE(w.openFolder(dir.path()));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    std::vector<int> all;
    for (int r = 0; r < 25; ++r) all.push_back(r);
    const QStringList said = t.givePlan(aPlan(), all);
    EXPECT_EQ(said.join(QString()), QStringLiteral("Piano dato a 25 bambini.")) << said.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(exerciseName(catalogue::all()[12]) + QStringLiteral(": 8 esatte in 45 s, soglia 90%"))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("Per 25 bambini: Bambino 1,"))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("e altri 17")));
    EXPECT_LT(asked[0].count(QLatin1Char('\n')), 10) << "not a line per child";
    for (const char* child : {"Bambino 1", "Bambino 25"}) {
        const disk::Settings s = disk::readSettings(Drive::at(folder / child), disk::fileKey(catalogue::all()[12].page - 1, catalogue::all()[12].index), true);
        EXPECT_EQ(s.requiredCount, 8) << child;
        EXPECT_EQ(s.passPercentage, 90) << child;
    }
    EXPECT_TRUE(t.historyLines().value(0).startsWith(QStringLiteral("Obiettivi di 25 bambini"))) << "one entry of the history";
}

}  // namespace
}  // namespace contalino::teacher
