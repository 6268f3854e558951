// The class's history on disk: every change of names, pictures, targets and groups is one entry,
// undone and redone in order from any window on the class, and an undo never overwrites what was
// changed afterwards outside it.
#include "path/classfolder.h"
#include "path/classchanges.h"
#include "path/classgroups.h"
#include "path/classhistory.h"
#include "path/studentdisk.h"
#include "platform/textfile.h"
#include "teacher/class/childactions.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"

#include <QAction>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

class HistoryTest : public ::testing::Test {
protected:
    HistoryTest() {
        folder = dir.path().toStdString();
        classroom::addChildren(folder, {QStringLiteral("Giulia"), QStringLiteral("Luca"), QStringLiteral("Anna")});
    }
    std::optional<std::string> bytes(const fs::path& file) const { return readSmallFile(folder / file, 1 << 20); }
    int rowOf(const ClassView& t, const QString& name) const {
        for (int r = 0; r < int(t.report().children.size()); ++r)
            if (t.report().children[std::size_t(r)].child.name == name) return r;
        return -1;
    }
    QTemporaryDir dir;
    fs::path folder;
};

TEST_F(HistoryTest, EveryKindOfChangeIsUndoneAndRedoneInOrderOnDisk) {
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(w.openFolder(dir.path()));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_FALSE(t.undoAction().isEnabled()) << "nothing to undo yet";
    const fs::path student = fs::path("Giulia") / "Impostazionikvr" / "alunno.kvr";
    const fs::path picture = fs::path("Luca") / classroom::kPictureFile;
    const fs::path settings = fs::path("Anna") / "Impostazionikvr" / ("impostazioni" + disk::fileKey(0, 0).toStdString());
    const auto studentBefore = bytes(student), pictureBefore = bytes(picture), settingsBefore = bytes(settings);
    ASSERT_TRUE(studentBefore && pictureBefore);
    ASSERT_FALSE(settingsBefore) << "Anna has nothing on her path";

    // Four changes, each of its own kind.
    EXPECT_EQ(t.childActions().rename(rowOf(t, QStringLiteral("Giulia")), QStringLiteral("Giulia Maria")), QString());
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(t.childActions().choosePicture(rowOf(t, QStringLiteral("Luca")), 77), QString());
    ASSERT_TRUE(t.waitUntilRead());
    std::vector<Target> targets(48);
    targets[0] = {.onPath = true, .required = 12, .pass = 70};
    ASSERT_TRUE(t.applyTargets({rowOf(t, QStringLiteral("Anna")), rowOf(t, QStringLiteral("Luca"))}, targets).isEmpty());
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(t.makeGroup({rowOf(t, QStringLiteral("Anna"))}, QStringLiteral("lettura")).size(), 1);
    ASSERT_TRUE(t.waitUntilRead());
    const auto studentAfter = bytes(student), pictureAfter = bytes(picture), settingsAfter = bytes(settings), groupsAfter = bytes(classroom::kGroupsFile);
    ASSERT_TRUE(settingsAfter && groupsAfter);

    const QStringList history = t.historyLines();
    ASSERT_EQ(history.size(), 4) << history.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(history[0].startsWith(QStringLiteral("Gruppo «lettura»")));
    EXPECT_TRUE(history[1].startsWith(QStringLiteral("Obiettivi di 2 bambini"))) << history[1].toStdString();
    EXPECT_TRUE(history[2].startsWith(QStringLiteral("Figura di Luca")));
    EXPECT_TRUE(history[3].startsWith(QStringLiteral("Nome di Giulia → Giulia Maria")));
    EXPECT_TRUE(t.undoAction().text().contains(QStringLiteral("Gruppo «lettura»")));

    // Undone newest first, each on disk as it was.
    struct Step {
        fs::path file;
        std::optional<std::string> expected;
    };
    const Step undos[] = {{classroom::kGroupsFile, std::nullopt}, {settings, settingsBefore}, {picture, pictureBefore}, {student, studentBefore}};
    for (const Step& s : undos) {
        const QStringList said = t.undoChange();
        ASSERT_TRUE(t.waitUntilRead());
        EXPECT_EQ(bytes(s.file), s.expected) << s.file << ": " << said.join(QString()).toStdString();
    }
    EXPECT_EQ(t.report().children[std::size_t(rowOf(t, QStringLiteral("Giulia")))].child.name, QStringLiteral("Giulia")) << "the table shows the undo";
    EXPECT_FALSE(t.undoAction().isEnabled());
    EXPECT_TRUE(t.undoChange().join(QString()).contains(QStringLiteral("niente da annullare")));
    // Redone oldest first.
    const Step redos[] = {{student, studentAfter}, {picture, pictureAfter}, {settings, settingsAfter}, {classroom::kGroupsFile, groupsAfter}};
    for (const Step& s : redos) {
        const QStringList said = t.redoChange();
        ASSERT_TRUE(t.waitUntilRead());
        EXPECT_EQ(bytes(s.file), s.expected) << s.file << ": " << said.join(QString()).toStdString();
    }
    EXPECT_FALSE(t.redoAction().isEnabled());
}

// Two windows on one class share one history; an undo meets a change made afterwards outside it
// (the tool, another program) and stops, writing nothing.
TEST_F(HistoryTest, TwoWindowsShareTheHistoryAndAnUndoNeverOverwritesALaterChange) {
    TeacherWindow a([] { return std::vector<fs::path>{}; });
    TeacherWindow b([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(a.openFolder(dir.path()));
    ASSERT_TRUE(b.openFolder(dir.path()));
    ASSERT_TRUE(a.classView().waitUntilRead());
    ASSERT_TRUE(b.classView().waitUntilRead());
    const fs::path student = fs::path("Luca") / "Impostazionikvr" / "alunno.kvr";
    const auto before = bytes(student);
    EXPECT_EQ(a.classView().childActions().rename(rowOf(a.classView(), QStringLiteral("Luca")), QStringLiteral("Luca Rossi")), QString());
    const auto renamed = bytes(student);
    // The other window undoes it, and redoes it.
    EXPECT_EQ(b.classView().undoChange().join(QString()).left(10), QStringLiteral("Annullato:"));
    EXPECT_EQ(bytes(student), before);
    EXPECT_EQ(a.classView().redoChange().join(QString()).left(8), QStringLiteral("Rifatto:"));
    EXPECT_EQ(bytes(student), renamed);

    // Renamed again outside the history (an older tool, a child's PC): the undo names the file
    // and changes nothing.
    disk::writeStudent(Drive::at(folder / "Luca"), QStringLiteral("Luca Bianchi"));
    const auto later = bytes(student);
    const QString said = b.classView().undoChange().join(QString());
    EXPECT_TRUE(said.contains(QStringLiteral("è stato cambiato dopo"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("alunno.kvr"))) << said.toStdString();
    EXPECT_EQ(bytes(student), later) << "the later name stays";
}

// contalino-disco goes through the same history: it undoes a window's change, lists it undone,
// and the window redoes it.
TEST_F(HistoryTest, TheToolAndTheWindowUndoTheSameChanges) {
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(w.openFolder(dir.path()));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(t.childActions().choosePicture(rowOf(t, QStringLiteral("Anna")), 50), QString());
    auto tool = [&](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(CONTALINO_DISCO_TOOL), args);
        EXPECT_TRUE(p.waitForFinished(-1));
        return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    };
    const QString undone = tool({QStringLiteral("storia"), dir.path(), QStringLiteral("annulla")});
    EXPECT_TRUE(undone.startsWith(QStringLiteral("Annullato: Figura di Anna"))) << undone.toStdString();
    EXPECT_NE(classroom::readPicture(folder / "Anna"), 50);
    EXPECT_TRUE(tool({QStringLiteral("storia"), dir.path()}).contains(QStringLiteral("(annullata)")));
    EXPECT_EQ(t.redoChange().join(QString()).left(8), QStringLiteral("Rifatto:"));
    EXPECT_EQ(classroom::readPicture(folder / "Anna"), 50);
}

// A history that names a file outside the class (a damaged or crafted file) writes nothing there.
TEST_F(HistoryTest, AHistoryNamingAFileOutsideTheClassChangesNothing) {
    QTemporaryDir outside;
    const fs::path victim = fs::path(outside.path().toStdString()) / "victim.txt";
    std::ofstream(victim) << "mine";
    const QString path = QString::fromLatin1(QByteArray::fromStdString(("../" + victim.parent_path().filename().string() + "/victim.txt")).toBase64());
    const QString after = QString::fromLatin1(QByteArray("mine").toBase64());
    std::ofstream(folder / classroom::kHistoryFile, std::ios::binary)
        << "C\tx1\t2027-01-03T23:04:00.000\t1\t" << QByteArray("Luca").toBase64().toStdString() << '\t' << path.toStdString() << ",-," << after.toStdString() << "\r\n";
    const classroom::HistoryOutcome out = classroom::undoLast(folder);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(fs::exists(victim)) << "an undo of a file 'before: none' would have removed it";
}

}  // namespace
}  // namespace contalino::teacher
