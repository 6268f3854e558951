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

#include <algorithm>
#include <fstream>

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

// A plan saved from one class is in the school's folder: another class of the school (or next
// year's) finds it beside the plans this PC kept before; a damaged file is left out and named.
TEST(ClassPlan, APlanSavedInTheSchoolIsFoundByItsOtherClasses) {
    QSettings(QStringLiteral("Contalino"), QStringLiteral("insegnante")).remove(QStringLiteral("piani"));
    savePlan({QStringLiteral("Dell'anno scorso"), aPlan()});  // kept on this PC before
    QTemporaryDir dir;
    const fs::path school = dir.path().toStdString();
    for (const char* name : {"1A", "2B"}) {
        fs::create_directory(school / name);
        classroom::addChildren(school / name, {QStringLiteral("Giulia")});
    }
    const fs::path plans = schoolPlansFolder(school / "1A");
    EXPECT_EQ(plans, school / kSchoolPlansFolder);
    {
        ClassPlanDialog first(0, QString(), plans);
        first.model().setTargets(aPlan());
        first.saveAs(QStringLiteral("Gennaio, numeri fino a 5"));
        first.saveAs(QStringLiteral("Febbraio/1"));
        first.saveAs(QStringLiteral("Febbraio-1"));  // the same file name as the one before: a file of its own
        EXPECT_TRUE(first.notes().isEmpty()) << first.notes().toStdString();
    }
    EXPECT_TRUE(fs::exists(plans / "Febbraio-1.txt"));
    EXPECT_TRUE(fs::exists(plans / "Febbraio-1 (2).txt"));
    // Damaged plans: bytes that are no plan, a plan one exercise short, a file cut after its name.
    std::ofstream(plans / "rotto.txt") << "\xff\xfe junk";
    std::vector<Target> short47 = aPlan();
    short47.pop_back();
    std::ofstream(plans / "corto.txt") << "Contalino, piano della classe\r\nCorto\r\n" << planText(short47).toStdString() << "\r\n";
    std::ofstream(plans / "tagliato.txt") << "Contalino, piano della classe\r\nTagliato\r\n";

    ClassPlanDialog other(0, QString(), schoolPlansFolder(school / "2B"));
    QStringList offered;
    for (int i = 1; i < other.plans().count(); ++i) offered << other.plans().itemText(i);
    ASSERT_EQ(offered.size(), 4);
    EXPECT_EQ(offered.last(), QStringLiteral("Dell'anno scorso (solo su questo PC)")) << "the school's plans first";
    QStringList ofSchool = offered.mid(0, 3);
    ofSchool.sort();
    EXPECT_EQ(ofSchool, QStringList({QStringLiteral("Febbraio-1"), QStringLiteral("Febbraio/1"), QStringLiteral("Gennaio, numeri fino a 5")}));
    for (const char* file : {"rotto.txt", "corto.txt", "tagliato.txt"})
        EXPECT_TRUE(other.notes().contains(QString::fromLatin1(file))) << file << ": " << other.notes().toStdString();
    other.model().setTargets(std::vector<Target>(48));
    ASSERT_TRUE(other.load(QStringLiteral("Gennaio, numeri fino a 5")));
    EXPECT_EQ(other.model().targets(), aPlan());
    ASSERT_TRUE(other.load(QStringLiteral("Dell'anno scorso")));
    EXPECT_EQ(other.model().targets(), aPlan());

    // Saved again under its name, the school's plan is replaced, not doubled.
    other.model().setTargets(std::vector<Target>(48));
    other.saveAs(QStringLiteral("Gennaio, numeri fino a 5"));
    const std::vector<NamedPlan> kept = schoolPlans(plans);
    ASSERT_EQ(kept.size(), 3u);
    const auto january = std::find_if(kept.begin(), kept.end(), [](const NamedPlan& p) { return p.name.startsWith(QStringLiteral("Gennaio")); });
    ASSERT_NE(january, kept.end());
    EXPECT_EQ(january->targets, std::vector<Target>(48));

    // A school folder that cannot take the plan: it is kept on this PC, and that is said.
    QTemporaryDir elsewhere;
    const fs::path blocked = fs::path(elsewhere.path().toStdString()) / kSchoolPlansFolder;
    std::ofstream(blocked) << "a file where the folder should be";
    ClassPlanDialog refused(0, QString(), blocked);
    refused.saveAs(QStringLiteral("Marzo"));
    EXPECT_TRUE(refused.notes().contains(QStringLiteral("solo su questo PC"))) << refused.notes().toStdString();
    const std::vector<NamedPlan> onThisPc = savedPlans();
    EXPECT_TRUE(std::any_of(onThisPc.begin(), onThisPc.end(), [](const NamedPlan& p) { return p.name == QStringLiteral("Marzo"); }));
}

}  // namespace
}  // namespace contalino::teacher
