// The teacher's window and report: targets saved in the disk's own format, the results and bars
// as the child's progress pages draw them, the PDF report, and disks that hold things badly.
#include "path/progresspage.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "support/gui.h"
#include "teacher/child/diskreport.h"
#include "teacher/child/newdiskdialog.h"
#include "teacher/reports/reportpdf.h"
#include "teacher/window/teacherwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <map>
#ifndef _WIN32
#include <sys/resource.h>
#endif
#ifdef _WIN32
#include <windows.h>
#endif
#include <sys/stat.h>

namespace contalino::teacher {
namespace {

using test::TestApp;

// Relative to the disk's root. The two digits are ten times the page counted from 0 plus the place
// on the page: page 1, place 0 gives 00, and fileKey(2, 1) goes with impostazioni21.kvr.
const QString kSettings00 = QStringLiteral("Impostazionikvr/impostazioni00.kvr");

// Every file of a folder with its bytes and its change time: reading must leave both alone.
std::map<QString, std::pair<QByteArray, qint64>> snapshot(const QString& folder) {
    // Keyed by path and kept sorted, so two snapshots compare equal whatever order the folder was
    // walked in.
    std::map<QString, std::pair<QByteArray, qint64>> files;
    // Folders and hidden files are listed too. Creating or deleting a file changes the time of the
    // folder it was in, so even a temporary file that is already gone shows in a subfolder's
    // entry.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        QByteArray bytes;
        // A folder does not open as a file: its bytes stay empty and its time alone stands for it.
        if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
#ifdef _WIN32
        // Windows keeps no change time of a file's metadata: its last write stands for it.
        files[path] = {bytes, QFileInfo(path).lastModified().toMSecsSinceEpoch()};
#else
        struct stat st {};
        ::stat(path.toLocal8Bit().constData(), &st);
        // The inode's change time, unlike the modification time, cannot be set back by a program,
        // so a rewrite with the same bytes still shows. Seconds are widened to 64 bits before they
        // are multiplied, since the result in nanoseconds does not fit in 32.
        files[path] = {bytes, qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
#endif
    }
    return files;
}

// Tells a file that was left alone from one replaced by an identical copy: a rename over it brings
// another number, while comparing bytes would see no difference. A result of 0 means the file
// could not be looked at.
std::uint64_t inodeOf(const QString& path) {
#ifdef _WIN32
    // Windows' file index: a file renamed over the old one has another.
    HANDLE h = CreateFileW(path.toStdWString().c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool ok = GetFileInformationByHandle(h, &info);
    CloseHandle(h);
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    return ok ? (std::uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow) : 0;
#else
    struct stat st {};
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
#endif
}

// The PDF's text; `raw`: in the order it was drawn, so a table cell's wrapped lines stay together.
QString pdfText(const QString& pdf, bool raw = false) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) ADD_FAILURE() << "pdftotext (poppler-utils) is missing";
    QProcess p;
    p.start(tool, {raw ? QStringLiteral("-raw") : QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class TeacherTest : public ::testing::Test {
protected:
    TeacherWindow& open() {
        window = std::make_unique<TeacherWindow>([] { return std::vector<std::filesystem::path>{}; });
        window->confirm = [this](const QString& q) {
            questions << q;
            return answer;
        };
        window->askUnsaved = [this](const QString& q) {
            questions << q;
            return unsaved;
        };
        window->openFolder(t.disk.path());
        return *window;
    }
    void set(int row, int column, const QVariant& value, int role = Qt::EditRole) {
        TargetsModel& m = window->targets();
        ASSERT_TRUE(m.setData(m.index(row, column), value, role)) << row << "," << column;
    }
    TestApp t;
    std::unique_ptr<TeacherWindow> window;
    QStringList questions;
    bool answer = true;
    TeacherWindow::Unsaved unsaved = TeacherWindow::Unsaved::Discard;
};

// ------------------------------------------------------------ targets

TEST_F(TeacherTest, TargetsSetInTheWindowAreTheBytesTheProgramReads) {
    t.makeStudentDisk(QStringLiteral("Giulia"));
    open();
    set(0, TargetsModel::OnPath, Qt::Checked, Qt::CheckStateRole);
    set(0, TargetsModel::Required, 12);
    set(0, TargetsModel::Pass, 75);
    const int confronta = 21;  // page 3, index 1
    set(confronta, TargetsModel::OnPath, Qt::Checked, Qt::CheckStateRole);
    set(confronta, TargetsModel::Timed, Qt::Checked, Qt::CheckStateRole);
    set(confronta, TargetsModel::Seconds, 90);
    set(confronta, TargetsModel::Required, 8);
    set(confronta, TargetsModel::Pass, 50);
    EXPECT_TRUE(window->targets().modified());
    ASSERT_TRUE(window->saveTargets()) << window->messages().text().toStdString();

    // Without a time limit the first line is the quoted phrase; with one, as in the next check, it
    // is the bare number of seconds. The required count and the threshold follow, each line ended
    // by CR LF.
    EXPECT_EQ(t.readDiskFile(kSettings00), QByteArray("\"Tempo non attivato\"\r\n12\r\n75\r\n"));
    EXPECT_EQ(t.readDiskFile(QStringLiteral("Impostazionikvr/impostazioni21.kvr")), QByteArray("90\r\n8\r\n50\r\n"));
    // Reads the file back through the disk's own reader, so the writer and the reader are held to
    // the same meaning as well as to the expected bytes.
    const disk::Settings s = disk::readSettings(*t.drive, disk::fileKey(2, 1), true);
    EXPECT_TRUE(s.timeLimitActive);
    EXPECT_EQ(s.timeLimitSeconds, 90);
    EXPECT_EQ(s.requiredCount, 8);
    EXPECT_EQ(s.passPercentage, 50);
    EXPECT_FALSE(window->targets().modified());
    EXPECT_EQ(QDir(t.disk.path() + QStringLiteral("/Impostazionikvr")).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "the student file and two settings files, no temporary file";

    // The program's progress page opens the exercise with these targets.
    t.show(ScreenId::FormBarre2);
    EXPECT_TRUE(t.screen<ProgressPage>().Command1(1).isEnabled());
    // On this page Command1(0) is exercise 20, which was never ticked. It is not the exercise 0
    // set above, whose button is on the first page.
    EXPECT_FALSE(t.screen<ProgressPage>().Command1(0).isEnabled());
}

TEST_F(TeacherTest, SavingRewritesOnlyWhatChangedAndTakesExercisesOffThePath) {
    t.makeStudentDisk();
    t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 10, 80);
    t.writeSettings(0, 1, QStringLiteral("Tempo non attivato"), 5, 60);
    t.writeResults(0, 1, {{5, 0, 30}});
    open();
    // The inode is noted instead of the bytes, because saving the same targets again would leave
    // the bytes equal and hide the extra write.
    const std::uint64_t untouched = inodeOf(t.disk.path() + QLatin1Char('/') + kSettings00);
    set(1, TargetsModel::OnPath, Qt::Unchecked, Qt::CheckStateRole);
    set(2, TargetsModel::OnPath, Qt::Checked, Qt::CheckStateRole);
    ASSERT_TRUE(window->saveTargets());
    EXPECT_EQ(inodeOf(t.disk.path() + QLatin1Char('/') + kSettings00), untouched) << "an unchanged file is not written again";
    // Being on the path means having a settings file: unticking removes the file, ticking creates
    // one. The results are in eseguito01.kvr, which must survive so that the child's work is not
    // lost with the target.
    EXPECT_FALSE(QFile::exists(t.disk.path() + QStringLiteral("/Impostazionikvr/impostazioni01.kvr")));
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito01.kvr")).isEmpty()) << "the child's results stay";
    EXPECT_EQ(t.readDiskFile(QStringLiteral("Impostazionikvr/impostazioni02.kvr")), QByteArray("\"Tempo non attivato\"\r\n10\r\n80\r\n"))
        << "a newly ticked exercise gets the usual targets";
}

TEST_F(TeacherTest, TargetsOutsideWhatTheProgramCanDrawAreRefused) {
    t.makeStudentDisk();
    open();
    TargetsModel& m = window->targets();
    // A row's numbers can be set once the exercise is ticked, and its seconds once the time limit
    // is ticked as well. The order of the steps in this test follows those two conditions.
    EXPECT_FALSE(m.setData(m.index(0, TargetsModel::Required), 12, Qt::EditRole)) << "not on the path yet";
    set(0, TargetsModel::OnPath, Qt::Checked, Qt::CheckStateRole);
    EXPECT_FALSE(m.setData(m.index(0, TargetsModel::Seconds), 30, Qt::EditRole)) << "no time limit set";
    // Values at both ends of each range: the required count goes from 1 to 327 and the threshold
    // from 0 to 100. The cases share one row, so an accepted value stays in place while the next
    // is tried.
    const struct {
        int column, value;
        bool ok;
    } cases[] = {{TargetsModel::Required, 0, false}, {TargetsModel::Required, 328, false}, {TargetsModel::Required, 327, true},
                 {TargetsModel::Pass, -1, false},     {TargetsModel::Pass, 101, false},     {TargetsModel::Pass, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(m.setData(m.index(0, c.column), c.value, Qt::EditRole), c.ok) << c.column << " = " << c.value;
    set(0, TargetsModel::Timed, Qt::Checked, Qt::CheckStateRole);
    // A time limit of 0 seconds is refused although the row is on the path and timed; 32767 is
    // still accepted.
    EXPECT_FALSE(m.setData(m.index(0, TargetsModel::Seconds), 0, Qt::EditRole));
    EXPECT_TRUE(m.setData(m.index(0, TargetsModel::Seconds), 32767, Qt::EditRole));
}

// Another writer (a second window, contalino-disco) changes targets while the window is open: a
// save writes only the exercises the teacher changed, and a file the other writer changed too is
// replaced only when the teacher says so.
TEST_F(TeacherTest, ASaveWritesOnlyTheTeachersEditsAndAsksBeforeUndoingAnotherWriters) {
    const QString kSettings01 = QStringLiteral("Impostazionikvr/impostazioni01.kvr"), kSettings02 = QStringLiteral("Impostazionikvr/impostazioni02.kvr");
    const Drive drive = Drive::at(t.disk.path().toStdString());
    for (const bool teacherWins : {false, true}) {
        SCOPED_TRACE(teacherWins ? "the teacher's targets win" : "the other writer's targets stay");
        // Both rounds share one fixture, so the question from the first must be cleared for the
        // count of 1 to hold in the second.
        questions.clear();
        answer = teacherWins;
        t.makeStudentDisk();
        t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 10, 80);
        t.writeSettings(0, 1, QStringLiteral("Tempo non attivato"), 10, 80);
        // As a text editor may have saved it: LF line ends, the same targets.
        const QByteArray lfOnly = "\"Tempo non attivato\"\n10\n80\n";
        t.writeDiskFile(kSettings02, lfOnly);
        // The window reads the targets here. The writes that follow are therefore changes it has
        // not seen when the teacher saves.
        open();

        disk::Settings other{.timeLimitActive = false, .requiredCount = 25, .passPercentage = 60};
        disk::writeSettings(drive, QStringLiteral("00.kvr"), other);  // an exercise the teacher leaves alone
        disk::writeSettings(drive, QStringLiteral("01.kvr"), other);  // one the teacher changes as well
        // Taken after the other writer has finished, since these are the bytes the save must leave
        // in place.
        const QByteArray otherBytes = t.readDiskFile(kSettings00);
        set(1, TargetsModel::Required, 20);
        set(3, TargetsModel::OnPath, Qt::Checked, Qt::CheckStateRole);

        // True in both rounds: keeping the other writer's file after a No is a finished save, not
        // a failed one.
        EXPECT_EQ(window->saveTargets(), true) << window->messages().text().toStdString();
        // One question, though two files changed on the disk and a third has unusual line ends.
        // Exercise 1 alone was changed by both sides, so the question names its title and not that
        // of exercise 0.
        ASSERT_EQ(questions.size(), 1);
        const QString first = title(catalogue::all()[0]), second = title(catalogue::all()[1]);
        EXPECT_TRUE(questions[0].contains(QStringLiteral("«%1»").arg(second))) << questions[0].toStdString();
        EXPECT_FALSE(questions[0].contains(QStringLiteral("«%1»").arg(first))) << questions[0].toStdString();
        EXPECT_EQ(t.readDiskFile(kSettings00), otherBytes) << "an exercise the teacher did not touch";
        // What is compared is the targets, not the bytes. The three lines give the same values
        // with LF as with CR LF, so there is nothing to save for this exercise.
        EXPECT_EQ(t.readDiskFile(kSettings02), lfOnly) << "a file that only differs in its line ends";
        // Exercise 3 was ticked by the teacher and touched by nobody else, so it is written
        // whatever the answer about exercise 1 was.
        EXPECT_TRUE(QFile::exists(t.disk.path() + QStringLiteral("/Impostazionikvr/impostazioni03.kvr")));
        EXPECT_EQ(disk::readSettings(drive, QStringLiteral("01.kvr"), true).requiredCount, teacherWins ? 20 : 25);
        EXPECT_EQ(window->targets().targets()[1].required, teacherWins ? 20 : 25) << "the table shows what the disk holds";
        // The teacher did not edit this row, yet it moves from 10 to the other writer's 25: after
        // a save the table takes up what is on the disk.
        EXPECT_EQ(window->targets().targets()[0].required, 25);
        EXPECT_FALSE(window->targets().modified());
        // The window goes before its folder is emptied. The folder is then made again under the
        // same path, so drive and the fixture still point to a valid place for the second round.
        window.reset();
        QDir(t.disk.path()).removeRecursively();
        QDir().mkpath(t.disk.path());
    }
}

// Whatever name a disk holds, the window stays on the screen with its buttons in reach, the name
// is cut with an ellipsis, and the report's title keeps clear of its date.
TEST_F(TeacherTest, ALongOrGarbledNameGrowsNothingPastTheScreen) {
    QByteArray garbage;
    for (int i = 0; i < 3000; ++i) garbage += char(1 + (i * 37) % 254);
    const QByteArray names[] = {QByteArray(10000, 'x'), QByteArray("Giulia ").repeated(1500), garbage};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QByteArray& name : names) {
        t.writeDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr"), "\"Contalinokvr\",\"" + name + "\"\r\n");
        open();
        window->show();
        QCoreApplication::processEvents();
        EXPECT_LE(window->frameGeometry().width(), screen.width());
        EXPECT_LE(window->frameGeometry().height(), screen.height());
        for (auto* b : window->findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
            EXPECT_TRUE(screen.contains(r.center())) << b->text().toStdString() << " at " << r.x();
        }
        EXPECT_LE(window->student().text().size(), disk::kMaxNameLength + 20) << "the longest name a child may have, and no more";
        window.reset();
    }
    // The report: the date stays whole on the title line.
    t.writeDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr"), "\"Contalinokvr\",\"" + QByteArray("Giulia ").repeated(40) + "\"\r\n");
    const DiskReport r = readDisk(*t.drive, t.disk.path());
    QTemporaryDir out;
    const QString pdf = out.path() + QStringLiteral("/r.pdf");
    ASSERT_TRUE(writeReportPdf(pdf, r, QDate(2025, 3, 1), nullptr));
    const QString firstLine = pdfText(pdf).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(firstLine.contains(QStringLiteral("01/03/2025"))) << firstLine.toStdString();
    EXPECT_TRUE(firstLine.contains(QChar(0x2026))) << firstLine.toStdString();
}

#ifndef _WIN32  // a file-size limit (RLIMIT_FSIZE) is POSIX's
TEST_F(TeacherTest, ASettingsFileWhoseWriteFailsKeepsItsOldContent) {
    t.makeStudentDisk();
    t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 10, 80);
    const QByteArray before = t.readDiskFile(kSettings00);
    open();
    set(0, TargetsModel::Required, 20);
    // A file-size limit of 4 bytes: the new file cannot be written whole.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = window->saveTargets();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(t.readDiskFile(kSettings00), before);
    EXPECT_EQ(QDir(t.disk.path() + QStringLiteral("/Impostazionikvr")).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file left";
    EXPECT_TRUE(window->messages().isVisibleTo(window.get()));
    // Not even the copy of the targets before the change could be written: nothing was changed.
    EXPECT_TRUE(window->messages().text().contains(QStringLiteral("non ho cambiato niente"))) << window->messages().text().toStdString();
    EXPECT_TRUE(window->targets().modified()) << "the teacher's edit is still there to save again";
    EXPECT_EQ(window->targets().targets()[0].required, 20);
    window->targets().setTargets(window->targets().targets());
    EXPECT_FALSE(window->undoTargets()) << "no half copy to undo to";
    EXPECT_EQ(t.readDiskFile(kSettings00), before);
}
#endif

TEST_F(TeacherTest, ADiskPulledOutBeforeSavingIsSaidOnce) {
    // A folder of its own and not the fixture's disk, because it is deleted halfway through the
    // test, as when a stick is pulled out.
    QTemporaryDir stick;
    disk::writeStudent(Drive::at(stick.path().toStdString()), QStringLiteral("Marco"));
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openFolder(stick.path());
    TargetsModel& m = w.targets();
    for (int row : {0, 1, 2}) ASSERT_TRUE(m.setData(m.index(row, TargetsModel::OnPath), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(stick.remove());
    EXPECT_FALSE(w.saveTargets());
    // Three exercises are waiting to be saved, but the cause is one, so the sentence must appear
    // once and not three times.
    EXPECT_EQ(w.messages().text().count(QStringLiteral("non è più raggiungibile")), 1) << w.messages().text().toStdString();
    EXPECT_TRUE(w.targets().modified()) << "the edits wait for the disk to come back";
    EXPECT_EQ(w.student().text(), QStringLiteral("Dischetto di Marco"));

    // The same path comes back, as when the stick is put in again. The window still has that
    // folder open and its edits pending, so saving again is enough, with no reopening.
    ASSERT_TRUE(QDir().mkpath(stick.path()));
    disk::writeStudent(Drive::at(stick.path().toStdString()), QStringLiteral("Marco"));
    EXPECT_TRUE(w.saveTargets()) << w.messages().text().toStdString();
    EXPECT_TRUE(QFile::exists(stick.path() + QStringLiteral("/Impostazionikvr/impostazioni02.kvr")));
    EXPECT_FALSE(w.targets().modified());
    QDir(stick.path()).removeRecursively();
}

// ------------------------------------------------------------ results and bars

// The report's bars and verdicts against what the child's progress page draws from the same disk.
TEST_F(TeacherTest, ResultsAndBarsAreThoseOfTheProgressPage) {
    struct Case {
        const char* what;
        const char* time;
        int required, pass;
        std::vector<std::array<int, 3>> records;
        const char* verdict;
    };
    const Case cases[] = {
        {"ten of ten: done", "Tempo non attivato", 10, 80, {{1, 0, 5}, {10, 0, 50}}, "fatto"},
        {"too slow: 60 percent", "60", 10, 80, {{10, 0, 90}}, "da superare"},
        {"nothing yet, pass 0", "Tempo non attivato", 10, 0, {}, "da fare"},  // lets the child go on, yet still to do
        {"only the last record counts", "Tempo non attivato", 10, 50, {{10, 0, 5}, {1, 4, 5}}, "da superare"},
        {"more errors than right", "Tempo non attivato", 10, 80, {{3, 5, 50}}, "da superare"},
        {"passed, not done", "Tempo non attivato", 10, 80, {{9, 0, 50}}, "superato"},
        {"in time", "60", 10, 80, {{10, 0, 60}}, "fatto"},
        {"nothing yet", "Tempo non attivato", 5, 80, {}, "da fare"},  // never tried: not "da superare"
        {"single-precision widths", "Tempo non attivato", 10, 80, {{8, 0, 5}}, "superato"},
    };
    t.makeStudentDisk();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        t.writeSettings(0, i + 1, QString::fromLatin1(cases[i].time), cases[i].required, cases[i].pass);
        if (!cases[i].records.empty()) t.writeResults(0, i + 1, cases[i].records);
    }
    const DiskReport report = readDisk(*t.drive, t.disk.path());
    t.show(ScreenId::FormBarre0);
    auto& page = t.screen<ProgressPage>();
    bool allPassed = true;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const ExerciseReport& r = report.exercises[std::size_t(i + 1)];
        SCOPED_TRACE(cases[i].what);
        ASSERT_TRUE(r.standingKnown);
        EXPECT_EQ(int(std::lround(r.standing.green)), page.Shape2(i + 1).width());
        EXPECT_EQ(int(r.standing.full), page.Shape1(i + 1).width());
        EXPECT_EQ(r.standing.done, !page.Command1(i + 1).isEnabled());
        EXPECT_EQ(verdict(r), QString::fromLatin1(cases[i].verdict));
        EXPECT_EQ(r.records.size(), cases[i].records.size());
        allPassed = allPassed && r.standing.passed;
    }
    EXPECT_FALSE(report.exercises[0].onPath);
    EXPECT_EQ(allPassed, page.BottoneAvanti()->isEnabled());
    EXPECT_EQ(report.exercises[1].records[0].date, QStringLiteral("01/02/2024"));
}

TEST_F(TeacherTest, TheResultsTabListsEveryRunOfAnExercise) {
    t.makeStudentDisk();
    t.writeSettings(2, 1, QStringLiteral("Tempo non attivato"), 10, 80);
    t.writeResults(2, 1, {{4, 2, 70}, {9, 1, 50}, {10, 0, 40}});
    open();
    // Pages are the top-level items, counted from 0, with their exercises below them and the runs
    // below those. Index 2 is therefore Pagina 3.
    QTreeWidgetItem* page3 = window->results().topLevelItem(2);
    ASSERT_EQ(page3->text(0), QStringLiteral("Pagina 3"));
    QTreeWidgetItem* confronta = page3->child(1);
    EXPECT_EQ(confronta->text(0), QStringLiteral("1 Confronta i numeri"));
    EXPECT_EQ(confronta->text(1), QStringLiteral("10 esatte, senza tempo, soglia 80%"));
    EXPECT_EQ(confronta->text(2), QStringLiteral("3"));
    // The bar and the verdict come from the last run, 10 right of 10 with no errors; the earlier
    // runs of 4 and 9 do not lower them.
    EXPECT_EQ(confronta->text(4), QStringLiteral("100%"));
    EXPECT_EQ(confronta->text(5), QStringLiteral("fatto"));
    ASSERT_EQ(confronta->childCount(), 3);
    EXPECT_EQ(confronta->child(0)->text(3), QStringLiteral("4 esatte, 2 errori, 70 s — 01/02/2024"));
    // Runs are listed oldest first, so the third child is the third run.
    EXPECT_EQ(confronta->child(2)->text(0), QStringLiteral("3ª volta"));
}

// A result file of many runs: the last ones are listed, the earlier ones come on demand.
TEST_F(TeacherTest, ManyRunsShowTheLastOnesAndTheRestOnDemand) {
    t.makeStudentDisk();
    t.writeSettings(2, 1, QStringLiteral("Tempo non attivato"), 10, 80);
    std::vector<std::array<int, 3>> runs;
    const int total = int(kRecentRuns) + 1200;
    // Run i, counted from 0, took i % 300 seconds. That mark lets the last loop tell whether a row
    // shows its own run or a neighbour's.
    for (int i = 0; i < total; ++i) runs.push_back({i % 10, 1, i % 300});
    t.writeResults(2, 1, runs);
    open();
    QTreeWidgetItem* confronta = window->results().topLevelItem(2)->child(1);
    EXPECT_EQ(confronta->text(2), QString::number(total));
    // The recent runs plus one line at the top that stands for the 1200 earlier ones. The count in
    // column 2 still covers them all.
    ASSERT_EQ(confronta->childCount(), int(kRecentRuns) + 1);
    EXPECT_TRUE(confronta->child(0)->text(0).startsWith(QStringLiteral("… 1200 volte prima"))) << confronta->child(0)->text(0).toStdString();
    EXPECT_EQ(confronta->child(1)->text(0), QStringLiteral("%1ª volta").arg(total - int(kRecentRuns) + 1));
    EXPECT_EQ(confronta->child(int(kRecentRuns))->text(0), QStringLiteral("%1ª volta").arg(total));

    // Emits the tree's own signal, as if the line had been activated by hand. A thousand runs are
    // put in and the line stays, now for 200, so the first run listed is 1200 - 1000 + 1 = 201.
    emit window->results().itemActivated(confronta->child(0), 0);  // a thousand more
    ASSERT_EQ(confronta->childCount(), int(kRecentRuns) + 1000 + 1);
    EXPECT_TRUE(confronta->child(0)->text(0).startsWith(QStringLiteral("… 200 volte prima")));
    EXPECT_EQ(confronta->child(1)->text(0), QStringLiteral("201ª volta"));
    emit window->results().itemActivated(confronta->child(0), 0);  // the rest
    // With nothing left to load the extra line goes too, so there is no + 1 here and row i is run
    // i + 1.
    ASSERT_EQ(confronta->childCount(), total);
    // Steps of 97 sample the whole list across the joins between the loaded parts. Row 388, for
    // instance, must read "389ª volta" with 88 s.
    for (int i = 0; i < total; i += 97) {
        EXPECT_EQ(confronta->child(i)->text(0), QStringLiteral("%1ª volta").arg(i + 1));
        EXPECT_TRUE(confronta->child(i)->text(3).contains(QStringLiteral(", %1 s — ").arg(i % 300))) << confronta->child(i)->text(3).toStdString();
    }
}

#ifndef _WIN32  // named pipes are a POSIX thing: a Windows folder holds none
// Where a result file should be there is a folder or a named pipe: the teacher is told, instead
// of reading "0 volte".
TEST_F(TeacherTest, AResultFileThatIsNoFileIsNamed) {
    for (const bool pipe : {false, true}) {
        // A disk of its own for each round, since the folder and the pipe take the same name.
        TestApp local;
        local.makeStudentDisk();
        local.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 10, 80);
        const QString where = local.disk.path() + QStringLiteral("/eseguito00.kvr");
        if (pipe)
            ASSERT_EQ(::mkfifo(where.toLocal8Bit().constData(), 0644), 0);
        else
            ASSERT_TRUE(QDir().mkpath(where));
        // Opening a named pipe for reading normally waits until someone opens it for writing, and
        // nobody does here. The call must come back without that wait.
        const DiskReport r = readDisk(*local.drive, local.disk.path());
        ASSERT_FALSE(r.exercises[0].problems.isEmpty()) << (pipe ? "pipe" : "folder");
        EXPECT_TRUE(r.exercises[0].problems[0].contains(QStringLiteral("eseguito00.kvr"))) << r.exercises[0].problems[0].toStdString();
        // The exercise has valid targets and no run that could be read. The verdict asks for a
        // look at the disk, instead of "da fare" as for a child who never tried.
        EXPECT_EQ(verdict(r.exercises[0]), QStringLiteral("da controllare"));
    }
}
#endif

// ------------------------------------------------------------ disks that hold things badly

TEST_F(TeacherTest, ABrokenDiskIsToldInItalianAndLeftAsItWas) {
    // Each case names one file and its bytes, or no file at all, and a part of the message
    // expected. The message has to name the file or the value at fault, so the teacher knows where
    // to look.
    const struct {
        const char* what;
        const char* file;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"no student file", nullptr, {}, "Manca il file dell'alunno"},
        {"wrong signature", "Impostazionikvr/alunno.kvr", "\"Contalino\",\"Anna\"\r\n", "non porta la firma di Contalino"},
        {"student file cut short", "Impostazionikvr/alunno.kvr", "\"Contalinokvr\"", "Il file Impostazionikvr/alunno.kvr finisce a metà"},
        {"a word for a number", "Impostazionikvr/impostazioni00.kvr", "\"Tempo non attivato\"\r\ndieci\r\n80\r\n",
         "Nel file Impostazionikvr/impostazioni00.kvr c'è un valore che non è un numero valido"},
        {"required count out of range", "Impostazionikvr/impostazioni00.kvr", "\"Tempo non attivato\"\r\n500\r\n80\r\n",
         "le risposte esatte richieste (500) vanno da 1 a 327"},
        {"pass percentage missing", "Impostazionikvr/impostazioni00.kvr", "\"Tempo non attivato\"\r\n10\r\n",
         "Il file Impostazionikvr/impostazioni00.kvr finisce a metà"},
        {"a broken record", "eseguito00.kvr", " 10 \r\n 2 \r\n", "Il file eseguito00.kvr finisce a metà"},
        {"a number too large", "eseguito00.kvr", " 99999 \r\n 2 \r\n 3 \r\n01/01/2025\r\n", "c'è un numero troppo grande"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp local;
        // The cases about the student file start from an empty folder, so that nothing but the
        // case's own bytes decides what is found. The others need a valid student file first.
        if (c.file && QString::fromLatin1(c.file) != QStringLiteral("Impostazionikvr/alunno.kvr")) local.makeStudentDisk();
        // A broken result file needs valid targets beside it, so that the exercise is on the path
        // and the message can come from the results alone.
        if (c.file && QString::fromLatin1(c.file) != kSettings00 && QString::fromLatin1(c.file).startsWith(QStringLiteral("eseguito")))
            local.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 10, 80);
        if (c.file) local.writeDiskFile(QString::fromLatin1(c.file), c.bytes);
        // Taken when the disk is complete and before a window exists, so a difference at the end
        // can come only from opening and reloading.
        const auto before = snapshot(local.disk.path());
        TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
        w.openFolder(local.disk.path());
        w.reload();
        EXPECT_TRUE(w.messages().isVisibleTo(&w));
        EXPECT_TRUE(w.messages().text().contains(QString::fromUtf8(c.message))) << w.messages().text().toStdString();
        EXPECT_EQ(w.messages().textFormat(), Qt::PlainText);
        EXPECT_EQ(snapshot(local.disk.path()), before) << "reading changed the disk";
    }
}

TEST_F(TeacherTest, ANameFromTheDiskIsShownAsPlainText) {
    // The file holds one byte for each letter: F2 is ò in the Western Windows code page, and it
    // must reach the label as that letter.
    t.writeDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr"), "\"Contalinokvr\",\"<b>Nicol\xf2</b>\"\r\n");
    open();
    // With automatic format detection a label would take the <b> for markup and hide it. As plain
    // text the name appears with the signs the disk holds.
    EXPECT_EQ(window->student().textFormat(), Qt::PlainText);
    EXPECT_EQ(window->student().text(), QStringLiteral("Dischetto di <b>Nicolò</b>"));
}

// ------------------------------------------------------------ the report

TEST_F(TeacherTest, TheReportHoldsTheNameTheFiguresAndTheVerdicts) {
    t.writeDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr"), "\"Contalinokvr\",\"Nicol\xf2 Rossi\"\r\n");
    t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 10, 80);
    t.writeResults(0, 0, {{4, 2, 70}, {10, 0, 40}});
    t.writeSettings(2, 1, QStringLiteral("60"), 8, 50);
    t.writeResults(2, 1, {{6, 3, 55}});
    t.writeDiskFile(QStringLiteral("Impostazionikvr/impostazioni43.kvr"), "\"Tempo non attivato\"\r\nsette\r\n80\r\n");
    open();
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("resoconto.pdf"));
    ASSERT_TRUE(window->exportPdf(pdf));
    const QString text = pdfText(pdf, true).simplified();
    for (const char* expected : {"Contalino — resoconto di Nicolò Rossi",
                                 "Nicolò Rossi ha superato 1 dei 3 esercizi del percorso; deve ancora esercitarsi un po' con «Confronta i "
                                 "numeri» e «Trova il minuendo».",
                                 "Come si calcola la barra: ogni errore cancella una risposta esatta",
                                 "0 Dalla voce al grafema - 1 (pag. 1)", "10 esatte, 0 errori, 40 s", "100% fatto", "Esatte ed errori",
                                 "1 Confronta i numeri (pag. 3)", "8 esatte in 60 s, soglia 50%", "6 esatte, 3 errori, 55 s", "37% da superare",
                                 "da controllare", "Nel file Impostazionikvr/impostazioni43.kvr c'è un valore che non è un numero valido"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_FALSE(text.contains(QStringLiteral("Numero successivo"))) << "only the exercises on the path";
    EXPECT_EQ(pdfText(pdf).count(QLatin1Char('\f')), 1) << "one sheet";

    // The command-line tool writes the same report with the same code.
    const QString fromTool = out.filePath(QStringLiteral("disco.pdf"));
    QProcess disco;
    disco.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("resoconto"), t.disk.path(), QStringLiteral("--pdf"), fromTool});
    ASSERT_TRUE(disco.waitForFinished(-1));
    EXPECT_EQ(disco.exitCode(), 0) << disco.readAllStandardError().toStdString();
    EXPECT_EQ(pdfText(fromTool), pdfText(pdf));
}

// The sentence a parent reads first.
TEST(ParentsSentence, SaysWhatIsPassedAndWhatNeedsPractice) {
    const auto report = [](std::vector<std::pair<int, bool>> onPath) {  // exercise number, passed
        DiskReport r = noDisk();
        r.studentName = QStringLiteral("Giulia");
        for (auto [n, passed] : onPath) {
            ExerciseReport& e = r.exercises[std::size_t(n)];
            e.onPath = true;
            e.standingKnown = true;
            e.standing.passed = passed;
            e.runCount = 1;  // tried: an exercise never tried is not passed, whatever its pass mark
        }
        return r;
    };
    const struct {
        std::vector<std::pair<int, bool>> onPath;
        const char* expected;
    } cases[] = {
        {{}, "Giulia non ha ancora esercizi nel percorso."},
        {{{8, true}}, "Giulia ha superato l'esercizio del percorso. Complimenti!"},
        {{{8, false}}, "Giulia deve ancora esercitarsi un po' con «Numero precedente», l'esercizio del percorso."},
        {{{0, true}, {1, true}, {2, true}, {8, false}},
         "Giulia ha superato 3 dei 4 esercizi del percorso; deve ancora esercitarsi un po' con «Numero precedente»."},
        {{{0, true}, {1, true}}, "Giulia ha superato tutti i 2 esercizi del percorso. Complimenti!"},
        {{{6, false}, {7, false}, {8, false}, {9, false}, {21, false}},
         "Giulia non ha ancora superato nessuno dei 5 esercizi del percorso; deve ancora esercitarsi un po' con «Numero in mezzo», "
         "«Numero successivo», «Numero precedente» e altri 2."},
        {{{6, false}, {7, false}, {8, false}, {9, true}, {21, false}},
         "Giulia ha superato 1 dei 5 esercizi del percorso; deve ancora esercitarsi un po' con «Numero in mezzo», «Numero successivo», "
         "«Numero precedente» e un altro."},
    };
    for (const auto& c : cases) EXPECT_EQ(parentsSentence(report(c.onPath)), QString::fromUtf8(c.expected));
}

// One, none or many: the phrase agrees with its count.
TEST(Plurals, APhraseAgreesWithItsCount) {
    // Zero takes the plural form; 1 alone takes the singular.
    const struct {
        long long n;
        const char* expected;
    } cases[] = {{0, "Aggiunti 0 bambini"}, {1, "Aggiunto 1 bambino"}, {2, "Aggiunti 2 bambini"}};
    for (const auto& c : cases) EXPECT_EQ(byCount(c.n, "Aggiunto %1 bambino", "Aggiunti %1 bambini"), QString::fromUtf8(c.expected)) << c.n;
}

// A path of all 48 exercises still fits the one sheet.
TEST_F(TeacherTest, AFullPathFitsOneSheet) {
    t.makeStudentDisk(QStringLiteral("Anna"));
    for (int n = 0; n < 48; ++n) {
        t.writeSettings(n / 10, n % 10, QStringLiteral("Tempo non attivato"), 10, 80);
        // Two runs each: a first one with 0 to 10 right, and a last one with 10 of 10, which makes
        // all 48 exercises "fatto" whatever the first was.
        t.writeResults(n / 10, n % 10, {{n % 11, 1, 30}, {10, 0, 40}});
    }
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("r.pdf"));
    ASSERT_TRUE(writeReportPdf(pdf, readDisk(*t.drive, t.disk.path()), QDate(2026, 12, 16), nullptr));
    const QString text = pdfText(pdf);
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Num. Ordinali-il posto")) || text.contains(QStringLiteral("Ordinali"))) << text.toStdString();
    // Counting the verdicts shows that no row was dropped to make the table fit one sheet.
    EXPECT_EQ(text.count(QStringLiteral("fatto")), 48);
}

TEST_F(TeacherTest, TheReportFitsThePaperThePrinterHas) {
    t.makeStudentDisk(QStringLiteral("Anna"));
    t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 10, 80);
    t.writeResults(0, 0, {{10, 0, 40}});
    const DiskReport report = readDisk(*t.drive, t.disk.path());
    QTemporaryDir out;
    for (const auto paper : {QPageSize::A4, QPageSize::Letter})
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QString pdf = out.filePath(QStringLiteral("r%1-%2.pdf").arg(int(paper)).arg(int(orientation)));
        {
            // The writer has a block of its own, so that it is destroyed and the file complete
            // before pdftotext opens it.
            QPdfWriter writer(pdf);
            writer.setPageLayout(QPageLayout(QPageSize(paper), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
            // Paints straight onto the given device, with no page set by the report itself. The
            // layout must follow the paper and the orientation it finds there.
            ASSERT_TRUE(paintReport(writer, report, QDate(2026, 12, 16)));
        }
        // The last column and the verdict stay on the page, where pdftotext reads them.
        const QString text = pdfText(pdf, true).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("Esatte ed errori"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("fatto"))) << text.toStdString();
    }
}

// The open child's tabs follow the disk while a child works: a run shows by itself, and what is
// printed or exported is read at that moment.
TEST_F(TeacherTest, TheOpenChildFollowsTheDisk) {
    t.makeStudentDisk(QStringLiteral("Anna"));
    t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 2, 80);
    open();
    window->show();
    ASSERT_EQ(window->report().exercises[0].runCount, 0u);
    QTemporaryDir out;
    const QString early = out.filePath(QStringLiteral("prima.pdf"));
    // Written behind the window's back, as by a child at work. The window's own copy still has no
    // run at this point.
    disk::appendResult(*t.drive, disk::fileKey(0, 0), {2, 0, 30, QStringLiteral("16/12/2026")});
    // Printed before the window looked again: still what the disk holds now.
    ASSERT_TRUE(window->exportPdf(early));
    EXPECT_TRUE(pdfText(early).contains(QStringLiteral("ha superato l'esercizio"))) << pdfText(early).toStdString();
    // Called directly, so the test does not have to wait for the window to look at the disk by
    // itself.
    window->refreshIfChanged();
    EXPECT_EQ(window->report().exercises[0].runCount, 1u);
    EXPECT_TRUE(window->report().exercises[0].standing.passed);
    // Unsaved edits of the targets stay while the results follow.
    set(0, TargetsModel::Required, 5);
    disk::appendResult(*t.drive, disk::fileKey(0, 0), {1, 1, 30, QStringLiteral("17/12/2026")});
    // The disk has changed while an edit is pending. The results are read again, but the targets
    // table keeps the teacher's 5 instead of the 2 on the disk.
    window->refreshIfChanged();
    EXPECT_EQ(window->targets().targets()[0].required, 5);
    EXPECT_TRUE(window->targets().modified());
}

TEST_F(TeacherTest, AReportThatCannotBeWrittenIsSaid) {
    t.makeStudentDisk();
    open();
    // The folder does not exist and is not expected to be made: the export returns false and the
    // window says why.
    EXPECT_FALSE(window->exportPdf(t.disk.path() + QStringLiteral("/no/such/folder/r.pdf")));
    EXPECT_TRUE(window->messages().text().contains(QStringLiteral("Non riesco a scrivere il resoconto"))) << window->messages().text().toStdString();
}

// ------------------------------------------------------------ opening and preparing disks

TEST_F(TeacherTest, AChildsDiskAmongTheVolumesOpensByItself) {
    QTemporaryDir camera, stick;
    Drive::at(stick.path().toStdString());
    disk::writeStudent(Drive::at(stick.path().toStdString()), QStringLiteral("Marco"));
    // The camera folder has no student file and is listed first, so opening the first volume
    // without looking into it would fail the checks below.
    TeacherWindow w([&] { return std::vector<std::filesystem::path>{camera.path().toStdString(), stick.path().toStdString()}; });
    // Creating the window opens nothing; the volumes are looked at in refreshVolumes().
    EXPECT_TRUE(w.folder().isEmpty());
    w.refreshVolumes();
    EXPECT_EQ(w.folder(), QDir(stick.path()).absolutePath());
    EXPECT_EQ(w.student().text(), QStringLiteral("Dischetto di Marco"));
    ASSERT_EQ(w.disks().count(), 1) << "only volumes with a student file are offered";
    EXPECT_TRUE(w.disks().itemText(0).startsWith(QStringLiteral("Marco — ")));
}

TEST_F(TeacherTest, UnsavedTargetsAreNotLostWithoutAsking) {
    t.makeStudentDisk();
    open();
    set(0, TargetsModel::OnPath, Qt::Checked, Qt::CheckStateRole);
    QTemporaryDir other;
    unsaved = TeacherWindow::Unsaved::Stay;
    EXPECT_FALSE(window->openFolder(other.path()));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("gli obiettivi di %1").arg(window->report().studentName))) << questions[0].toStdString();
    EXPECT_EQ(window->folder(), QDir(t.disk.path()).absolutePath());
    EXPECT_TRUE(window->targets().targets()[0].onPath);
    // Saved on the way: the disk holds them, and the other folder opens.
    unsaved = TeacherWindow::Unsaved::Save;
    EXPECT_TRUE(window->openFolder(other.path()));
    EXPECT_TRUE(t.drive->fileExists(disk::settingsPath(disk::fileKey(0, 0))));
    ASSERT_TRUE(window->openFolder(t.disk.path()));
    set(1, TargetsModel::OnPath, Qt::Checked, Qt::CheckStateRole);
    unsaved = TeacherWindow::Unsaved::Discard;
    EXPECT_TRUE(window->openFolder(other.path()));
    EXPECT_FALSE(window->targets().modified());
    EXPECT_FALSE(t.drive->fileExists(disk::settingsPath(disk::fileKey(0, 1)))) << "let go, not saved";
}

// "Annulla" with targets changed and not saved: saved on the way, they are the change undone.
TEST_F(TeacherTest, AnUndoAfterSavingOnTheWayUndoesThatSave) {
    t.makeStudentDisk();
    open();
    set(0, TargetsModel::OnPath, Qt::Checked, Qt::CheckStateRole);
    unsaved = TeacherWindow::Unsaved::Save;
    ASSERT_TRUE(window->undoTargets()) << window->messages().text().toStdString();
    EXPECT_FALSE(t.drive->fileExists(disk::settingsPath(disk::fileKey(0, 0)))) << "the save, undone";
    EXPECT_FALSE(window->targets().targets()[0].onPath);
}

TEST_F(TeacherTest, ANewDiskGetsTheSignatureAndTheName) {
    bool asked = false, agree = false;
    NewDiskDialog dialog(t.disk.path(), [&](const QString&) { return asked = true, agree; });
    const struct {
        const char* name;
        bool ok;
    } names[] = {{"", false}, {"Anna \"la grande\"", false}, {"   ", false}, {"Zoë", true}, {"Giulia Bianchi", true}};
    for (const auto& n : names) {
        dialog.nameEdit().setText(QString::fromUtf8(n.name));
        EXPECT_EQ(dialog.prepareButton().isEnabled(), n.ok) << n.name;
        if (!n.ok && *n.name) EXPECT_FALSE(dialog.problemLabel().text().isEmpty()) << n.name;
    }
    dialog.nameEdit().setText(QStringLiteral("Mariachiara").repeated(10));
    EXPECT_EQ(dialog.name().size(), disk::kMaxNameLength) << "the field takes no more than a disk holds";
    dialog.nameEdit().setText(QStringLiteral("Giulia Bianchi"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(t.readDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr")), QByteArray("\"Contalinokvr\",\"Giulia Bianchi\"\r\n"));
    EXPECT_FALSE(asked);

    // The same disk again: the teacher is asked, and a No leaves it as it was.
    NewDiskDialog again(t.disk.path(), [&](const QString&) { return asked = true, agree; });
    again.nameEdit().setText(QStringLiteral("Marco"));
    again.accept();
    EXPECT_TRUE(asked);
    EXPECT_EQ(t.readDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr")), QByteArray("\"Contalinokvr\",\"Giulia Bianchi\"\r\n"));
    const disk::Student s = disk::readStudent(*t.drive);
    EXPECT_EQ(s.signature, QStringLiteral("Contalinokvr"));
}

TEST_F(TeacherTest, TargetsCanBeSetWithTheKeyboardAlone) {
    t.makeStudentDisk();
    open();
    window->show();
    window->activateWindow();
    // Key presses reach the focused widget, and a widget can have the focus only in an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTableView& table = window->targetsTable();
    table.setFocus();
    table.setCurrentIndex(window->targets().index(3, TargetsModel::OnPath));
    QTest::keyClick(&table, Qt::Key_Space);
    EXPECT_TRUE(window->targets().targets()[3].onPath);
    // One step right of the tick is the required count, the cell the digits below are meant for.
    // The 10 it received with the tick would differ at the end if an arrow changed it.
    QTest::keyClick(&table, Qt::Key_Right);
    QTest::keyClick(&table, Qt::Key_Down);  // arrows move, they do not change numbers
    QTest::keyClick(&table, Qt::Key_Up);
    QTest::keyClicks(&table, QStringLiteral("1"));  // a digit opens the cell's editor with it
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // After the first digit the focus is in the cell's editor, so the second goes there and not to
    // the table. Together they make 15: the typed text replaces the old 10.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->targets().targets()[3].required, 15);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(t.readDiskFile(QStringLiteral("Impostazionikvr/impostazioni03.kvr")), QByteArray("\"Tempo non attivato\"\r\n15\r\n80\r\n"));
}

// A number outside a target's range is refused whole, with the range, and the old value stays:
// "150" typed as the threshold is never cut to "15".
TEST_F(TeacherTest, ANumberOutOfRangeIsRefusedWithTheRange) {
    t.makeStudentDisk();
    t.writeSettings(0, 3, QStringLiteral("Tempo non attivato"), 10, 80);
    open();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTableView& table = window->targetsTable();
    // What is typed, the value that must remain and the full message, which gives the column, its
    // range, the refused number and the one kept.
    const struct {
        int column;
        const char* typed;
        int kept;
        const char* said;
    } cases[] = {
        {TargetsModel::Pass, "150", 80, "«Soglia %» va da 0 a 100: 150 non va bene. È rimasto 80."},
        {TargetsModel::Required, "400", 10, "«Esatte richieste» va da 1 a 327: 400 non va bene. È rimasto 10."},
        {TargetsModel::Required, "0", 10, "«Esatte richieste» va da 1 a 327: 0 non va bene. È rimasto 10."},
    };
    for (const auto& c : cases) {
        table.setFocus();
        table.setCurrentIndex(window->targets().index(3, c.column));
        // The first character goes to the table, which opens the editor with it; the rest goes to
        // the editor. Typed this way, 150 arrives as three key presses, and a field that stopped
        // at two digits would show as 15.
        QTest::keyClicks(&table, QString::fromLatin1(c.typed).left(1));
        QCoreApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed).mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        const Target& now = window->targets().targets()[3];
        // Both kinds of column are in the list, so the column decides which of the two numbers is
        // looked at.
        EXPECT_EQ(c.column == TargetsModel::Pass ? now.pass : now.required, c.kept) << c.typed;
        EXPECT_EQ(window->messages().text(), QString::fromUtf8(c.said));
    }
    // Three refusals leave nothing to save, so closing or changing disk would not ask about edits.
    EXPECT_FALSE(window->targets().modified());
}

TEST_F(TeacherTest, EveryControlHasANameForKeyboardAndScreenReaderUsers) {
    t.makeStudentDisk();
    open();
    int named = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
        // Leaves out controls that are hidden and those a table or tree makes for itself, such as
        // its headers, which are reached through the view they belong to.
        if (!control || !w->isVisibleTo(window.get()) || qobject_cast<QAbstractItemView*>(w->parentWidget())) continue;
        const auto* b = qobject_cast<QAbstractButton*>(w);
        // Either an accessible name or a visible text will do. The & that marks a shortcut letter
        // is taken out first, so a text of that sign alone does not count.
        const bool hasName = !w->accessibleName().isEmpty() || (b && !b->text().remove(QLatin1Char('&')).isEmpty());
        EXPECT_TRUE(hasName) << w->metaObject()->className() << " " << w->objectName().toStdString();
        named += hasName;
    }
    // Keeps the test from passing when the search finds few controls or none.
    EXPECT_GE(named, 8);
}

}  // namespace
}  // namespace contalino::teacher
