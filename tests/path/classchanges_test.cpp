// A teacher managing a class: renaming, choosing pictures, taking a child out and back, moving a
// child to another class. A child's work is never lost, whichever of these goes wrong.
#include "path/childlock.h"
#include "path/classchanges.h"
#include "path/classhistory.h"
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "support/fakes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include <sys/stat.h>

namespace contalino {
namespace {

namespace fs = std::filesystem;
using namespace classroom;

// Runs the operations a teacher has on a class against real folders in a temporary directory. Each
// test gets a fresh fixture: class 1A with three children, class 1B with one, and some saved work
// for Luca. The operations take a child's folder and answer with a text, empty when the change was
// made and otherwise the Italian reason for refusing it. The tests therefore compare that text
// first, then read the disk again for names, pictures and files. A snapshot of a child's files
// taken before the operation must equal the one taken after it, wherever the folder now is.
class ClassChanges : public ::testing::Test {
protected:
    ClassChanges() {
        one = QString(root.path() + QStringLiteral("/1A")).toStdString();
        two = QString(root.path() + QStringLiteral("/1B")).toStdString();
        fs::create_directories(one);
        fs::create_directories(two);
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_EQ(addChildren(one, {QStringLiteral("Anna Rossi"), QStringLiteral("Zoë Ferrari"), QStringLiteral("Luca Bianchi")}).added.size(), 3);
        EXPECT_EQ(addChildren(two, {QStringLiteral("Marco Verdi")}).added.size(), 1);
        // Some work of Luca's: targets and a run.
        const Drive luca = Drive::at(child(one, "Luca Bianchi"));
        disk::writeSettings(luca, disk::fileKey(0, 0), {.timeLimitActive = false, .requiredCount = 3, .passPercentage = 80});
        std::ofstream(child(one, "Luca Bianchi") / "eseguito00.kvr") << "3\r\n0\r\n12\r\n\"16/12/2026\"\r\n";
    }
    // Takes the name of the folder, not the child's name. The two can differ: Zoë Ferrari lives in
    // "Zoe Ferrari".
    static fs::path child(const fs::path& cls, const char* folder) { return cls / folder; }
    // Keeps the order readClass gives, and the tests compare whole lists, so they pin that order
    // too: Luca comes before Marco in 1B although he arrived later.
    static QStringList names(const fs::path& cls) {
        QStringList out;
        for (const Child& c : readClass(cls)) out << c.name;
        return out;
    }
    // Every file of a child's folder, by its place in the folder, with its bytes.
    static std::map<std::string, QByteArray> files(const fs::path& folder) {
        std::map<std::string, QByteArray> out;
        for (const auto& e : fs::recursive_directory_iterator(folder)) {
            // Folders are passed over, so an empty folder that appears or vanishes does not change
            // the snapshot.
            if (!e.is_regular_file()) continue;
            QFile f(QString::fromStdString(e.path().string()));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            // The key is relative to the child's folder, so a snapshot from 1A can equal one taken
            // after the folder has moved elsewhere.
            out[fs::relative(e.path(), folder).string()] = f.readAll();
        }
        return out;
    }
    // Deletes the whole tree when the fixture goes. It must be a member, since both class paths
    // lie inside it and are built from it in the constructor.
    QTemporaryDir root;
    fs::path one, two;
};

TEST_F(ClassChanges, ARemovedChildIsKeptWholeDatedAndComesBack) {
    const fs::path luca = child(one, "Luca Bianchi");
    // Taken before the removal, because afterwards there is nothing to read at this path.
    const auto work = files(luca);
    fs::path removed;
    // The date is passed in rather than read from the clock, so the folder name checked next is
    // fixed: the ISO date, a blank, then the child's folder name.
    ASSERT_EQ(removeChild(luca, QDate(2026, 12, 17), &removed), QString());
    EXPECT_EQ(removed, one / kRemovedFolder / "2026-12-17 Luca Bianchi");
    EXPECT_EQ(files(removed), work) << "every file as it was, and no lock left behind";
    EXPECT_FALSE(fs::exists(luca));
    EXPECT_EQ(names(one), (QStringList{QStringLiteral("Anna Rossi"), QStringLiteral("Zoë Ferrari")})) << "the removed are no child of the class";
    EXPECT_TRUE(isClassFolder(one));

    const auto list = removedChildren(one);
    // Fatal, because the next lines index the first element and an empty list would be read out of
    // bounds.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, QStringLiteral("Luca Bianchi"));
    EXPECT_EQ(list[0].removedOn, QDate(2026, 12, 17));

    EXPECT_FALSE(restoreChild(one, QStringLiteral("Nessuno")).isEmpty());
    fs::path back;
    // The name is matched without regard to case. The folder still comes back under its original
    // spelling, as the next check shows.
    ASSERT_EQ(restoreChild(one, QStringLiteral("luca bianchi"), &back), QString());
    EXPECT_EQ(back, luca);
    EXPECT_EQ(files(luca), work);
    EXPECT_FALSE(fs::exists(one / kRemovedFolder)) << "an empty folder of removed children goes";
    EXPECT_EQ(names(one).size(), 3);
}

TEST_F(ClassChanges, AChildPutBackFindsTheirNameAndPictureStillTheirsOrIsToldWhy) {
    const fs::path zoe = child(one, "Zoe Ferrari");
    const int picture = readPicture(zoe);
    ASSERT_EQ(removeChild(zoe, QDate(2026, 12, 1)), QString());
    // Meanwhile another Zoë joined and took the picture.
    ASSERT_EQ(addChildren(one, {QStringLiteral("Zoë Ferrari")}).added.size(), 1);
    // A precondition for the rest of the test: unless the new Zoë holds the old one's picture, the
    // later check that the picture had to change would prove nothing.
    ASSERT_EQ(readPicture(child(one, "Zoe Ferrari")), picture) << "the first free picture";
    EXPECT_TRUE(restoreChild(one, QStringLiteral("Zoë Ferrari")).contains(QStringLiteral("c'è già un bambino che si chiama")));
    EXPECT_EQ(removedChildren(one).size(), 1u) << "refused: still kept";

    // Renaming frees the child's name but leaves the folder called "Zoe Ferrari". The name no
    // longer stands in the way of the return, while the folder name still does.
    ASSERT_EQ(renameChild(child(one, "Zoe Ferrari"), QStringLiteral("Zoë Ferrari 2")), QString());
    fs::path back;
    ASSERT_EQ(restoreChild(one, QStringLiteral("Zoe Ferrari"), &back), QString()) << "by the folder's name too";
    // The two now cross over: the folder "Zoe Ferrari 2" holds the child who came back as Zoë
    // Ferrari, and "Zoe Ferrari" holds the one renamed Zoë Ferrari 2. A folder name does not tell
    // who is inside.
    EXPECT_EQ(back, one / "Zoe Ferrari 2") << "the folder name taken: the next free one";
    EXPECT_NE(readPicture(back), picture) << "the picture was taken meanwhile";
    std::set<int> pictures;
    for (const Child& c : readClass(one)) pictures.insert(c.picture);
    // Anna, Luca and the two Zoës. The set drops duplicates, so a shared picture would give 3.
    EXPECT_EQ(pictures.size(), 4u);
}

TEST_F(ClassChanges, AChildWorkingNowIsNeitherMovedNorRemoved) {
    const fs::path anna = child(one, "Anna Rossi");
    ChildLock::Outcome outcome;
    auto working = ChildLock::take(anna, outcome);  // a PC of the room on Anna's path
    ASSERT_EQ(outcome, ChildLock::Outcome::Taken);
    // Taken while the lock is held, so whatever the lock keeps in the folder is part of both
    // snapshots. A refused change must not disturb that either.
    const auto before = files(anna);
    EXPECT_TRUE(removeChild(anna, QDate(2026, 12, 17)).contains(QStringLiteral("proprio adesso")));
    EXPECT_TRUE(moveChild(anna, two).contains(QStringLiteral("proprio adesso")));
    EXPECT_EQ(files(anna), before);
    EXPECT_FALSE(fs::exists(one / kRemovedFolder));
    // Releases the child's lock. Without this the teacher's take below would find the folder still
    // held.
    working.reset();

    // Held by another teacher's tool in the middle of a change: said so, not "using Contalino".
    auto teacher = ChildLock::take(anna, outcome, ChildLock::kStaleAfter, ChildLock::kTakeOverWait, ChildLock::Holder::Teacher);
    ASSERT_EQ(outcome, ChildLock::Outcome::Taken);
    const auto held = files(anna);
    // The refusal depends on who holds the lock: a child at work gives "proprio adesso", another
    // teacher's change gives a different sentence with the child's name in it.
    const QString refusal = moveChild(anna, two);
    EXPECT_TRUE(refusal.contains(QStringLiteral("Un'altra modifica di Anna Rossi è in corso"))) << refusal.toStdString();
    EXPECT_EQ(files(anna), held);
    teacher.reset();
    EXPECT_EQ(moveChild(anna, two), QString()) << "free again once the child finished";
}

TEST_F(ClassChanges, AMovedChildTakesAllTheirWorkAndKeepsTheirPictureWhenFree) {
    const fs::path luca = child(one, "Luca Bianchi");
    const auto work = files(luca);
    const int picture = readPicture(luca);
    fs::path moved;
    ASSERT_EQ(moveChild(luca, two, &moved), QString());
    EXPECT_EQ(moved, two / "Luca Bianchi");
    EXPECT_EQ(files(moved), work);
    ASSERT_NE(picture, readPicture(child(two, "Marco Verdi")));
    EXPECT_EQ(readPicture(moved), picture) << "free in the other class: kept";
    EXPECT_EQ(names(two), (QStringList{QStringLiteral("Luca Bianchi"), QStringLiteral("Marco Verdi")}));

    // Marco has picture 1, as does Anna: the first free one in 1A is given to him there.
    fs::path back;
    ASSERT_EQ(readPicture(child(two, "Marco Verdi")), readPicture(child(one, "Anna Rossi")));
    ASSERT_EQ(moveChild(child(two, "Marco Verdi"), one, &back), QString());
    std::set<int> pictures;
    for (const Child& c : readClass(one)) pictures.insert(c.picture);
    EXPECT_EQ(pictures.size(), 3u) << "no two children of a class share a picture";

    // The same name in the other class: refused, nothing moved.
    ASSERT_EQ(addChildren(two, {QStringLiteral("Anna Rossi")}).added.size(), 1);
    EXPECT_TRUE(moveChild(child(one, "Anna Rossi"), two).contains(QStringLiteral("c'è già un bambino")));
    EXPECT_TRUE(fs::exists(child(one, "Anna Rossi") / "Impostazionikvr" / "alunno.kvr"));
    EXPECT_FALSE(moveChild(child(one, "Anna Rossi"), one).isEmpty()) << "into its own class";
    EXPECT_FALSE(moveChild(child(one, "Anna Rossi"), two / "Anna Rossi").isEmpty()) << "into a child's folder";
    // Into the school's folder, which holds the classes: refused, the child stays.
    const QString school = moveChild(child(one, "Anna Rossi"), one.parent_path());
    EXPECT_TRUE(school.contains(QStringLiteral("non è una classe"))) << school.toStdString();
    EXPECT_TRUE(fs::exists(child(one, "Anna Rossi") / "Impostazionikvr" / "alunno.kvr"));
    // Into a new, empty class: moved.
    fs::create_directory(one.parent_path() / "2A");
    EXPECT_EQ(moveChild(child(one, "Anna Rossi"), one.parent_path() / "2A"), QString());
}

#ifndef _WIN32  // another file system at /dev/shm is a Linux machine's
TEST_F(ClassChanges, AMoveToAnotherFileSystemCopiesBeforeItRemoves) {
    // /dev/shm is a file system of its own here: a rename cannot cross into it.
    QTemporaryDir other(QStringLiteral("/dev/shm/contalino-class-XXXXXX"));
    if (!other.isValid()) GTEST_SKIP() << "no /dev/shm";
    const fs::path elsewhere = other.path().toStdString();
    struct stat a {}, b {};
    ASSERT_EQ(::stat(one.c_str(), &a), 0);
    ASSERT_EQ(::stat(elsewhere.c_str(), &b), 0);
    if (a.st_dev == b.st_dev) GTEST_SKIP() << "/dev/shm is on the same file system as the temporary folder";
    ASSERT_EQ(addChildren(elsewhere, {QStringLiteral("Marta")}).added.size(), 1);
    const fs::path luca = child(one, "Luca Bianchi");
    const auto work = files(luca);
    fs::path moved;
    ASSERT_EQ(moveChild(luca, elsewhere, &moved), QString());
    EXPECT_EQ(files(moved), work);
    EXPECT_FALSE(fs::exists(luca));
    // No copy left half-way under its hidden name (the class's history is the one hidden file there).
    for (const auto& e : fs::directory_iterator(elsewhere))
        if (e.path().filename() != classroom::kHistoryFile)
            EXPECT_FALSE(e.path().filename().string().starts_with(".contalino")) << e.path();
}

// A class on a small file system that fills up during the copy: the teacher reads that the disk
// is full (not a read or write error), and the child stays whole where she was.
TEST_F(ClassChanges, AMoveToAFullDiskSaysSoAndMovesNothing) {
    QTemporaryDir place;
    const QString small = place.path() + QStringLiteral("/piccolo");
    fs::create_directory(small.toStdString());
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=64k"),
                                         QStringLiteral("tmpfs"), small});
    // Skipping returns before the guard below exists, so nothing is unmounted unless the mount
    // succeeded.
    if (!mount.waitForFinished(10000) || mount.exitCode() != 0) GTEST_SKIP() << "no small file system can be mounted here (not root)";
    // Unmounts on every way out, including a failed ASSERT. It is declared after the temporary
    // directory and so destroyed first, which takes the mount away before the directory is
    // deleted.
    struct Unmount {
        QString at;
        ~Unmount() { QProcess::execute(QStringLiteral("umount"), {at}); }
    } unmount{small};
    const fs::path full = small.toStdString();
    ASSERT_EQ(addChildren(full, {QStringLiteral("Marta")}).added.size(), 1);
    const fs::path luca = child(one, "Luca Bianchi");
    // 204,800 bytes against a file system of 65,536.
    std::ofstream(luca / "eseguito01.kvr") << std::string(200 * 1024, '1');  // more than the small disk holds
    const auto work = files(luca);
    const QString why = moveChild(luca, full);
    // Fatal, because listing a folder that is gone would throw and hide the reason printed here.
    ASSERT_TRUE(fs::exists(luca)) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("il disco è pieno"))) << why.toStdString();
    EXPECT_EQ(files(luca), work);
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(full)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"Marta"}) << "no half copy left on the full disk";
}
#endif

TEST_F(ClassChanges, ANameChangesOnlyToOneADiskHoldsAndNoOtherChildHas) {
    const fs::path anna = child(one, "Anna Rossi");
    struct Case {
        const char* name;
        bool accepted;
    } cases[] = {
        {"Anna Maria Rossi", true},
        {"  Anna Rossi  ", true},          // trimmed: her own name again
        {"zoë ferrari", false},            // another child's, whatever the case
        {"", false},
        {"Anna \"la rossa\"", false},
        {"Un nome lunghissimo che non entra nel dischetto: il nome come è scritto tiene fino a cento caratteri, questo di più", false},
    };
    for (const Case& c : cases) {
        const QString why = renameChild(anna, QString::fromUtf8(c.name));
        EXPECT_EQ(why.isEmpty(), c.accepted) << c.name << ": " << why.toStdString();
    }
    EXPECT_EQ(disk::readStudent(Drive::at(anna)).name, QStringLiteral("Anna Rossi"));
    EXPECT_TRUE(fs::exists(anna)) << "the folder keeps its name";
}

// Past the pictures there are: every child still has one, and the teacher is told who shares
// whose (a class of 58 in a class of 3 already).
TEST_F(ClassChanges, ChildrenPastThePicturesAreNamedWithTheChildWhosePictureTheyShare) {
    QStringList names;
    for (int i = 1; i <= kPictureCount - 3; ++i) names << QStringLiteral("Bambino %1").arg(i);
    const Added first = addChildren(one, names);
    ASSERT_EQ(first.added.size(), kPictureCount - 3);
    EXPECT_TRUE(first.shared.isEmpty()) << first.shared.join(QLatin1Char('|')).toStdString();
    const Added more = addChildren(one, {QStringLiteral("Ultima"), QStringLiteral("Ultimo")});
    ASSERT_EQ(more.added.size(), 2);
    ASSERT_EQ(more.shared.size(), 2);
    for (const QString& line : more.shared) {
        const QString who = line.section(QStringLiteral(" ha la stessa figura di "), 0, 0);
        const QString other = line.section(QStringLiteral(" ha la stessa figura di "), 1).section(QStringLiteral(" ("), 0, 0);
        std::map<QString, int> pictureOf;
        for (const Child& c : readClass(one)) pictureOf[c.name] = c.picture;
        ASSERT_TRUE(pictureOf.count(who) && pictureOf.count(other)) << line.toStdString();
        EXPECT_EQ(pictureOf[who], pictureOf[other]) << line.toStdString();
    }
}

TEST_F(ClassChanges, EveryChildOfAClassOf25HasAPictureOfTheirOwnAndTheTeacherCanChangeIt) {
    QStringList names;
    for (int i = 1; i <= 22; ++i) names << QStringLiteral("Bambino %1").arg(i);
    ASSERT_EQ(addChildren(one, names).added.size(), 22);
    std::set<int> pictures;
    for (const Child& c : readClass(one)) pictures.insert(c.picture);
    // The 22 new children and the fixture's three. Any shared picture would make the set smaller.
    EXPECT_EQ(pictures.size(), 25u);
    EXPECT_FALSE(pictures.count(0));

    const fs::path anna = child(one, "Anna Rossi");
    const std::vector<QString> owners = pictureOwners(one);
    // The list is indexed by the picture number itself, with no shift by one.
    EXPECT_EQ(owners[std::size_t(readPicture(anna))], QStringLiteral("Anna Rossi"));
    const int zoes = readPicture(child(one, "Zoe Ferrari"));
    EXPECT_TRUE(choosePicture(anna, zoes).contains(QStringLiteral("Zoë Ferrari"))) << "taken: says by whom";
    EXPECT_FALSE(choosePicture(anna, 0).isEmpty());
    EXPECT_FALSE(choosePicture(anna, kPictureCount + 1).isEmpty());
    // The upper bound is included, so the last picture is accepted and one more is refused. With
    // 25 children given the first free pictures, the last one is still unused.
    EXPECT_EQ(choosePicture(anna, kPictureCount), QString());
    EXPECT_EQ(readPicture(anna), kPictureCount);
}

TEST(ChildPictures, ThereAreEnoughAndEachIsDrawnDifferently) {
    ASSERT_GE(kPictureCount, 100) << "a class of up to 100 children, each with a picture of their own";
    std::set<QByteArray> drawn;
    for (int p = 1; p <= kPictureCount; ++p) {
        QFile f(QStringLiteral(CONTALINO_TEST_PROGRAM_DIR "/gif/contrassegni/%1.gif").arg(p));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p;
        drawn.insert(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
        EXPECT_FALSE(pictureName(p).isEmpty());
    }
    EXPECT_EQ(drawn.size(), std::size_t(kPictureCount)) << "no two pictures alike";
}

}  // namespace
}  // namespace contalino
