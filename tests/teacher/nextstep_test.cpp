// The next step in the teacher's window: each child's proposals with their reasons, ticked for
// some children, changed before accepting, written as one change that "Annulla" takes back.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "teacher/nextstep/nextstepdialog.h"
#include "teacher/window/teacherwindow.h"
#include "teacher/nextstepclass.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace contalino::teacher {
namespace {

// A class: Anna passed page 1 up to "Numero successivo" twice with 3 right of 3; Bruno and Carla
// have not started.
struct NextStepWindowTest : ::testing::Test {
    QTemporaryDir dir;
    std::filesystem::path cls;
    void SetUp() override {
        cls = std::filesystem::path(dir.path().toStdString()) / "1A";
        test::makeClassWhereAnnaPassedPageOne(cls);
    }
    std::optional<disk::Settings> settings(const char* child, int page, int index) const {
        const Drive d = Drive::at(cls / child);
        if (!d.fileExists(disk::settingsPath(disk::fileKey(page - 1, index)))) return std::nullopt;
        return disk::readSettings(d, disk::fileKey(page - 1, index), true);
    }
};

QTreeWidgetItem* branch(QTreeWidget& tree, const QString& name) {
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (tree.topLevelItem(i)->text(NextStepDialog::What) == name) return tree.topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* line(QTreeWidgetItem* child, const QString& starts) {
    for (int k = 0; child && k < child->childCount(); ++k)
        if (child->child(k)->text(NextStepDialog::What).startsWith(starts)) return child->child(k);
    return nullptr;
}

TEST_F(NextStepWindowTest, TheTeacherTicksSomeChildrenChangesOneAndUndoesItAll) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openClass(QString::fromStdString(cls.string()));
    ASSERT_TRUE(w.classView().waitUntilRead());
    QAction* open = nullptr;
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Il passo successi&vo…")) open = a;
    ASSERT_NE(open, nullptr);
    open->trigger();
    auto* dialog = w.findChild<NextStepDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->summary().text(), QStringLiteral("Proposte per 3 bambini: scegli quelle da accettare, cambiale se vuoi."));

    QTreeWidget& tree = dialog->tree();
    QTreeWidgetItem* anna = branch(tree, QStringLiteral("Anna"));
    QTreeWidgetItem* bruno = branch(tree, QStringLiteral("Bruno"));
    ASSERT_TRUE(anna && bruno && branch(tree, QStringLiteral("Carla")));
    QTreeWidgetItem* next = line(anna, QStringLiteral("Aggiungi «Numero precedente»"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(NextStepDialog::Why),
              QStringLiteral("Anna ha superato «Numero successivo» due volte con 3 esatti su 3: propongo «Numero precedente»."));
    EXPECT_NE(line(anna, QStringLiteral("Togli «Numero successivo»")), nullptr);
    tree.setCurrentItem(next);
    EXPECT_EQ(dialog->reasonShown().text(), next->text(NextStepDialog::Why)) << "the chosen line's reason, whole";

    // Only the numbers can be changed, each within what the progress page can draw.
    QAbstractItemDelegate* delegate = tree.itemDelegate();
    const QModelIndex passCell = tree.indexFromItem(next, NextStepDialog::Pass);
    std::unique_ptr<QWidget> editor(delegate->createEditor(tree.viewport(), {}, passCell));
    auto* box = qobject_cast<QSpinBox*>(editor.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->maximum(), 100);
    EXPECT_EQ(delegate->createEditor(tree.viewport(), {}, tree.indexFromItem(next, NextStepDialog::Why)), nullptr);
    EXPECT_EQ(delegate->createEditor(tree.viewport(), {}, tree.indexFromItem(line(anna, QStringLiteral("Togli")), NextStepDialog::Pass)), nullptr);

    // Anna: "Numero precedente" alone, changed to 5 right at 70 %; Bruno: all of his; Carla: none.
    next->setData(NextStepDialog::Required, Qt::EditRole, 5);
    next->setData(NextStepDialog::Pass, Qt::EditRole, 70);
    next->setCheckState(NextStepDialog::What, Qt::Checked);
    bruno->setCheckState(NextStepDialog::What, Qt::Checked);
    const int brunos = bruno->childCount();
    dialog->acceptButton().click();

    const auto added = settings("Anna", 1, 8);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->requiredCount, 5);
    EXPECT_EQ(added->passPercentage, 70);
    EXPECT_TRUE(settings("Anna", 1, 7)) << "not ticked: still on the path";
    EXPECT_TRUE(settings("Bruno", 1, 0));
    int onBrunos = 0;
    for (int x = 0; x < 10; ++x) onBrunos += settings("Bruno", 1, x) ? 1 : 0;
    EXPECT_GE(onBrunos, 1);
    EXPECT_LE(onBrunos, brunos);
    for (int x = 0; x < 10; ++x) EXPECT_FALSE(settings("Carla", 1, x)) << x;
    EXPECT_TRUE(w.messages().text().contains(QStringLiteral("Accettate"))) << w.messages().text().toStdString();
    EXPECT_TRUE(w.messages().text().contains(QStringLiteral("per 2 bambini")));
    // Read again: what Bruno was given is no longer proposed; Carla's still is.
    EXPECT_EQ(branch(dialog->tree(), QStringLiteral("Bruno")), nullptr);
    EXPECT_NE(branch(dialog->tree(), QStringLiteral("Carla")), nullptr);

    // One change for both children: one "Annulla" takes it back.
    ASSERT_TRUE(w.classView().waitUntilRead());
    w.confirm = [](const QString&) { return true; };
    ASSERT_TRUE(w.undoTargets()) << w.messages().text().toStdString();
    EXPECT_FALSE(settings("Anna", 1, 8));
    EXPECT_TRUE(settings("Anna", 1, 7));
    EXPECT_FALSE(settings("Bruno", 1, 0));
}

TEST_F(NextStepWindowTest, NothingTickedWritesNothingAndAcceptedProposalsAreNotProposedAgain) {
    // Carla's path holds five exercises at 80 % she has not tried: their thresholds are proposed.
    const Drive carla = Drive::at(cls / "Carla");
    disk::Settings s;
    s.requiredCount = 3;
    s.passPercentage = 80;
    for (int x : {0, 1, 2, 3, 4}) disk::writeSettings(carla, disk::fileKey(0, x), s);
    NextStepDialog one(cls / "Carla");
    ASSERT_EQ(one.steps().waiting(), 1);
    EXPECT_EQ(one.acceptTicked(), QStringList{QStringLiteral("Nessuna proposta scelta.")});
    for (int x : {0, 1, 2, 3, 4}) EXPECT_EQ(settings("Carla", 1, x)->passPercentage, 80);
    one.tickAll(true);
    const QStringList said = one.acceptTicked();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said[0].endsWith(QStringLiteral("per 1 bambino: «Annulla l'ultima modifica degli obiettivi» le toglie tutte."))) << said[0].toStdString();
    NextStepDialog after(cls / "Carla");
    EXPECT_EQ(after.summary().text(), QStringLiteral("Nessuna proposta: gli obiettivi vanno bene come sono."));
    EXPECT_FALSE(after.acceptButton().isEnabled());
}

}  // namespace
}  // namespace contalino::teacher
