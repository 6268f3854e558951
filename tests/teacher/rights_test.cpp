// A child's folder the teacher's account may not read: the window and contalino-disco say that
// reading it is not allowed and whom to ask, and the child is not counted among those to help.
// Run as an ordinary account (root reads every folder, so nothing would be refused).
#include "path/classfolder.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32  // accounts and rights as Linux has them

constexpr const char* kRefusedClass = "CONTALINO_TEST_REFUSED_CLASS";

struct Outcome {
    int exitCode = -1;
    QString out, err;
};

// A command as the school's ordinary account runs it: under nobody when this is root.
Outcome asOrdinaryUser(const QStringList& command, const QStringList& environment = {}) {
    QStringList all;
    if (::geteuid() == 0)
        all << QStringLiteral("setpriv") << QStringLiteral("--reuid=nobody") << QStringLiteral("--regid=nogroup") << QStringLiteral("--clear-groups");
    all << QStringLiteral("env") << environment << command;
    QProcess p;
    p.start(all.first(), all.mid(1));
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The part that runs as the ordinary account, in a process of its own (skipped otherwise): the
// class window opened, Bruno's row double-clicked.
TEST(UnreadableChild, InTheWindowOfTheTeachersAccount) {
    const QString cls = qEnvironmentVariable(kRefusedClass);
    if (cls.isEmpty()) GTEST_SKIP() << "run by TheWindowAndTheToolSayWhomToAsk as an ordinary account";
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(w.openFolder(cls));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    int bruno = -1;
    for (std::size_t r = 0; r < t.report().children.size(); ++r)
        if (t.report().children[r].child.folder.filename() == "Bruno") bruno = int(r);
    ASSERT_GE(bruno, 0);
    EXPECT_FALSE(t.report().children[std::size_t(bruno)].needsHelp()) << "a right refused is no child to help";
    for (QLabel* l : t.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Classe in "))) EXPECT_FALSE(l->text().contains(QStringLiteral("Bruno"))) << l->text().toStdString();
    emit t.table().doubleClicked(t.table().model()->index(bruno, 0));
    const QString said = w.messages().text();
    EXPECT_TRUE(said.contains(QStringLiteral("non ha il permesso di leggere la cartella"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Il tecnico della scuola"))) << said.toStdString();
    EXPECT_TRUE(said.contains(cls + QStringLiteral("/Bruno"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("Nuovo dischetto"))) << said.toStdString();
    EXPECT_FALSE(w.report().reachable) << "nothing of an empty disk shown";
    EXPECT_EQ(w.tabs().currentWidget(), &t) << "the class stays in view";
}

TEST(UnreadableChild, TheWindowAndTheToolSayWhomToAsk) {
    QTemporaryDir dir, home;
    const QString cls = dir.path() + QStringLiteral("/C");
    ASSERT_TRUE(QDir().mkpath(cls));
    const classroom::Added added = classroom::addChildren(cls.toStdString(), {QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")});
    ASSERT_EQ(added.added.size(), 3);
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const QString& f : {dir.path(), cls, cls + QStringLiteral("/Anna"), cls + QStringLiteral("/Bruno"), cls + QStringLiteral("/Carla")})
        QFile::setPermissions(f, open);
    QFile::setPermissions(home.path(), open | QFileDevice::WriteOther);
    // Bruno's folder refused; of Carla's, only the settings folder inside it.
    QFile::setPermissions(cls + QStringLiteral("/Bruno"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(cls + QStringLiteral("/Carla/Impostazionikvr"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (asOrdinaryUser({QStringLiteral("ls"), cls + QStringLiteral("/Bruno")}).exitCode == 0)
        GTEST_SKIP() << "this account reads a folder it has no right to: nothing would be refused";
    const QString self = QCoreApplication::applicationFilePath();
    if (asOrdinaryUser({QStringLiteral("test"), QStringLiteral("-x"), self}).exitCode != 0 ||
        asOrdinaryUser({QStringLiteral("test"), QStringLiteral("-x"), QStringLiteral(CONTALINO_DISCO_TOOL)}).exitCode != 0)
        GTEST_SKIP() << "the ordinary account cannot reach the programs in this build folder";
    ASSERT_EQ(asOrdinaryUser({QStringLiteral("ls"), cls + QStringLiteral("/Anna")}).exitCode, 0) << "Anna's folder is readable";

    const Outcome report = asOrdinaryUser({QStringLiteral(CONTALINO_DISCO_TOOL), QStringLiteral("resoconto"), cls + QStringLiteral("/Bruno")});
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_TRUE(report.err.contains(QStringLiteral("non ha il permesso di leggere la cartella ") + cls + QStringLiteral("/Bruno"))) << report.err.toStdString();
    EXPECT_TRUE(report.err.contains(QStringLiteral("Il tecnico della scuola"))) << report.err.toStdString();
    EXPECT_FALSE(report.err.contains(QStringLiteral("non c'è più"))) << report.err.toStdString();

    const Outcome table = asOrdinaryUser({QStringLiteral(CONTALINO_DISCO_TOOL), QStringLiteral("classe"), cls});
    EXPECT_TRUE(table.out.contains(QStringLiteral("\nBruno | no ("))) << "not among those to help: " << table.out.toStdString();
    EXPECT_TRUE(table.out.contains(QStringLiteral("Il tecnico della scuola"))) << table.out.toStdString();
    EXPECT_TRUE(table.out.contains(QStringLiteral("\nCarla | no (Questo utente non ha il permesso di leggere la cartella ") + cls +
                                   QStringLiteral("/Carla/Impostazionikvr")))
        << table.out.toStdString();

    const Outcome window = asOrdinaryUser({self, QStringLiteral("--gtest_filter=UnreadableChild.InTheWindowOfTheTeachersAccount")},
                                      {QStringLiteral("HOME=") + home.path(), QString::fromLatin1(kRefusedClass) + QLatin1Char('=') + cls,
                                       QStringLiteral("XDG_RUNTIME_DIR=") + home.path()});
    EXPECT_EQ(window.exitCode, 0) << window.out.toStdString() << window.err.toStdString();
    EXPECT_TRUE(window.out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << window.out.toStdString();
}

#endif

}  // namespace
}  // namespace contalino::teacher
