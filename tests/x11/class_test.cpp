// Two PCs of a computer room on one class folder: two processes of the built program, each on
// an X server of its own, driven with real keys. The same child pressed on both: the second is
// refused and writes nothing; once the first PC has crashed and its lock has aged past three
// minutes, the second takes the child over.
#include "path/childlock.h"
#include "path/classfolder.h"
#include "core/aids.h"
#include "path/studentdisk.h"
#include "platform/textfile.h"
#include "support/fakes.h"
#include "x11/programonx.h"
#include "x11/realinput.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <utime.h>

namespace contalino {
namespace {

using test::RealInput;
namespace fs = std::filesystem;

using test::Pc;
using test::XServer;

QString lockOf(const fs::path& child) {
    QFile f(QString::fromStdString((child / ChildLock::kFileName).string()));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(TwoPcs, OneChildOnOnePcAndATakeOverAfterACrash) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Anna"), QStringLiteral("Luca")});
    disk::writeSettings(Drive::at(folder / "Anna"), disk::fileKey(0, 0), {.requiredCount = 1, .passPercentage = 100});
    XServer x1, x2;
    ASSERT_FALSE(x1.display().isEmpty());
    ASSERT_FALSE(x2.display().isEmpty());

    // The start screen, "Percorso", "Chi sei?" with Anna first, her greeting.
    const auto enterAsAnna = std::initializer_list<Pc::Press>{{"Return", nullptr}, {"p", "Alt_L"}, {"Return", nullptr}, {"Return", nullptr}};
    Pc first(x1, dir.path());
    ASSERT_TRUE(first.running());
    ASSERT_TRUE(first.steps(enterAsAnna));
    const QString held = lockOf(folder / "Anna");
    ASSERT_TRUE(held.contains(QString::number(first.pid()))) << held.toStdString();

    Pc second(x2, dir.path());
    ASSERT_TRUE(second.running());
    const auto before = test::filesIn(dir.path());
    ASSERT_TRUE(second.steps({{"Return", nullptr}, {"p", "Alt_L"}}));
    EXPECT_EQ(second.windowsShown(), 1) << "\"Chi sei?\" alone";
    ASSERT_TRUE(second.steps({{"Return", nullptr}}));  // Anna: refused, with a message box
    EXPECT_EQ(second.windowsShown(), 2) << "the box that says Anna works on another PC";
    EXPECT_EQ(test::filesIn(dir.path()), before) << "the second PC wrote nothing";
    EXPECT_TRUE(first.running() && second.running());

    // The first PC crashes; three minutes later (its lock aged by hand) the second takes Anna over.
    first.crash();
    const std::string lock = (folder / "Anna" / ChildLock::kFileName).string();
    struct stat st {};
    ASSERT_EQ(::stat(lock.c_str(), &st), 0);
    utimbuf old{st.st_atime - 200, st.st_mtime - 200};
    ASSERT_EQ(::utime(lock.c_str(), &old), 0);
    ASSERT_TRUE(second.steps({{"Return", nullptr}, {"Return", nullptr}, {"Return", nullptr}}));  // close the box, press Anna, close "Ciao"
    const QString taken = lockOf(folder / "Anna");
    EXPECT_TRUE(taken.contains(QString::number(second.pid()))) << taken.toStdString();
    EXPECT_TRUE(second.running());
}

// A logout, a shutdown or Ctrl+C ends the program as "Esci" does: the child is given back at
// once, not three minutes later.
TEST(TwoPcs, TheEndOfASessionGivesTheChildBack) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Anna")});
    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        Pc pc(x, dir.path());
        ASSERT_TRUE(pc.running());
        ASSERT_TRUE(pc.steps({{"Return", nullptr}, {"p", "Alt_L"}, {"Return", nullptr}, {"Return", nullptr}})) << sig;
        ASSERT_TRUE(lockOf(folder / "Anna").contains(QString::number(pc.pid()))) << sig;
        pc.signal(sig);
        EXPECT_TRUE(pc.waitForExit(10000)) << sig;
        EXPECT_FALSE(fs::exists(folder / "Anna" / ChildLock::kFileName)) << "signal " << sig << " left the lock";
    }
}

// The program ends as a child or the PC ends it, after an exercise: by "Esci" (out of the
// exercise, back to the menu, out of the program) and by SIGTERM. Nothing is left behind: exit 0,
// and in the sanitized build no leak or error report.
TEST(TheProgram, EndsCleanlyByEsciAndBySigterm) {
    QTemporaryDir dir;
    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "SIGTERM" : "Esci");
        Pc pc(x, dir.path());
        ASSERT_TRUE(pc.running()) << pc.exitCode() << " " << pc.errors().toStdString();
        // The start screen, "Esercitati", the first exercise, a digit.
        ASSERT_TRUE(pc.steps({{"Return", nullptr}, {"s", "Alt_L"}, {"Return", nullptr}}));
        pc.keys({{"5", nullptr}});
        if (bySignal) {
            pc.signal(SIGTERM);
        } else {
            // "Esci" on the exercise's menu, Yes; "indietro" on the catalogue; "Esci" on the menu, Yes.
            ASSERT_TRUE(pc.steps({{"e", "Alt_L"}, {"Return", nullptr}, {"i", "Alt_L"}, {"e", "Alt_L"}, {"Return", nullptr}}));
        }
        ASSERT_TRUE(pc.waitForExit(20000)) << "still running, windows shown: " << pc.windowsShown();
        const QString errors = pc.errors();
        EXPECT_EQ(pc.exitCode(), 0) << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("Sanitizer"))) << errors.toStdString();
    }
}

// A PC frozen past three minutes (SIGSTOP: a laptop lid, a hung program) while another PC took the
// child over: woken, it opens no exercise for that child and writes nothing.
TEST(TwoPcs, AWokenPcWritesNothingForAChildTakenOver) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Anna")});
    disk::writeSettings(Drive::at(folder / "Anna"), disk::fileKey(0, 0), {.requiredCount = 1, .passPercentage = 100});
    XServer x1, x2;
    Pc first(x1, dir.path());
    // Each step waits for the windows it brings (a sanitizer build answers slowly).
    auto shows = [](Pc& pc, int windows) { return pc.windowsShown() == windows; };
    auto enterAsAnna = [&](Pc& pc) {
        ASSERT_TRUE(pc.steps({{"Return", nullptr}, {"p", "Alt_L"}, {"Return", nullptr}}));  // start, "Percorso", Anna on "Chi sei?"
        ASSERT_TRUE(shows(pc, 2)) << "the greeting";
        ASSERT_TRUE(pc.steps({{"Return", nullptr}}));
        ASSERT_TRUE(shows(pc, 1)) << "the progress page; windows: " << pc.windowsShown();
    };
    enterAsAnna(first);
    ASSERT_TRUE(lockOf(folder / "Anna").contains(QString::number(first.pid())));
    first.signal(SIGSTOP);
    const std::string lock = (folder / "Anna" / ChildLock::kFileName).string();
    struct stat st {};
    ASSERT_EQ(::stat(lock.c_str(), &st), 0);
    utimbuf old{st.st_atime - 200, st.st_mtime - 200};
    ASSERT_EQ(::utime(lock.c_str(), &old), 0);
    Pc second(x2, dir.path());
    enterAsAnna(second);
    ASSERT_TRUE(lockOf(folder / "Anna").contains(QString::number(second.pid())));
    const auto before = test::filesIn(dir.path());
    first.signal(SIGCONT);
    // The woken program handles what queued while it slept before the key, in order.
    EXPECT_TRUE(first.steps({{"Return", nullptr}}));  // the first exercise's button has the focus: Enter opens it
    EXPECT_TRUE(shows(first, 2)) << "the box that tells the child";
    EXPECT_TRUE(first.steps({{"Return", nullptr}}));
    EXPECT_TRUE(shows(first, 1));
    // Back on "Chi sei?", Anna's name is refused there too: she works on the other PC.
    EXPECT_TRUE(first.steps({{"Return", nullptr}}));
    EXPECT_TRUE(shows(first, 2)) << "\"Anna sta già lavorando su un altro computer.\"";
    EXPECT_TRUE(first.steps({{"Return", nullptr}}));
    EXPECT_EQ(test::filesIn(dir.path()), before) << "the woken PC wrote nothing";
    EXPECT_TRUE(lockOf(folder / "Anna").contains(QString::number(second.pid())));
}

// A child who uses switches does a whole exercise with them, the keys coming from the X server
// (XTEST) as a switch's do: Anna's path holds "Dalla voce al grafema - 1", one right answer.
class Switches : public ::testing::Test {
protected:
    Switches() {
        folder = dir.path().toStdString();
        classroom::addChildren(folder, {QStringLiteral("Anna"), QStringLiteral("Luca")});
        disk::writeSettings(Drive::at(folder / "Anna"), disk::fileKey(0, 0), {.requiredCount = 1, .passPercentage = 100});
    }
    void aids(const char* text) { writeWholeBytes(folder / "Anna" / kAidsFile, text); }
    bool recorded() const { return fs::exists(folder / "Anna" / "eseguito00.kvr"); }
    // The record the run left: right answers, errors.
    std::pair<int, int> record() const {
        const auto last = disk::readLastResult(Drive::at(folder / "Anna"), disk::fileKey(0, 0));
        return last ? std::pair<int, int>{last->correct, last->errors} : std::pair<int, int>{-1, -1};
    }
    QTemporaryDir dir;
    fs::path folder;
};

TEST_F(Switches, TwoSwitchesOneMovesTheOtherChoosesAWholeExercise) {
    aids("scansione=due\r\n");
    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    Pc pc(x, dir.path());
    // The start screen and the menu by keyboard (the teacher's); from "Chi sei?" on, the switches:
    // Anna (framed first), the greeting's OK, her exercise, the OK of "Devi eseguire".
    ASSERT_TRUE(pc.steps({{"Return", nullptr}, {"p", "Alt_L"}, {"Return", nullptr}, {"Return", nullptr}, {"Return", nullptr}, {"Return", nullptr}}));
    // The number is heard, not seen: choose, move on, choose... until the record is written.
    for (int i = 0; i < 40 && !recorded(); ++i) pc.keys({{"Return", nullptr}, {"space", nullptr}});
    ASSERT_TRUE(recorded());
    const auto [right, errors] = record();
    EXPECT_EQ(right, 1);
    EXPECT_GE(errors, 0);
    EXPECT_LE(errors, 8) << "each digit chosen once at most before the right one";
}

TEST_F(Switches, OneSwitchAHeldSwitchChoosesOnce) {
    // The slowest pace: the frame rests 5 s on each control, so the presses below land on what
    // they mean to whatever the load of the machine (the pace itself is tested in-process).
    aids("scansione=uno\r\npasso=5\r\ntasti=spazio\r\n");
    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    Pc pc(x, dir.path());
    ASSERT_TRUE(pc.steps({{"Return", nullptr}, {"p", "Alt_L"}}));
    ASSERT_EQ(pc.windowsShown(), 1) << "\"Chi sei?\"";
    // The switch held down for 1.5 s on Anna (framed first): she is chosen once; the repeats do
    // not press the OK of the greeting that opens meanwhile.
    RealInput::playOn(x.display(), [](RealInput& in) {
        in.hold("space", 1500);
        in.pause(1200);
    });
    EXPECT_EQ(pc.windowsShown(), 2) << "the greeting is open, not pressed away";
    EXPECT_TRUE(fs::exists(folder / "Anna" / ChildLock::kFileName)) << "Anna chosen";
    // A short press: the greeting's OK (framed as it opened).
    RealInput::playOn(x.display(), [](RealInput& in) {
        in.tap("space");
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return pc.windowsShown() == 1; }, Pc::kDeadlineMs)) << "on to her progress page";
    EXPECT_FALSE(recorded());
}

}  // namespace
}  // namespace contalino
