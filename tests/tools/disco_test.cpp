// The teacher's tool, run as a teacher would: it prepares a disk the program accepts and reports
// what the child did.
#include "core/aids.h"
#include "core/homelanguages.h"
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "support/fakes.h"
#include "support/disco.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

extern char** environ;

namespace contalino {
namespace {

using test::ToolRun;
constexpr auto& disco = test::runDisco;

#ifndef _WIN32  // names as bytes that are not UTF-8 exist on Linux file systems only; spawned with POSIX calls
// Runs the tool with arguments as bytes (a folder name that is not UTF-8 cannot pass through a
// QString); returns the exit code and what it said on its error output.
std::pair<int, std::string> discoBytes(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(CONTALINO_DISCO_TOOL)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int err[2];
    if (::pipe(err) != 0) return {-1, {}};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, CONTALINO_DISCO_TOOL, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(err[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) said.append(buf, std::size_t(n));
    ::close(err[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid) return {-1, said};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}
#endif

#ifndef _WIN32  // names as bytes that are not UTF-8 exist on Linux file systems only; spawned with POSIX calls
// A folder copied from an old PC or a FAT stick with a Latin-1 name ("Nicolò" as the single byte
// 0xF2): the tool writes into that folder and no other.
TEST(Disco, AFolderNameThatIsNotUtf8StaysThatFolder) {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    const std::filesystem::path child = root / std::string("Nicol\xF2");
    std::filesystem::create_directory(child);
    EXPECT_EQ(discoBytes({"crea", child.string(), "Nicolò"}).first, 0);
    EXPECT_EQ(discoBytes({"imposta", child.string(), "1", "0", "5", "80"}).first, 0);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(root))
        if (e.is_directory()) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Nicol\xF2"}) << "no other folder was made";
    EXPECT_EQ(disk::readStudent(Drive::at(child)).name, QStringLiteral("Nicolò"));
    EXPECT_EQ(disk::readSettings(Drive::at(child), disk::fileKey(0, 0), true).requiredCount, 5);
}
#endif

#ifndef _WIN32  // names as bytes that are not UTF-8 exist on Linux file systems only; spawned with POSIX calls
// Every message is Italian, the system's reason too.
TEST(Disco, SaysWhyInItalian) {
    QTemporaryDir dir;
    const std::string blocked = dir.path().toStdString() + "/bloccato";
    std::filesystem::create_directories(blocked + "/Impostazionikvr/impostazioni00.kvr/x");  // a folder where the file goes
    const auto [code, said] = discoBytes({"togli", blocked, "1", "0"});
    EXPECT_NE(code, 0);
    EXPECT_NE(said.find("non riesco a scrivere sul dischetto " + blocked + " ("), std::string::npos) << "the disk named: " << said;
    EXPECT_EQ(said.find("No such"), std::string::npos) << said;
    EXPECT_EQ(said.find("Directory"), std::string::npos) << said;
}
#endif

#ifndef _WIN32  // accounts and rights as Linux has them
// A command as a school's ordinary account runs it: as root, under nobody (root reads every
// folder, so no right would ever be refused); as an ordinary user already, as that user.
QStringList asOrdinaryUser(const QStringList& command) {
    if (::geteuid() != 0) return command;
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups")} +
           command;
}

ToolRun run(const QStringList& command) {
    QProcess p;
    p.start(command.first(), command.mid(1));
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Whether the ordinary account reaches the tool at all (a build in root's home it does not: the
// accounts tier runs these tests as an ordinary account of its own instead).
bool toolInReach() { return run(asOrdinaryUser({QStringLiteral("test"), QStringLiteral("-x"), QStringLiteral(CONTALINO_DISCO_TOOL)})).exitCode == 0; }

// A child's folder the teacher's account may not read (copied by another account, rights set by
// hand on the server): the class is listed, that child with the reason and the folder, exit 1.
TEST(Disco, AChildFolderTheAccountCannotReadIsListedWithItsReason) {
    QTemporaryDir dir;
    const QString cls = dir.path() + QStringLiteral("/C");
    ASSERT_TRUE(QDir().mkpath(cls));
    ASSERT_EQ(disco({QStringLiteral("aggiungi"), cls, QStringLiteral("Anna"), QStringLiteral("Bruno")}).exitCode, 0);
    for (const QString& f : {dir.path(), cls, cls + QStringLiteral("/Anna"), cls + QStringLiteral("/Bruno")})
        QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(cls + QStringLiteral("/Bruno"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (run(asOrdinaryUser({QStringLiteral("ls"), cls + QStringLiteral("/Bruno")})).exitCode == 0)
        GTEST_SKIP() << "this account reads a folder it has no right to: nothing would be refused";
    if (!toolInReach()) GTEST_SKIP() << "the ordinary account cannot reach the tool in this build folder";
    ASSERT_EQ(run(asOrdinaryUser({QStringLiteral("ls"), cls + QStringLiteral("/Anna")})).exitCode, 0) << "Anna's folder is readable";
    const ToolRun r = run(asOrdinaryUser({QStringLiteral(CONTALINO_DISCO_TOOL), QStringLiteral("classe"), cls}));
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Anna | no"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("permesso negato"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(cls + QStringLiteral("/Bruno"))) << "the folder named: " << r.out.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("terminate"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("QString::arg"))) << r.err.toStdString();
}

// A move to a class on another file system, from a class this account may not change: refused
// before anything is copied, with the real reason; the child stays whole where it was.
TEST(Disco, AMoveFromAClassThatCannotBeLeftMovesNothing) {
    QTemporaryDir dir, there(QStringLiteral("/dev/shm/contalino-XXXXXX"));
    struct stat here {}, other {};
    if (!there.isValid() || ::stat(dir.path().toLocal8Bit().constData(), &here) != 0 || ::stat(there.path().toLocal8Bit().constData(), &other) != 0 ||
        here.st_dev == other.st_dev)
        GTEST_SKIP() << "no other file system to move to";
    const QString cls = dir.path() + QStringLiteral("/C");
    ASSERT_TRUE(QDir().mkpath(cls));
    ASSERT_EQ(disco({QStringLiteral("aggiungi"), cls, QStringLiteral("Anna")}).exitCode, 0);
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::WriteOther |
                     QFileDevice::ExeOther;
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const QString& f : {dir.path(), there.path(), cls + QStringLiteral("/Anna")}) QFile::setPermissions(f, all);
    QDirIterator files(cls + QStringLiteral("/Anna"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) QFile::setPermissions(files.next(), all);
    QFile::setPermissions(cls, readOnly);
    if (run(asOrdinaryUser({QStringLiteral("mkdir"), cls + QStringLiteral("/prova")})).exitCode == 0)
        GTEST_SKIP() << "this account changes a folder it has no right to: nothing would be refused";
    if (!toolInReach()) GTEST_SKIP() << "the ordinary account cannot reach the tool in this build folder";
    const auto before = test::filesIn(cls);
    const ToolRun r = run(asOrdinaryUser({QStringLiteral(CONTALINO_DISCO_TOOL), QStringLiteral("sposta"), cls + QStringLiteral("/Anna"), there.path()}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("permesso negato"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("numero 0"))) << r.err.toStdString();
    EXPECT_EQ(test::filesIn(cls), before) << "the child whole where she was";
    EXPECT_TRUE(QDir(there.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()) << "nothing copied";
    QFile::setPermissions(cls, all);
}
#endif

// Two teachers' tools give two children the same picture at the same moment: one of them is
// told the picture is taken, and no two children of the class share it.
TEST(Disco, TwoChildrenNeverGetOnePictureAtOnce) {
    QTemporaryDir dir;
    const QString cls = dir.path() + QStringLiteral("/C");
    ASSERT_TRUE(QDir().mkpath(cls));
    ASSERT_EQ(disco({QStringLiteral("aggiungi"), cls, QStringLiteral("Luca"), QStringLiteral("Sara")}).exitCode, 0);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString picture = QString::number(20 + attempt);
        QProcess a, b;
        a.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("figura"), cls + QStringLiteral("/Luca"), picture});
        b.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("figura"), cls + QStringLiteral("/Sara"), picture});
        ASSERT_TRUE(a.waitForFinished(-1) && b.waitForFinished(-1));
        EXPECT_EQ(int(a.exitCode() == 0) + int(b.exitCode() == 0), 1) << "picture " << picture.toStdString() << ": one is accepted";
        EXPECT_NE(classroom::readPicture((cls + QStringLiteral("/Luca")).toStdString()), classroom::readPicture((cls + QStringLiteral("/Sara")).toStdString()))
            << "picture " << picture.toStdString();
    }
}

TEST(Disco, SetsAChildsAidsAndRefusesWhatIsOutOfRange) {
    test::TestApp t;
    t.makeStudentDisk(QStringLiteral("Anna"));
    const QString folder = t.disk.path();
    ToolRun r = disco({QStringLiteral("aiuti"), folder});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("Aiuti di Anna: voce no, scansione no.\n"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/aiuti.txt"))) << "showing writes nothing";
    const struct {
        QStringList args;
        const char* says;
    } refused[] = {
        {{QStringLiteral("--passo"), QStringLiteral("9")}, "--passo"},
        {{QStringLiteral("--passo"), QStringLiteral("0,2")}, "--passo"},
        {{QStringLiteral("--passo"), QStringLiteral("nan")}, "--passo"},
        {{QStringLiteral("--passo"), QStringLiteral("inf")}, "--passo"},
        {{QStringLiteral("--passo")}, "--passo"},
        {{QStringLiteral("--accetta"), QStringLiteral("3")}, "--accetta"},
        {{QStringLiteral("--accetta"), QStringLiteral("-0,1")}, "--accetta"},
        {{QStringLiteral("--ignora"), QStringLiteral("nan")}, "--ignora"},
        {{QStringLiteral("--scansione"), QStringLiteral("tre")}, "--scansione"},
        {{QStringLiteral("--voce")}, "--voce"},
        {{QStringLiteral("--colore"), QStringLiteral("rosso")}, "sconosciuta"},
        {{QStringLiteral("--lingua-di-casa"), QStringLiteral("xx")}, "contalino-disco lingue"},
        {{QStringLiteral("--lingua-di-casa"), QStringLiteral("../ro")}, "--lingua-di-casa"},
        {{QStringLiteral("--lingua-di-casa-quando"), QStringLiteral("mai")}, "sempre o errore"},
    };
    for (const auto& c : refused) {
        r = disco(QStringList{QStringLiteral("aiuti"), folder} + c.args);
        EXPECT_EQ(r.exitCode, 1) << c.says;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.says))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/aiuti.txt"))) << "nothing written: " << c.says;
    }
    r = disco({QStringLiteral("aiuti"), folder, QStringLiteral("--voce"), QStringLiteral("si"), QStringLiteral("--scansione"), QStringLiteral("due"),
               QStringLiteral("--tasti"), QStringLiteral("invio"), QStringLiteral("--suono-passo"), QStringLiteral("suono"),
               QStringLiteral("--accetta"), QStringLiteral("0,3"), QStringLiteral("--ignora"), QStringLiteral("0.8")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const Aids a = readAids(*t.drive);
    EXPECT_TRUE(a.voice);
    EXPECT_EQ(a.scan, Aids::Scan::TwoSwitches);
    EXPECT_EQ(a.keys, Aids::Keys::Enter);
    EXPECT_EQ(a.cue, Aids::StepCue::Sound);
    EXPECT_DOUBLE_EQ(a.acceptSeconds, 0.3);
    EXPECT_DOUBLE_EQ(a.ignoreSeconds, 0.8);
    EXPECT_TRUE(r.out.contains(QStringLiteral("due sensori"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("premuto per 0,3 s"))) << r.out.toStdString();
    // The home language: set, said when, and taken off again.
    r = disco({QStringLiteral("aiuti"), folder, QStringLiteral("--lingua-di-casa"), QStringLiteral("RO"), QStringLiteral("--lingua-di-casa-quando"),
               QStringLiteral("errore")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(readAids(*t.drive).homeLanguage, QStringLiteral("ro"));
    EXPECT_EQ(readAids(*t.drive).homeWhen, Aids::HomeWhen::AfterWrong);
    EXPECT_TRUE(r.out.contains(QStringLiteral("i numeri anche in romeno dopo una risposta sbagliata"))) << r.out.toStdString();
    EXPECT_TRUE(readAids(*t.drive).voice) << "the other aids stay";
    r = disco({QStringLiteral("aiuti"), folder, QStringLiteral("--lingua-di-casa"), QStringLiteral("no")});
    EXPECT_EQ(readAids(*t.drive).homeLanguage, QString());
    r = disco({QStringLiteral("lingue")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("ro\tromeno\n"))) << r.out.toStdString();
    EXPECT_EQ(r.out.count(QLatin1Char('\n')), int(kHomeLanguages.size()));
}

// An undo that comes while a change of targets is being made: it waits for the change (or comes
// before it) and never puts back a copy of the targets half made. The child's whole path stays.
TEST(Disco, AnUndoDuringAChangeNeverTakesExercisesOffThePath) {
    test::TestApp t;
    t.makeStudentDisk(QStringLiteral("Anna"));
    const QString folder = t.disk.path();
    int onPath = 0;
    for (int page = 0; page < 5; ++page)
        for (int i = 0; i < 10 && onPath < 48; ++i, ++onPath)
            disk::writeSettings(*t.drive, disk::fileKey(page, i), {.requiredCount = 5, .passPercentage = 60});
    auto settingsFiles = [&] {
        return QDir(folder + QStringLiteral("/Impostazionikvr")).entryList({QStringLiteral("impostazioni*.kvr")}, QDir::Files).size();
    };
    ASSERT_EQ(settingsFiles(), 48);
    for (int round = 0; round < 10; ++round) {
        QProcess change, undo;
        change.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("imposta"), folder, QStringLiteral("2"), QStringLiteral("0"),
                                                            QString::number(3 + round), QStringLiteral("60")});
        QThread::msleep(std::uint64_t(5 + 3 * round));
        undo.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("annulla"), folder});
        ASSERT_TRUE(change.waitForFinished(-1) && undo.waitForFinished(-1));
        EXPECT_EQ(change.exitCode(), 0) << change.readAllStandardError().toStdString();
        EXPECT_EQ(settingsFiles(), 48) << "round " << round << ": " << undo.readAllStandardError().toStdString();
    }
    // The history is bounded: the newest copies only.
    for (int i = 0; i < 55; ++i)
        ASSERT_EQ(disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QString::number(1 + i % 20), QStringLiteral("60")}).exitCode, 0);
    EXPECT_EQ(QDir(folder + QStringLiteral("/Impostazionikvr/precedenti")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 50);
    EXPECT_EQ(settingsFiles(), 48);
}

TEST(Disco, EveryChangeOfTargetsCanBeUndone) {
    test::TestApp t;
    const QString folder = t.disk.path();
    ASSERT_EQ(disco({QStringLiteral("crea"), folder, QStringLiteral("Zoë")}).exitCode, 0);
    ASSERT_EQ(disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("80")}).exitCode, 0);
    ASSERT_EQ(disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("60")}).exitCode, 0);
    ASSERT_EQ(disco({QStringLiteral("togli"), folder, QStringLiteral("1"), QStringLiteral("0")}).exitCode, 0);
    EXPECT_FALSE(t.drive->fileExists(disk::settingsPath(disk::fileKey(0, 0))));
    EXPECT_EQ(disco({QStringLiteral("annulla"), folder}).exitCode, 0);
    EXPECT_EQ(disk::readSettings(*t.drive, disk::fileKey(0, 0), true).requiredCount, 5);
    // The undo is kept like any change: undoing it takes the exercise off the path again.
    EXPECT_EQ(disco({QStringLiteral("annulla"), folder}).exitCode, 0);
    EXPECT_FALSE(t.drive->fileExists(disk::settingsPath(disk::fileKey(0, 0))));
    EXPECT_EQ(disco({QStringLiteral("annulla"), folder}).exitCode, 0);
    EXPECT_EQ(disk::readSettings(*t.drive, disk::fileKey(0, 0), true).requiredCount, 5);
    QTemporaryDir fresh;
    ASSERT_EQ(disco({QStringLiteral("crea"), fresh.path(), QStringLiteral("Ugo")}).exitCode, 0);
    const ToolRun nothing = disco({QStringLiteral("annulla"), fresh.path()});
    EXPECT_NE(nothing.exitCode, 0);
    EXPECT_TRUE(nothing.err.contains(QStringLiteral("nessuna modifica"))) << nothing.err.toStdString();
    // The program and the teacher's readers never look into the kept copies.
    EXPECT_TRUE(disk::readStudent(*t.drive).name == QStringLiteral("Zoë"));
}

TEST(Disco, PreparesADiskTheProgramReads) {
    test::TestApp t;
    const QString folder = t.disk.path();
    EXPECT_EQ(disco({QStringLiteral("crea"), folder, QStringLiteral("Anna Rossi")}).exitCode, 0);
    EXPECT_EQ(disco({QStringLiteral("imposta"), folder, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("80")}).exitCode, 0);
    EXPECT_EQ(disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("60"),
                     QStringLiteral("90")})
                  .exitCode,
              0);
    const disk::Student s = disk::readStudent(*t.drive);
    EXPECT_EQ(s.signature, QStringLiteral("Contalinokvr"));
    EXPECT_EQ(s.name, QStringLiteral("Anna Rossi"));
    const disk::Settings untimed = disk::readSettings(*t.drive, disk::fileKey(2, 1), true);
    EXPECT_FALSE(untimed.timeLimitActive);
    EXPECT_EQ(untimed.requiredCount, 10);
    EXPECT_EQ(untimed.passPercentage, 80);
    const disk::Settings timed = disk::readSettings(*t.drive, disk::fileKey(0, 0), true);
    EXPECT_TRUE(timed.timeLimitActive);
    EXPECT_EQ(timed.timeLimitSeconds, 90);

    EXPECT_EQ(disco({QStringLiteral("togli"), folder, QStringLiteral("1"), QStringLiteral("0")}).exitCode, 0);
    EXPECT_FALSE(t.drive->fileExists(disk::settingsPath(disk::fileKey(0, 0))));
}

TEST(Disco, ReportsTheLastRecordAndTheBarAsThePagesDo) {
    test::TestApp t;
    const QString folder = t.disk.path();
    disco({QStringLiteral("crea"), folder, QStringLiteral("Luca")});
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("80"), QStringLiteral("60")});
    t.writeResults(0, 0, {{10, 0, 30}, {10, 0, 90}});  // the last one was too slow: 60 percent
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("80")});
    t.writeResults(0, 9, {{10, 0, 50}});  // a full bar of 4992 twips: done
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("80")});
    t.writeResults(0, 8, {{9, 0, 50}});  // 90 percent: passed, not done
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("10"), QStringLiteral("80")});
    t.writeDiskFile(QStringLiteral("Impostazionikvr/impostazioni07.kvr"), QByteArray("\"Tempo\0non attivato\"\r\n2\r\n80\r\n", 29));
    const ToolRun r = disco({QStringLiteral("resoconto"), folder});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Alunno: Luca")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("ultimo: 10 esatte, 0 errori, 90 s"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("barra 60%, da superare"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("barra 100%, fatto"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("barra 90%, superato"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Numero successivo  problemi con i file"))) << r.out.toStdString();
}

#ifndef _WIN32  // a file-size limit through prlimit is Linux's
TEST(Disco, RewritesFilesWholeOrNotAtAll) {
    test::TestApp t;
    const QString folder = t.disk.path();
    disco({QStringLiteral("crea"), folder, QStringLiteral("Anna")});
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("80")});
    const QByteArray before = t.readDiskFile(QStringLiteral("Impostazionikvr/impostazioni00.kvr"));
    // Interrupted: the disk takes no more than 4 bytes per file (as a full disk would).
    QProcess p;
    p.setProgram(QStringLiteral("/usr/bin/prlimit"));
    p.setArguments({QStringLiteral("--fsize=4"), QStringLiteral(CONTALINO_DISCO_TOOL), QStringLiteral("imposta"), folder, QStringLiteral("1"),
                    QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("90"), QStringLiteral("300")});
    p.start();
    p.waitForFinished(-1);
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_EQ(t.readDiskFile(QStringLiteral("Impostazionikvr/impostazioni00.kvr")), before);
    EXPECT_EQ(QDir(folder + QStringLiteral("/Impostazionikvr")).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
    EXPECT_EQ(disk::readSettings(*t.drive, disk::fileKey(0, 0), true).requiredCount, 10);
}
#endif

#ifndef _WIN32  // a disk that is full, made with bash's ulimit, is Linux's
TEST(Disco, AReportThatDoesNotFitLeavesTheEarlierOneAndSaysSo) {
    test::TestApp t;
    const QString folder = t.disk.path();
    disco({QStringLiteral("crea"), folder, QStringLiteral("Anna")});
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("80")});
    QTemporaryDir out;
    const QString pdf = out.path() + QStringLiteral("/resoconto.pdf");
    ASSERT_EQ(disco({QStringLiteral("resoconto"), folder, QStringLiteral("--pdf"), pdf}).exitCode, 0);
    QFile earlier(pdf);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();
    ASSERT_GT(before.size(), 16 * 1024) << "the report must not fit in what the disk has left";
    // A disk with 16 KiB left: writes past it fail (EFBIG, as ENOSPC would) instead of killing the tool.
    QProcess p;
    p.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 16; exec \"$0\" \"$@\""),
                                          QStringLiteral(CONTALINO_DISCO_TOOL), QStringLiteral("resoconto"), folder, QStringLiteral("--pdf"), pdf});
    p.waitForFinished(-1);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_FALSE(QString::fromLocal8Bit(p.readAllStandardError()).isEmpty());
    EXPECT_FALSE(QString::fromLocal8Bit(p.readAllStandardOutput()).contains(QStringLiteral("Resoconto scritto")));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before) << "the earlier report is whole";
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}
#endif

TEST(Disco, RefusesWhatADiskCannotHold) {
    test::TestApp t;
    const QString folder = t.disk.path();
    const QStringList bad[] = {
        {QStringLiteral("crea"), folder, QStringLiteral("Anna \"la rossa\"")},
        {QStringLiteral("crea"), folder, QStringLiteral("Anna\rRossi")},
        {QStringLiteral("crea"), folder, QString(disk::kMaxNameLength + 1, QLatin1Char('a'))},
        {QStringLiteral("imposta"), folder, QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("3"), QStringLiteral("80")},
        {QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("80")},
        {QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("120")},
        {QStringLiteral("resoconto"), folder},  // no student file yet
        {QStringLiteral("boh")},
    };
    for (const QStringList& args : bad) {
        const ToolRun r = disco(args);
        EXPECT_NE(r.exitCode, 0) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << args.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_TRUE(disco({QStringLiteral("--help")}).out.contains(QStringLiteral("Uso:")));
}

}  // namespace
}  // namespace contalino

namespace contalino {
namespace {

// The tool in the language of the teacher's desktop (or of the PC's settings), run with an
// environment of its own.
ToolRun discoIn(const QStringList& environment, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) env.remove(QString::fromLatin1(v));
    for (const QString& e : environment) env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    QTemporaryDir config;  // no PC settings of the machine's
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), args);
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(Disco, SpeaksTheLanguageOfTheDesktopAndSetsAChildsLanguage) {
#ifndef _WIN32  // Linux's locale variables; Windows speaks its user's display language
    const struct {
        const char* environment;
        const char* begins;
    } cases[] = {{"LANG=en_US.UTF-8", "Usage: contalino-disco COMMAND"}, {"LANG=it_IT.UTF-8", "Uso: contalino-disco COMANDO"},
                 {"LANG=C.UTF-8", "Uso: contalino-disco COMANDO"},   {"LANG=de_DE.UTF-8", "Uso: contalino-disco COMANDO"},
                 {"LANG=it_IT.UTF-8 LC_ALL=en_GB.UTF-8", "Usage: contalino-disco COMMAND"}};
    for (const auto& c : cases) {
        const ToolRun help = discoIn(QString::fromLatin1(c.environment).split(QLatin1Char(' ')), {QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0) << c.environment;
        EXPECT_TRUE(help.out.startsWith(QString::fromLatin1(c.begins))) << c.environment << ": " << help.out.left(60).toStdString();
        EXPECT_TRUE(help.out.contains(QStringLiteral("  -h, --help"))) << c.environment;
    }
#endif

    test::TestApp t;
    const QString folder = t.disk.path();
    ASSERT_EQ(disco({QStringLiteral("crea"), folder, QStringLiteral("Anna")}).exitCode, 0);
    const ToolRun set = discoIn({QStringLiteral("LANG=en_US.UTF-8")}, {QStringLiteral("aiuti"), folder, QStringLiteral("--lingua"), QStringLiteral("en")});
    EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
#ifndef _WIN32
    EXPECT_EQ(set.out, QStringLiteral("Aids of Anna: voice no, the program in English, no scanning.\n"));
#endif
    EXPECT_EQ(readAids(*t.drive).language, QStringLiteral("en"));
    const ToolRun refused = disco({QStringLiteral("aiuti"), folder, QStringLiteral("--lingua"), QStringLiteral("../xx")});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--lingua"))) << refused.err.toStdString();
    EXPECT_EQ(disco({QStringLiteral("aiuti"), folder, QStringLiteral("--lingua"), QStringLiteral("no")}).exitCode, 0);
    EXPECT_EQ(readAids(*t.drive).language, QString());
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("aiuti.txt")).contains("lingua=")) << "a child without a language of their own writes no line";
}

}  // namespace
}  // namespace contalino
