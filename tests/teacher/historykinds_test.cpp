// Each kind of change a teacher makes in a class, through contalino-disco or the window, is one
// named entry of the class's history; undone, the class folders on disk are as before it, redone,
// as it left them. Folders that move (new weeks, children taken out, put back, moved to another
// class) come back whole, and an undo that meets a later change stops and writes nothing.
#include "path/classchanges.h"
#include "path/classfolder.h"
#include "path/classhistory.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "platform/textfile.h"
#include "support/disco.h"
#include "teacher/child/targetsmodel.h"
#include "teacher/class/childactions.h"
#include "teacher/class/classview.h"
#include "teacher/nextstep/selfmoving.h"
#include "teacher/window/teacherwindow.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

// Two classes of one school: 1A (Giulia and Luca have worked this week, Anna not yet) and 2B.
class ClassesOnDisk {
public:
    ClassesOnDisk() {
        root = dir.path().toStdString();
        one = root / "1A";
        other = root / "2B";
        fs::create_directories(one);
        fs::create_directories(other);
        classroom::addChildren(one, {QStringLiteral("Giulia"), QStringLiteral("Luca"), QStringLiteral("Anna")});
        classroom::addChildren(other, {QStringLiteral("Marco")});
        disk::appendResult(Drive::at(one / "Giulia"), disk::fileKey(0, 0), {10, 1, 30, QStringLiteral("04/01/2027")});
        disk::appendResult(Drive::at(one / "Luca"), disk::fileKey(1, 2), {6, 0, 20, QStringLiteral("04/01/2027")});
    }
    // Every file and folder of both classes with its bytes, but the histories themselves and the
    // copies the targets keep for their own undo.
    Snapshot snapshot() const {
        Snapshot s;
        for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
            const fs::path rel = fs::relative(it->path(), root);
            const std::string name = rel.filename().string();
            if (name == "precedenti") {
                it.disable_recursion_pending();
                continue;
            }
            if (name == classroom::kHistoryFile || name == ".contalino-modifiche" || name == ".contalino-lock") continue;
            s[rel.generic_string() + (it->is_directory() ? "/" : "")] = it->is_directory() ? std::string() : readSmallFile(it->path(), 1 << 20).value_or("?");
        }
        return s;
    }
    QString newestEntry(const fs::path& classFolder) const {
        const std::vector<classroom::HistoryEntry> entries = classroom::readHistory(classFolder);
        return entries.empty() ? QString() : entries.back().description();
    }
    QString path(const fs::path& p) const { return QString::fromStdString(p.string()); }
    QString disco(const QStringList& args) const {
        const test::ToolRun run = test::runDisco(args);
        EXPECT_EQ(run.exitCode, 0) << args.join(QLatin1Char(' ')).toStdString() << ": " << run.err.toStdString();
        return run.out + run.err;
    }
    QTemporaryDir dir;
    fs::path root, one, other;
};

struct Kind {
    const char* name;
    std::function<void(ClassesOnDisk&)> before;  // what the class holds first (not the change)
    std::function<void(ClassesOnDisk&)> change;
    const char* entry;  // the entry as the teacher reads it, before its time
};

const Kind kKinds[] = {
    {"Aids", {}, [](ClassesOnDisk& c) { c.disco({"aiuti", c.path(c.one / "Giulia"), "--scansione", "uno"}); }, "Aiuti di Giulia, "},
    {"Language", {}, [](ClassesOnDisk& c) { c.disco({"aiuti", c.path(c.one / "Giulia"), "--lingua", "en"}); }, "Lingua di Giulia, "},
    {"TargetsFromTheTool", {}, [](ClassesOnDisk& c) { c.disco({"imposta", c.path(c.one / "Luca"), "1", "0", "12", "70"}); }, "Obiettivi di Luca, "},
    {"TargetsFromTheTargetsTab", {},
     [](ClassesOnDisk& c) {
         TeacherWindow w([] { return std::vector<fs::path>{}; });
         ASSERT_TRUE(w.openFolder(c.path(c.one / "Anna")));
         TargetsModel& model = w.targets();
         ASSERT_TRUE(model.setData(model.index(3, TargetsModel::OnPath), Qt::Checked, Qt::CheckStateRole));
         ASSERT_TRUE(w.saveTargets());
     },
     "Obiettivi di Anna, "},
    {"TargetsBackFromTheirKeptCopies", [](ClassesOnDisk& c) { c.disco({"imposta", c.path(c.one / "Luca"), "1", "0", "12", "70"}); },
     [](ClassesOnDisk& c) { c.disco({"annulla", c.path(c.one / "Luca")}); }, "Obiettivi di prima per Luca, "},
    {"NewWeekOfTheClass", {}, [](ClassesOnDisk& c) { c.disco({"nuova-settimana", c.path(c.one)}); }, "Nuova settimana di 2 bambini, "},
    {"NewWeekFromTheClassTab", {},
     [](ClassesOnDisk& c) {
         TeacherWindow w([] { return std::vector<fs::path>{}; });
         ASSERT_TRUE(w.openFolder(c.path(c.one)));
         ASSERT_TRUE(w.classView().waitUntilRead());
         const QStringList said = w.classView().startNewWeek({0, 1, 2}, QDate(2027, 1, 4));
         ASSERT_TRUE(said.value(0).startsWith(QStringLiteral("Nuova settimana per 2 bambini"))) << said.join(QLatin1Char('|')).toStdString();
     },
     "Nuova settimana di 2 bambini, "},
    {"ChildTakenOut", {}, [](ClassesOnDisk& c) { c.disco({"togli", c.path(c.one / "Anna")}); }, "Tolto dalla classe: Anna, "},
    {"ChildPutBack", [](ClassesOnDisk& c) { c.disco({"togli", c.path(c.one / "Anna")}); },
     [](ClassesOnDisk& c) { c.disco({"rimetti", c.path(c.one), "Anna"}); }, "Rimesso nella classe: Anna, "},
    {"ChildMovedToAnotherClass", {}, [](ClassesOnDisk& c) { c.disco({"sposta", c.path(c.one / "Luca"), c.path(c.other)}); },
     "Spostato nella classe 2B: Luca, "},
    {"PathMovingOnByItself", {}, [](ClassesOnDisk& c) { c.disco({"passo", c.path(c.one / "Anna"), "--da-solo", "si"}); }, "Percorso da solo di Anna, "},
    {"ProposalsAccepted", {}, [](ClassesOnDisk& c) { c.disco({"proposte", c.path(c.one), "--accetta"}); }, "Proposte accettate per 3 bambini, "},
    {"ExerciseAddedByThePathItself",
     [](ClassesOnDisk& c) {
         c.disco({"imposta", c.path(c.one / "Giulia"), "1", "0", "10", "80"});
         c.disco({"passo", c.path(c.one / "Giulia"), "--da-solo", "si"});
     },
     [](ClassesOnDisk& c) { ASSERT_TRUE(moveOn(c.one / "Giulia", disk::fileKey(0, 0), QDate(2027, 1, 4))); }, "Esercizio nuovo da solo per Giulia, "},
};

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }

class HistoryKind : public ::testing::TestWithParam<Kind>, public ClassesOnDisk {};

TEST_P(HistoryKind, IsOneEntryUndoneAndRedoneOnDisk) {
    const Kind& kind = GetParam();
    if (kind.before) kind.before(*this);
    const Snapshot before = snapshot();
    const std::size_t entries = classroom::readHistory(one).size();
    kind.change(*this);
    if (HasFatalFailure()) return;
    const Snapshot after = snapshot();
    ASSERT_NE(after, before) << "the change changed nothing on disk";
    EXPECT_EQ(classroom::readHistory(one).size(), entries + 1) << "one entry for the change";
    EXPECT_TRUE(newestEntry(one).startsWith(QString::fromUtf8(kind.entry))) << newestEntry(one).toStdString();

    const QString undone = disco({"storia", path(one), "annulla"});
    EXPECT_TRUE(undone.startsWith(QStringLiteral("Annullato: ") + QString::fromUtf8(kind.entry))) << undone.toStdString();
    EXPECT_EQ(snapshot(), before) << "undone: both classes as before the change";
    EXPECT_TRUE(disco({"storia", path(one)}).contains(QStringLiteral("(annullata)")));
    const QString redone = disco({"storia", path(one), "ripeti"});
    EXPECT_TRUE(redone.startsWith(QStringLiteral("Rifatto: "))) << redone.toStdString();
    EXPECT_EQ(snapshot(), after) << "redone: as the change left them";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HistoryKind, ::testing::ValuesIn(kKinds), [](const auto& info) { return std::string(info.param.name); });

class HistoryOfFolders : public ::testing::Test, public ClassesOnDisk {};

// A move is an entry of both classes: the class the child joined shows it too, and either class
// takes it back, in the order of both histories.
TEST_F(HistoryOfFolders, AMoveIsInBothHistoriesAndEitherTakesItBackInOrder) {
    const Snapshot before = snapshot();
    disco({"sposta", path(one / "Luca"), path(other)});
    EXPECT_TRUE(newestEntry(other).startsWith(QStringLiteral("Arrivato dalla classe 1A: Luca, "))) << newestEntry(other).toStdString();
    // 2B changes Luca's picture afterwards: 1A may not take the move back before 2B undoes that.
    ASSERT_EQ(classroom::choosePicture(other / "Luca", 99), QString());
    const Snapshot later = snapshot();
    const classroom::HistoryOutcome refused = classroom::undoLast(one);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.message.contains(QStringLiteral("nella classe 2B"))) << refused.message.toStdString();
    EXPECT_EQ(snapshot(), later);
    ASSERT_TRUE(classroom::undoLast(other).ok);  // the picture
    const classroom::HistoryOutcome fromOther = classroom::undoLast(other);
    EXPECT_TRUE(fromOther.ok) << fromOther.message.toStdString();
    EXPECT_EQ(snapshot(), before) << "Luca back in 1A with what he had";
    EXPECT_TRUE(classroom::readHistory(one).back().undone) << "1A shows its move undone too";
    const classroom::HistoryOutcome redone = classroom::redoNext(one);
    EXPECT_TRUE(redone.ok) << redone.message.toStdString();
    EXPECT_TRUE(fs::exists(other / "Luca" / "Impostazionikvr" / "alunno.kvr"));
    EXPECT_FALSE(fs::exists(one / "Luca"));
}

// The school's share mounted elsewhere on the PC that undoes the move: the other class is found
// beside this one by its name.
TEST_F(HistoryOfFolders, AMoveIsUndoneWhereverTheSchoolsShareIsMounted) {
    const Snapshot before = snapshot();
    disco({"sposta", path(one / "Luca"), path(other)});
    QTemporaryDir elsewhere;
    const fs::path school = fs::path(elsewhere.path().toStdString()) / "scuola";
    fs::rename(root, school);
    const classroom::HistoryOutcome out = classroom::undoLast(school / "1A");
    EXPECT_TRUE(out.ok) << out.message.toStdString();
    EXPECT_TRUE(classroom::readHistory(school / "2B").back().undone);
    fs::rename(school, root);
    EXPECT_EQ(snapshot(), before);
}

// A new week undone after the child has worked again: her new results would be overwritten by the
// archived ones, so the undo names the file and moves nothing.
TEST_F(HistoryOfFolders, AnUndoMeetingALaterRunMovesNothing) {
    disco({"nuova-settimana", path(one)});
    disk::appendResult(Drive::at(one / "Giulia"), disk::fileKey(0, 0), {3, 0, 12, QStringLiteral("05/01/2027")});
    const Snapshot later = snapshot();
    const test::ToolRun run = test::runDisco({"storia", path(one), "annulla"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("eseguito00.kvr"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Non ho cambiato niente"))) << run.err.toStdString();
    EXPECT_EQ(snapshot(), later) << "Luca's archive stays too: nothing of the undo was done";
}

// Two windows on one class: a child taken out in one is put back by the other's Ctrl+Z, and the
// first one's Ctrl+Y takes her out again; each table shows it.
TEST_F(HistoryOfFolders, TwoWindowsTakeAChildOutAndBackThroughOneHistory) {
    TeacherWindow a([] { return std::vector<fs::path>{}; });
    TeacherWindow b([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(a.openFolder(path(one)));
    ASSERT_TRUE(b.openFolder(path(one)));
    ClassView& ta = a.classView();
    ClassView& tb = b.classView();
    ASSERT_TRUE(ta.waitUntilRead());
    ASSERT_TRUE(tb.waitUntilRead());
    const Snapshot before = snapshot();
    int anna = -1;
    for (int r = 0; r < int(ta.report().children.size()); ++r)
        if (ta.report().children[std::size_t(r)].child.name == QStringLiteral("Anna")) anna = r;
    ASSERT_GE(anna, 0);
    EXPECT_EQ(ta.childActions().remove(anna), QString());
    ASSERT_TRUE(ta.waitUntilRead());
    const Snapshot removed = snapshot();
    EXPECT_FALSE(fs::exists(one / "Anna"));
    EXPECT_TRUE(ta.undoAction().text().contains(QStringLiteral("Tolto dalla classe: Anna"))) << ta.undoAction().text().toStdString();

    const QString undone = tb.undoChange().join(QString());
    EXPECT_TRUE(undone.startsWith(QStringLiteral("Annullato: Tolto dalla classe: Anna"))) << undone.toStdString();
    ASSERT_TRUE(tb.waitUntilRead());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(tb.report().children.size(), 3u) << "the table shows Anna back";
    const QString redone = ta.redoChange().join(QString());
    EXPECT_TRUE(redone.startsWith(QStringLiteral("Rifatto: "))) << redone.toStdString();
    ASSERT_TRUE(ta.waitUntilRead());
    EXPECT_EQ(snapshot(), removed);
    EXPECT_EQ(ta.report().children.size(), 2u);
}

// Ctrl+Z is there for a change made outside the class tab: the window's own Targets tab names it
// at once, and a change from the tool is found by the next look at the history file.
TEST_F(HistoryOfFolders, TheClassTabOffersToUndoChangesMadeElsewhere) {
    TeacherWindow w([] { return std::vector<fs::path>{}; });
    ASSERT_TRUE(w.openFolder(path(one)));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_FALSE(t.undoAction().isEnabled());
    ASSERT_TRUE(w.openFolder(path(one / "Anna")));
    ASSERT_TRUE(t.isOpen()) << "the class stays open beside the child";
    ASSERT_TRUE(w.targets().setData(w.targets().index(2, TargetsModel::OnPath), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(w.saveTargets());
    EXPECT_TRUE(t.undoAction().isEnabled());
    EXPECT_TRUE(t.undoAction().text().contains(QStringLiteral("Obiettivi di Anna"))) << t.undoAction().text().toStdString();

    disco({"togli", path(one / "Luca")});
    t.followHistory();
    EXPECT_TRUE(t.undoAction().text().contains(QStringLiteral("Tolto dalla classe: Luca"))) << t.undoAction().text().toStdString();
    EXPECT_TRUE(t.undoChange().join(QString()).startsWith(QStringLiteral("Annullato: Tolto dalla classe: Luca")));
    EXPECT_TRUE(fs::exists(one / "Luca" / "Impostazionikvr" / "alunno.kvr"));
}

// A move entry whose other class does not hold it (a damaged or crafted history) moves no folder
// in or out of that class.
TEST_F(HistoryOfFolders, AMoveTheOtherClassDoesNotKnowMovesNothing) {
    classroom::HistoryEntry e;
    e.id = "x1";
    e.when = QDateTime::currentDateTime();
    e.kind = classroom::ChangeKind::Move;
    e.children = {QStringLiteral("Marco")};
    e.renames = {{"Marco", "Marco", true, false}};  // Marco brought from 2B into 1A, were it redone
    e.otherClass = fs::absolute(other);
    e.undone = true;
    std::ofstream(one / classroom::kHistoryFile, std::ios::binary) << classroom::historyLine(e).toStdString() << "\r\nU\tx1\r\n";
    const Snapshot before = snapshot();
    const classroom::HistoryOutcome out = classroom::redoNext(one);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace contalino::teacher
