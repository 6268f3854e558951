// The class in the teacher's window and in contalino-disco: the table as the children's progress
// pages would colour it, who needs help, adding children, one set of targets for many.
#include "path/childlock.h"
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/textfile.h"
#include "support/fakes.h"
#include "support/translations.h"
#include "core/language.h"
#include "teacher/child/aidsdialog.h"
#include "path/classchanges.h"
#include "teacher/class/childactions.h"
#include "teacher/class/childpicture.h"
#include "teacher/class/classreport.h"
#include "teacher/class/classview.h"
#include "teacher/window/helpwindow.h"
#include "teacher/reports/reportpdf.h"
#include "teacher/window/teacherwindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <set>
#include <QToolButton>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

void writeRecords(const fs::path& child, const QString& key, const std::vector<std::array<int, 3>>& records) {
    // Opened for reading too, as the program appends ("a+"): a share mounted with smbnetfs fails a
    // write-only append and answers nothing for seconds after.
    std::ofstream out(child / ("eseguito" + key.toStdString()), std::ios::binary | std::ios::in | std::ios::out | std::ios::app);
    for (const auto& r : records) out << ' ' << r[0] << " \r\n " << r[1] << " \r\n " << r[2] << " \r\n03/12/2026\r\n";
}

// Gives each test a class of its own in a temporary folder. The table sorts by name, so the rows
// the tests use are Anna 0, Giulia 1, Luca 2 and Rotto 3. Changing the names, targets or records
// here shifts row numbers, column counts and percentages in nearly every test below.
class ClassTableTest : public ::testing::Test {
protected:
    ClassTableTest() {
        folder = dir.path().toStdString();
        // Added out of alphabetical order on purpose for the checks: Anna must still come first in
        // the report.
        classroom::addChildren(folder, {QStringLiteral("Giulia"), QStringLiteral("Luca"), QStringLiteral("Anna")});
        // Shared by the targets below: 10 required and a bar of 80%. Anna gets none, so she has
        // nothing on her path.
        const disk::Settings ten{.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80};
        for (const char* name : {"Giulia", "Luca"}) disk::writeSettings(Drive::at(folder / name), disk::fileKey(0, 0), ten);
        disk::writeSettings(Drive::at(folder / "Luca"), disk::fileKey(2, 1), ten);
        // Against 10 required: 10 - 0 is 100%, which the table shows as done.
        writeRecords(folder / "Giulia", disk::fileKey(0, 0), {{10, 0, 40}});                           // done
        // The last run gives (5 - 1) / 10 = 40%, under the bar of 80%; the earlier ones give 10%
        // and 30%, so no run passes.
        writeRecords(folder / "Luca", disk::fileKey(0, 0), {{3, 2, 40}, {4, 1, 40}, {5, 1, 40}});      // 3 runs, 40%: stuck
        // (9 - 0) / 10 = 90% reaches the bar but not the full count, hence passed and not done.
        // Key (2, 1) is exercise 21 in the flat list of 48.
        writeRecords(folder / "Luca", disk::fileKey(2, 1), {{9, 0, 40}});                              // 90%: passed
        // A broken child: the others still open.
        fs::create_directories(folder / "Rotto" / "Impostazionikvr");
        // The file's first field is not the signature the reader expects, so Rotto is listed with
        // a problem that mentions the "firma".
        std::ofstream(folder / "Rotto" / "Impostazionikvr" / "alunno.kvr") << "\"Altro\",\"Rotto\"\r\n";
    }
    // Declared before folder and removed with its contents when the test ends, so no test sees
    // another's records.
    QTemporaryDir dir;
    fs::path folder;
};

// An idle window with a class open looks for a stick seldom (the look reads the user database
// and the media folders): not at the 3 s a window without a class looks.
TEST_F(ClassTableTest, AnIdleWindowWithAClassLooksForAStickSeldom) {
    int looks = 0;
    // The window is handed its stick finder as a function; this one counts the calls and finds
    // nothing, so sticks really plugged into the machine play no part.
    TeacherWindow w([&looks] {
        ++looks;
        return std::vector<fs::path>{};
    });
    w.openFolder(dir.path());
    ASSERT_TRUE(w.classView().isOpen());
    // Counted from here, since opening the window and the class may itself look for a stick.
    const int before = looks;
    // Long enough for two looks at the 3 s pace (at 3 s and 6 s), so a window that kept that pace
    // would fail.
    QTest::qWait(6500);
    EXPECT_EQ(looks, before) << "a look every 3 s";
}

// The ranks a teacher reads in a cell: each its own colour and words, a struggling child never in
// the colour of one nearly there.
TEST(ClassCells, EachRankHasItsOwnColourAndWords) {
    struct Case {
        const char* what;
        std::size_t runs;
        float green;  // of a bar of 10
        bool passed, done;
        Cell cell;
        const char* text;
        const char* verdict;  // the child's own results tab
    };
    const Case cases[] = {
        {"never tried", 0, 0, false, false, Cell::NotTried, "da fare", "da fare"},
        // A pass mark of 0% lets the child go on, yet what was never tried is still to do.
        {"never tried, pass mark 0%", 0, 0, true, false, Cell::NotTried, "da fare", "da fare"},
        {"tried once at 0%, pass mark 0%", 1, 0, true, false, Cell::Passed, "superato 0%", "superato"},
        {"tried once, far", 1, 2, false, false, Cell::Far, "da superare 20%", "da superare"},
        {"tried twice, nearly", 2, 7, false, false, Cell::Nearly, "da superare 70%", "da superare"},
        {"three runs at 0%", 3, 0, false, false, Cell::Stuck, "da aiutare 0%", "da superare"},
        {"three runs at 80%, not passed", 3, 8, false, false, Cell::Stuck, "da aiutare 80%", "da superare"},
        {"passed", 3, 9, true, false, Cell::Passed, "superato 90%", "superato"},
        {"done", 1, 10, true, true, Cell::Done, "fatto", "fatto"},
    };
    std::set<QRgb> colours;
    for (const Case& c : cases) {
        ExerciseReport r;
        r.exercise = &catalogue::all()[0];
        r.onPath = true;
        r.standingKnown = true;
        r.runCount = c.runs;
        r.standing = {.full = 10, .green = c.green, .done = c.done, .passed = c.passed};
        EXPECT_EQ(cellOf(r), c.cell) << c.what;
        EXPECT_EQ(cellText(r), QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(verdict(r), QString::fromUtf8(c.verdict)) << c.what;
        colours.insert(cellColour(c.cell).rgb());
    }
    EXPECT_EQ(colours.size(), 5u) << "passed and done share green; every other rank its own";
    EXPECT_NE(cellColour(Cell::Stuck), cellColour(Cell::Problem)) << "a child to help is not a file that cannot be read";
    EXPECT_EQ(cellMeanings().size(), 7u) << "the legend names every rank";
}

// The children to help are found at once: named above the table, their stuck exercises each on
// a line of its own (nothing cut), and the others hidden on request.
TEST_F(ClassTableTest, TheChildrenToHelpAreFoundAtOnce) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    ASSERT_TRUE(w.openFolder(dir.path()));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    QLabel* summary = nullptr;
    for (QLabel* l : t.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Classe in "))) summary = l;
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->text().contains(QStringLiteral("2 da aiutare: Luca, Rotto."))) << summary->text().toStdString();
    const QString help = t.cellShown(2, 0);
    EXPECT_TRUE(t.helpFits()) << "the help is not cut (it wraps in a narrow column): " << help.toStdString();
    auto shown = [&t] {
        QStringList names;
        for (int r = 0; r < t.shownRows(); ++r) names << t.shownName(r);
        return names.join(QLatin1Char('|'));
    };
    t.onlyChildrenToHelp().setChecked(true);
    EXPECT_EQ(shown(), QStringLiteral("Luca|Rotto"));
    EXPECT_EQ(t.whyEmpty(), QString());
    t.onlyChildrenToHelp().setChecked(false);
    EXPECT_EQ(shown(), QStringLiteral("Anna|Giulia|Luca|Rotto"));
}

TEST_F(ClassTableTest, TheTableShowsEachChildAsTheirPagesWouldAndWhoIsStuck) {
    const ClassReport r = readClassReport(folder);
    ASSERT_EQ(r.children.size(), 4u);
    EXPECT_EQ(r.children[0].child.name, QStringLiteral("Anna"));
    EXPECT_EQ(r.children[3].child.name, QStringLiteral("Rotto"));
    EXPECT_FALSE(r.children[3].child.problem.isEmpty());
    EXPECT_EQ(r.columns(false), (std::vector<std::size_t>{0, 21}));
    EXPECT_EQ(r.columns(true).size(), 48u);
    const ExerciseReport& giulia = r.children[1].disk.exercises[0];
    const ExerciseReport& luca0 = r.children[2].disk.exercises[0];
    const ExerciseReport& luca21 = r.children[2].disk.exercises[21];
    EXPECT_EQ(cellOf(giulia), Cell::Done);
    EXPECT_EQ(cellOf(luca0), Cell::Stuck);
    EXPECT_EQ(cellText(luca0), QStringLiteral("da aiutare 40%")) << "tried three times, not passed";
    EXPECT_EQ(cellOf(luca21), Cell::Passed);
    EXPECT_EQ(cellOf(r.children[0].disk.exercises[0]), Cell::OffPath);
    EXPECT_FALSE(r.children[0].needsHelp());
    EXPECT_FALSE(r.children[1].needsHelp());
    EXPECT_EQ(r.children[2].stuck, std::vector<std::size_t>{0});
    EXPECT_TRUE(r.children[3].needsHelp()) << "a broken folder is named";

    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    ASSERT_TRUE(w.openFolder(dir.path()));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(w.tabs().currentWidget(), &w.classView());
    ASSERT_EQ(t.rows(), 4);
    ASSERT_EQ(t.columns(), 3);
    EXPECT_EQ(t.rowName(2), QStringLiteral("Luca"));
    // Who needs help, and where: the exercise, its runs and its bar.
    EXPECT_EQ(t.cellShown(2, 0), QStringLiteral("0 Dalla voce al grafema - 1 (pag. 1): 3 volte, 40%")) << "the exercise named as everywhere";
    EXPECT_TRUE(t.cellTip(2, 0).contains(title(catalogue::all()[0])));
    EXPECT_EQ(t.cellShown(0, 0), QString());
    EXPECT_EQ(t.cellColourShown(1, 1), QColor(0x00, 0xC0, 0x00));
    EXPECT_EQ(t.cellColourShown(2, 1), cellColour(Cell::Stuck));
    EXPECT_EQ(t.cellColourShown(2, 0), cellColour(Cell::Stuck)) << "the child to help, in the same colour";
    EXPECT_EQ(t.cellColourShown(0, 1), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(t.cellTip(2, 1).contains(QStringLiteral("Fatto 3 volte"))) << t.cellTip(2, 1).toStdString();
    EXPECT_TRUE(t.cellTip(3, 0).contains(QStringLiteral("firma"))) << "the broken folder says why";
    w.classView().allExercises().setChecked(true);
    EXPECT_EQ(t.columns(), 49);

    // A double click on a cell opens the child's results at that exercise.
    emit t.table().doubleClicked(t.table().model()->index(2, 22));
    ASSERT_NE(w.results().currentItem(), nullptr);
    EXPECT_EQ(w.results().currentItem()->text(0), title(catalogue::all()[21]));
    EXPECT_EQ(w.report().studentName, QStringLiteral("Luca"));
    EXPECT_EQ(w.targets().targets()[21].required, 10);
}

TEST_F(ClassTableTest, TheTableRedrawsTheRowOfAChildWhoWorksAndRestsOtherwise) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openFolder(dir.path());
    w.show();
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    ASSERT_EQ(t.cellShown(2, 1), QStringLiteral("da aiutare 40%"));
    // Luca's PC takes his folder, keeps the lock alive, gives it back: nothing the table shows.
    {
        ChildLock::Outcome outcome;
        auto lock = ChildLock::take(folder / "Luca", outcome);
        ASSERT_NE(lock, nullptr);
        ASSERT_TRUE(t.pollNow());
        ASSERT_TRUE(t.waitUntilRead());
        EXPECT_TRUE(lock->refresh());
        ASSERT_TRUE(t.pollNow());
        ASSERT_TRUE(t.waitUntilRead());
    }
    ASSERT_TRUE(t.pollNow());
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(t.childrenReread(), 0) << "a lock coming, refreshed and going re-reads nobody";
    // A record as the program writes it: Luca's row alone is read again.
    disk::appendResult(Drive::at(folder / "Luca"), disk::fileKey(0, 0), {10, 1, 30, QStringLiteral("04/12/2026")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.cellShown(2, 1) == QStringLiteral("superato 90%"); }, 5000)) << t.cellShown(2, 1).toStdString();
    EXPECT_EQ(t.childrenReread(), 1);
    // A new target set from another window: the settings folder moves, the row follows.
    disk::writeSettings(Drive::at(folder / "Anna"), disk::fileKey(0, 0), {.requiredCount = 5, .passPercentage = 80});
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.cellShown(0, 1) == QStringLiteral("da fare"); }, 5000)) << t.cellShown(0, 1).toStdString();
    EXPECT_EQ(t.cellColourShown(0, 1), QColor(Qt::white)) << "never tried is not tried and not passed";
    EXPECT_EQ(t.childrenReread(), 2);
}

// A folder the teacher makes in an open class is no child until a child's work is put in it:
// then the row comes by itself.
// On a teacher's desktop in English the window shows no Italian text: the class's table, its
// legend and commands, a child's targets and results, the aids, the guide.
TEST_F(ClassTableTest, InEnglishTheWindowShowsNoItalianText) {
    const std::set<QString> italian = test::italianTextsTranslatedIn(QStringLiteral("en"));
    ASSERT_TRUE(language::use(QStringLiteral("en"), test::programFolder()));
    auto expectEnglish = [&](const QWidget& shown, const char* what) {
        for (const QString& text : test::textsShownBy(shown))
            for (const QString& part : text.split(QLatin1Char('\n')))
                EXPECT_FALSE(italian.count(text) || italian.count(part)) << what << " shows \"" << text.toStdString() << "\"";
    };
    {
        TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
        w.openFolder(dir.path());
        w.show();
        ASSERT_TRUE(w.classView().waitUntilRead());
        expectEnglish(w, "the class");
        EXPECT_EQ(w.tabs().tabText(0), QStringLiteral("&Class"));
        w.openFolder(QString::fromStdString((folder / "Luca").string()));
        QCoreApplication::processEvents();
        expectEnglish(w, "a child");
    }
    AidsDialog aids(QStringLiteral("Luca"), Aids{});
    expectEnglish(aids, "the aids");
    EXPECT_NE(aids.programLanguage().findData(QStringLiteral("en")), -1);
    HelpWindow help;
    expectEnglish(help, "the guide");
    EXPECT_TRUE(help.findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("A child's disk")));
    language::use(QStringLiteral("it"), test::programFolder());
}

TEST_F(ClassTableTest, AFolderMadeByHandIsNoChildUntilAChildsDiskIsCopiedIn) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openFolder(dir.path());
    w.show();
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    const int before = t.rows();
    fs::create_directories(folder / "Nuova cartella");
    ASSERT_TRUE(t.pollNow());
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(t.rows(), before) << "an empty folder is no broken child";
    QTemporaryDir stick;
    const fs::path disk = fs::path(stick.path().toStdString());
    disk::writeStudent(Drive::at(disk), QStringLiteral("Pietro"));
    fs::copy(disk / "Impostazionikvr", folder / "Nuova cartella" / "Impostazionikvr", fs::copy_options::recursive);  // the disk's content dragged in
    QStringList names;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        names.clear();
        for (int r = 0; r < t.rows(); ++r) names << t.rowName(r);
        return names.contains(QStringLiteral("Pietro"));
    }, 5000)) << names.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.rows(), before + 1);
}

// Records between two polls, however many and wherever: the table afterwards is what a whole new
// reading of the class gives (new records are taken in from their own files, which the change
// marker names; a marker that kept fewer than came, or one of an older program, reads the child whole).
TEST_F(ClassTableTest, APollAfterRecordsShowsWhatAWholeReadingShows) {
    const QString first = disk::fileKey(0, 0), other = disk::fileKey(2, 1);
    auto record = [](int correct) { return disk::Result{std::int16_t(correct), 1, 30, QStringLiteral("04/12/2026")}; };
    struct Case {
        const char* what;
        std::function<void()> work;
    } cases[] = {
        {"one record", [&] { disk::appendResult(Drive::at(folder / "Luca"), first, record(6)); }},
        {"records of two exercises",
         [&] {
             disk::appendResult(Drive::at(folder / "Luca"), first, record(7));
             disk::appendResult(Drive::at(folder / "Luca"), other, record(2));
         }},
        {"the first record of an exercise", [&] { disk::appendResult(Drive::at(folder / "Giulia"), other, record(9)); }},
        {"more records than the marker keeps",
         [&] {
             for (std::size_t i = 0; i <= disk::kChangesKept; ++i) disk::appendResult(Drive::at(folder / "Anna"), i % 2 ? first : other, record(int(i % 10)));
         }},
        {"a marker of an older program",
         [&] {
             writeRecords(folder / "Giulia", first, {{1, 9, 50}});
             writeWholeFile(folder / "Giulia" / disk::kChangeMarker, {first, QStringLiteral("04/12/2026")});
         }},
        {"a marker renewed with no new record", [&] {
             writeWholeBytes(folder / "Luca" / disk::kChangeMarker, readSmallFile(folder / "Luca" / disk::kChangeMarker, 4096).value());
         }},
    };
    ClassReport report = readClassReport(folder);
    for (const Case& c : cases) {
        c.work();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // folder times move on coarse clocks too
        pollAndApply(report);
        const ClassReport fresh = readClassReport(folder);
        ASSERT_EQ(report.children.size(), fresh.children.size()) << c.what;
        for (std::size_t row = 0; row < fresh.children.size(); ++row) {
            const ChildReport &got = report.children[row], &want = fresh.children[row];
            EXPECT_EQ(got.stuck, want.stuck) << c.what << ", " << want.child.name.toStdString();
            for (std::size_t i = 0; i < want.disk.exercises.size(); ++i) {
                const ExerciseReport &g = got.disk.exercises[i], &w = want.disk.exercises[i];
                EXPECT_EQ(g.runCount, w.runCount) << c.what << ", " << want.child.name.toStdString() << ", exercise " << i;
                EXPECT_EQ(cellText(g), cellText(w)) << c.what << ", " << want.child.name.toStdString() << ", exercise " << i;
                EXPECT_EQ(g.problems, w.problems) << c.what << ", " << want.child.name.toStdString() << ", exercise " << i;
            }
        }
    }
}

#ifndef _WIN32  // a folder link needs a privilege on Windows
TEST_F(ClassTableTest, ChildrenWhoCannotWorkAreListedOnceWithTheReason) {
    // A child's folder without its student file, a link to a child's folder, a folder where the
    // lock goes; and folders the teacher made by hand, which are no child's.
    fs::create_directories(folder / "Senza file" / "Impostazionikvr");
    fs::create_directories(folder / "Nuova cartella");
    fs::create_directories(folder / "foto");
    std::ofstream(folder / "foto" / "gita.jpg") << "jpg";
    std::error_code noLinks;  // a share may hold no links (SMB without its Unix extensions): the rest still holds
    fs::create_directory_symlink(folder / "Giulia", folder / "Giulia (collegamento)", noLinks);
    fs::create_directories(folder / "Anna" / ChildLock::kFileName);
    const ClassReport r = readClassReport(folder);
    QStringList names, problems;
    for (const ChildReport& c : r.children) names << c.child.name, problems << c.child.problem;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Giulia"), QStringLiteral("Luca"), QStringLiteral("Anna"), QStringLiteral("Rotto"),
                                  QStringLiteral("Senza file")}))
        << names.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(problems[2].contains(QStringLiteral(".contalino-lock"))) << problems[2].toStdString();
    EXPECT_EQ(problems[4], QStringLiteral("manca il file dell'alunno"));
    // The same in Chi sei?'s list.
    EXPECT_EQ(classroom::readClass(folder).size(), 5u);
}
#endif

// Stands for a class on a drive that is not there at the moment. Making the folder anew would put
// children in a second, local class while the real one is away.
TEST_F(ClassTableTest, AClassThatCannotBeReachedIsNeverMadeAgain) {
    const fs::path gone = folder / "non-montata";
    const classroom::Added added = classroom::addChildren(gone, {QStringLiteral("Marta")});
    EXPECT_TRUE(added.added.isEmpty());
    ASSERT_EQ(added.skipped.size(), 1);
    EXPECT_TRUE(added.skipped[0].contains(QStringLiteral("non si raggiunge"))) << added.skipped[0].toStdString();
    // Checked apart from the message: refusing must leave nothing behind, not even an empty
    // folder.
    EXPECT_FALSE(fs::exists(gone));
    const ClassReport r = readClassReport(gone);
    EXPECT_TRUE(r.children.empty());
    EXPECT_TRUE(r.problem.contains(QStringLiteral("non esiste"))) << r.problem.toStdString();
}

// The teacher sets a week's targets for the selected children while one of them is working.
TEST_F(ClassTableTest, OneSetOfTargetsForTheSelectedChildren) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openFolder(dir.path());
    ClassView& v = w.classView();
    ASSERT_TRUE(v.waitUntilRead());
    ChildLock::Outcome outcome;
    // Held until the end of the test, so the targets are written while Luca's folder is in use.
    auto working = ChildLock::take(folder / "Luca", outcome);  // Luca's program runs on a PC
    ASSERT_NE(working, nullptr);
    // A whole week of 48 targets. The entries not filled in below stay off the path, so applying
    // it also takes away exercises the children had.
    std::vector<Target> week(48);
    week[5] = {.onPath = true, .required = 6, .pass = 70};
    week[6] = {.onPath = true, .required = 4, .pass = 100, .timed = true, .seconds = 90};
    // The numbers are table rows. One child's failure does not stop the others: Rotto gives the
    // single message, and Anna and Luca still get their targets.
    const QStringList failures = v.applyTargets({0, 2, 3}, week);  // Anna, Luca and the broken folder
    ASSERT_EQ(failures.size(), 1) << failures.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(failures[0].startsWith(QStringLiteral("Rotto"))) << failures[0].toStdString();
    for (const char* name : {"Anna", "Luca"}) {
        const Drive d = Drive::at(folder / name);
        EXPECT_EQ(disk::readSettings(d, disk::fileKey(0, 5), true).requiredCount, 6) << name;
        EXPECT_TRUE(disk::readSettings(d, disk::fileKey(0, 6), true).timeLimitActive) << name;
        EXPECT_FALSE(d.fileExists(disk::settingsPath(disk::fileKey(0, 0)))) << name << ": off the week's path";
    }
    EXPECT_TRUE(Drive::at(folder / "Giulia").fileExists(disk::settingsPath(disk::fileKey(0, 0)))) << "not selected";
    // Luca's last fixture record is {5, 1, 40}. Taking the exercise off his path removes its
    // settings, not what he did.
    EXPECT_EQ(disk::readLastResult(Drive::at(folder / "Luca"), disk::fileKey(0, 0))->correct, 5) << "the records stay";
    EXPECT_TRUE(working->isOurs()) << "the working child's lock is untouched";
}

// Giving the selected children one set of targets says first, child by child, what changes (an
// exercise taken off the path called out), and every change can be undone, file for file.
TEST_F(ClassTableTest, TargetsForManyAreSummedUpAndCanBeUndone) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openFolder(dir.path());
    ClassView& v = w.classView();
    ASSERT_TRUE(v.waitUntilRead());
    const std::vector<Target> anna = targetsOf(v.report().children[0].disk);  // nothing on her path
    const QString summary = v.changesSummary({0, 2}, anna);
    EXPECT_TRUE(summary.contains(QStringLiteral("Anna: nessun cambiamento"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Luca: 2 esercizi tolti dal percorso"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Attenzione"))) << summary.toStdString();

    const auto before = test::filesIn(QString::fromStdString((folder / "Luca" / "Impostazionikvr").string()));
    EXPECT_TRUE(v.applyTargets({2}, anna).isEmpty());
    EXPECT_FALSE(Drive::at(folder / "Luca").fileExists(disk::settingsPath(disk::fileKey(0, 0))));
    // The window's File menu, on Luca's folder: his targets come back byte for byte, after a
    // question that names what is undone.
    ASSERT_TRUE(w.openFolder(QString::fromStdString((folder / "Luca").string())));
    EXPECT_TRUE(w.student().text().startsWith(QStringLiteral("Luca, classe "))) << "a child of a class, not a disk";
    QStringList asked;
    w.confirm = [&](const QString& q) { return asked << q, true; };
    ASSERT_TRUE(w.undoTargets()) << w.messages().text().toStdString();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Annullo gli obiettivi dati il "))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("a 1 bambino: Luca?"))) << asked[0].toStdString();
    auto settingsNow = [&] {
        auto now = test::filesIn(QString::fromStdString((folder / "Luca" / "Impostazionikvr").string()));
        std::erase_if(now, [](const auto& f) { return f.first.contains(QStringLiteral("precedenti")); });
        return now;
    };
    EXPECT_EQ(settingsNow(), before);
    EXPECT_EQ(w.report().exercises[21].settings.requiredCount, 10);
    // The undo is a change in its turn: undoing it brings the group's targets back.
    ASSERT_TRUE(w.undoTargets());
    EXPECT_TRUE(asked.back().startsWith(QStringLiteral("Annullo l'annullamento fatto il "))) << asked.back().toStdString();
    EXPECT_FALSE(Drive::at(folder / "Luca").fileExists(disk::settingsPath(disk::fileKey(0, 0))));
    ASSERT_TRUE(w.undoTargets());
    EXPECT_EQ(settingsNow(), before);
}

// Disks side by side (two sticks mounted in one folder) are no class: saving one disk's targets
// writes nothing beside it, and its undo is its own.
TEST(TargetChanges, ADiskBesideOtherDisksIsNoClass) {
    QTemporaryDir media;
    const fs::path root = media.path().toStdString();
    for (const char* name : {"ANNA", "LUCA"}) {
        fs::create_directory(root / name);
        disk::writeStudent(Drive::at(root / name), QString::fromLatin1(name));
    }
    ASSERT_TRUE(classroom::isClassFolder(root)) << "the folder looks like a class to a reader";
    const Drive anna = Drive::at(root / "ANNA");
    std::vector<Target> wanted(48);
    wanted[3] = {.onPath = true, .required = 4, .pass = 60};
    const QStringList failed = saveTargets(anna, readDisk(anna, QString::fromStdString((root / "ANNA").string())), wanted, false);
    EXPECT_TRUE(failed.isEmpty()) << failed.join(QLatin1Char('|')).toStdString();
    std::vector<std::string> beside;
    for (const auto& e : fs::directory_iterator(root))
        if (!e.is_directory()) beside.push_back(e.path().filename().string());
    EXPECT_TRUE(beside.empty()) << beside.front();
    const std::optional<Undoable> last = lastUndoable(root / "ANNA");
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->classFolder);
    EXPECT_EQ(last->children, std::vector<fs::path>{root / "ANNA"});
}

// The teacher's last change is undone as she made it: a group's targets for every child of the
// group, whichever child the window shows; a child whose targets changed since is left alone.
TEST_F(ClassTableTest, AnUndoUndoesTheGroupAsTheTeacherChangedIt) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openFolder(dir.path());
    ClassView& v = w.classView();
    ASSERT_TRUE(v.waitUntilRead());
    std::vector<Target> week(48);
    week[5] = {.onPath = true, .required = 6, .pass = 70};
    auto filesOf = [&](const char* name) {
        auto files = test::filesIn(QString::fromStdString((folder / name / "Impostazionikvr").string()));
        std::erase_if(files, [](const auto& f) { return f.first.contains(QStringLiteral("precedenti")); });
        return files;
    };
    const auto giulia = filesOf("Giulia"), luca = filesOf("Luca"), anna = filesOf("Anna");
    ASSERT_TRUE(v.applyTargets({0, 1}, week).isEmpty());  // Anna and Giulia
    ASSERT_TRUE(v.waitUntilRead());
    // Luca's folder is open in the window; the last change was the group's.
    ASSERT_TRUE(w.openFolder(QString::fromStdString((folder / "Luca").string())));
    QStringList asked;
    w.confirm = [&](const QString& q) { return asked << q, true; };
    ASSERT_TRUE(w.undoTargets()) << w.messages().text().toStdString();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("a 2 bambini: Anna, Giulia?"))) << asked[0].toStdString();
    EXPECT_EQ(filesOf("Anna"), anna);
    EXPECT_EQ(filesOf("Giulia"), giulia);
    EXPECT_EQ(filesOf("Luca"), luca) << "the open child was not part of the change";
    EXPECT_TRUE(test::filesIn(QString::fromStdString((folder / "Luca" / "Impostazionikvr" / "precedenti").string())).empty())
        << "nor is any copy of his touched";
    // Undone again: the group's targets are back for both.
    ASSERT_TRUE(w.undoTargets());
    EXPECT_EQ(disk::readSettings(Drive::at(folder / "Anna"), disk::fileKey(0, 5), true).requiredCount, 6);
    EXPECT_EQ(disk::readSettings(Drive::at(folder / "Giulia"), disk::fileKey(0, 5), true).requiredCount, 6);
    // The tool on the class undoes the class's last change the same way, and says what it undid.
    QProcess tool;
    tool.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("annulla"), dir.path()});
    ASSERT_TRUE(tool.waitForFinished(-1));
    const QString said = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Annullo l'annullamento fatto il "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("a 2 bambini: Anna, Giulia."))) << said.toStdString();
    EXPECT_EQ(filesOf("Anna"), anna);
    EXPECT_EQ(filesOf("Giulia"), giulia);
    ASSERT_TRUE(w.undoTargets());
    // A child changed on her own after the group's change is left as she is, and named.
    ASSERT_TRUE(v.applyTargets({0, 1}, std::vector<Target>(48)).isEmpty());
    const DiskReport giuliaNow = readDisk(Drive::at(folder / "Giulia"), QString::fromStdString((folder / "Giulia").string()));
    const QStringList failed = saveTargets(Drive::at(folder / "Giulia"), giuliaNow, week, false, nullptr);
    ASSERT_TRUE(failed.isEmpty()) << failed.join(QLatin1Char('|')).toStdString();
    const std::optional<Undoable> last = lastUndoable(folder);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->names, QStringList{QStringLiteral("Giulia")}) << "her own change is the class's last";
}

// A school's folder offers its classes; the class opened last opens at the next start.
TEST_F(ClassTableTest, ASchoolFolderOffersItsClassesAndTheLastClassIsKept) {
    QTemporaryDir school;
    const fs::path root = school.path().toStdString();
    for (const char* name : {"1A", "1B"}) {
        fs::create_directory(root / name);
        // A child in each folder makes it a class. "documenti" below has none and must not be
        // offered.
        classroom::addChildren(root / name, {QStringLiteral("Marta")});
    }
    fs::create_directory(root / "documenti");
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    QStringList offered;
    // Takes the place of the question to the teacher, which would otherwise wait for an answer,
    // and notes the choices it was given.
    w.chooseOne = [&](const QString&, const QStringList& choices) {
        offered = choices;
        return QStringLiteral("1B");
    };
    ASSERT_TRUE(w.openFolder(school.path()));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1A"), QStringLiteral("1B")}));
    ASSERT_TRUE(w.classView().waitUntilRead());
    EXPECT_EQ(w.classView().report().folder, root / "1B");
    // lastClass() is static and reads what was stored, so this shows that a later window would
    // find the class. The test program sends such settings to a test folder.
    EXPECT_EQ(TeacherWindow::lastClass(), std::optional<fs::path>(root / "1B"));
    // Names a teacher can keep, week after week.
    EXPECT_EQ(suggestedFileName(QStringLiteral("Resoconto"), QStringLiteral("1B"), QDate(2026, 12, 16), QStringLiteral("pdf")),
              QStringLiteral("Resoconto 1B 2026-12-16.pdf"));
    // Characters that cannot stand in a file name become hyphens: "Anna/Luca: 2" turns into
    // "Anna-Luca- 2".
    EXPECT_EQ(suggestedFileName(QStringLiteral("Contalino"), QStringLiteral("Anna/Luca: 2"), QDate(2026, 12, 16), QStringLiteral("csv")),
              QStringLiteral("Contalino Anna-Luca- 2 2026-12-16.csv"));
}

TEST_F(ClassTableTest, AddingAClassFromAPastedList) {
    QTemporaryDir empty;
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openClass(empty.path());
    QStringList names;
    for (int i = 1; i <= 25; ++i) names << QStringLiteral("Bambino %1").arg(i);
    // An empty line and a name given twice, as a pasted list may hold: 27 entries for 25 children.
    names << QString() << QStringLiteral("Bambino 3");
    ASSERT_TRUE(w.classView().waitUntilRead());
    const QStringList said = w.classView().addChildren(names);
    EXPECT_TRUE(said.first().startsWith(QStringLiteral("Aggiunti 25 bambini")));
    EXPECT_EQ(said.size(), 2);
    ASSERT_TRUE(w.classView().waitUntilRead());
    EXPECT_EQ(w.classView().rows(), 25);
    // Numbers in names are sorted by value. Sorted letter by letter, "Bambino 10" and "Bambino 11"
    // would come before "Bambino 2", and row 2 would be "Bambino 11".
    EXPECT_EQ(w.classView().rowName(2), QStringLiteral("Bambino 3"));
}

// A class larger than a sheet: every child on some page, the column titles on each, and all 48
// exercises when asked.
TEST_F(ClassTableTest, TheTeacherManagesTheClassFromTheChildMenu) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.confirm = [](const QString&) { return true; };
    ASSERT_TRUE(w.openFolder(dir.path()));
    ClassView& t = w.classView();
    ASSERT_TRUE(t.waitUntilRead());
    ChildActions& menu = t.childActions();
    auto rowOf = [&](const QString& name) {
        for (int r = 0; r < t.rows(); ++r)
            if (t.rowName(r) == name) return r;
        return -1;
    };
    // A double click on the child's row as the table shows it.
    auto openChild = [&](const QString& name) {
        for (int r = 0; r < t.shownRows(); ++r)
            if (t.shownName(r) == name) emit t.table().doubleClicked(t.table().model()->index(r, 0));
    };

    // A new name: the table shows it at once, the folder stays.
    EXPECT_EQ(menu.rename(rowOf(QStringLiteral("Anna")), QStringLiteral("Anna Maria")), QString());
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_GE(rowOf(QStringLiteral("Anna Maria")), 0);
    EXPECT_TRUE(fs::exists(folder / "Anna"));
    EXPECT_FALSE(menu.rename(rowOf(QStringLiteral("Anna Maria")), QStringLiteral("luca")).isEmpty()) << "another child's name";

    // The grid of pictures: the others' are taken, the child's own is marked, a free one chosen.
    const std::vector<QString> owners = classroom::pictureOwners(folder);
    const int lucas = classroom::readPicture(folder / "Luca");
    PictureChooser chooser(QStringLiteral("Giulia"), classroom::readPicture(folder / "Giulia"), owners);
    EXPECT_FALSE(chooser.button(lucas)->isEnabled());
    EXPECT_TRUE(chooser.button(lucas)->toolTip().contains(QStringLiteral("Luca")));
    EXPECT_TRUE(chooser.button(classroom::readPicture(folder / "Giulia"))->isChecked());
    chooser.button(40)->click();
    EXPECT_EQ(chooser.chosen(), 40);
    EXPECT_EQ(menu.choosePicture(rowOf(QStringLiteral("Giulia")), 40), QString());
    EXPECT_EQ(classroom::readPicture(folder / "Giulia"), 40);
    EXPECT_FALSE(menu.choosePicture(rowOf(QStringLiteral("Anna Maria")), 40).isEmpty());

    // Luca open in the window, then taken out of the class: the window lets go of his folder.
    openChild(QStringLiteral("Luca"));
    ASSERT_EQ(w.report().studentName, QStringLiteral("Luca"));
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(menu.remove(rowOf(QStringLiteral("Luca"))), QString());
    EXPECT_TRUE(w.folder().isEmpty());
    EXPECT_FALSE(w.report().reachable);
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(rowOf(QStringLiteral("Luca")), -1);
    EXPECT_TRUE(w.messages().text().contains(QStringLiteral("Bambini tolti"))) << w.messages().text().toStdString();

    // Put back from the menu's list of removed children.
    menu.chooseOne = [](const QString&, const QStringList& choices) { return choices.value(0); };
    const auto removed = classroom::removedChildren(folder);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(menu.restore(shownPath(removed[0].folder.filename())), QString());
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_GE(rowOf(QStringLiteral("Luca")), 0);
    EXPECT_TRUE(w.messages().text().contains(QStringLiteral("Luca è di nuovo nella classe"))) << w.messages().text().toStdString();

    // Moved to another class with the window on him: the window follows his folder.
    QTemporaryDir other;
    classroom::addChildren(other.path().toStdString(), {QStringLiteral("Marta")});
    openChild(QStringLiteral("Luca"));
    ASSERT_TRUE(t.waitUntilRead());
    EXPECT_EQ(menu.move(rowOf(QStringLiteral("Luca")), other.path().toStdString()), QString());
    EXPECT_EQ(w.folder(), QDir::cleanPath(other.path() + QStringLiteral("/Luca")));
    EXPECT_EQ(w.report().studentName, QStringLiteral("Luca"));
    EXPECT_EQ(w.targets().targets()[21].required, 10) << "his targets came with him";
}

// "Nuova classe…": a named class in the school's folder, opened and saying what to do next; never
// inside a class or a child's folder, never over a folder that is there.
TEST(NewClass, IsMadeInTheSchoolsFolderAndSaysWhatComesNext) {
    QTemporaryDir school;
    const fs::path root = school.path().toStdString();
    fs::create_directory(root / "1A");
    classroom::addChildren(root / "1A", {QStringLiteral("Marta")});
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    const struct {
        QString school, name, said;
    } refused[] = {
        {school.path(), QStringLiteral("  "), QStringLiteral("Scrivi il nome della classe")},
        {school.path(), QStringLiteral("1A"), QStringLiteral("c'è già «1A»")},
        {QString::fromStdString((root / "1A").string()), QStringLiteral("2B"), QStringLiteral("è già una classe")},
        {QString::fromStdString((root / "1A" / "Marta").string()), QStringLiteral("2B"), QStringLiteral("è la cartella di un bambino")},
        {school.path() + QStringLiteral("/non-c-e"), QStringLiteral("2B"), QStringLiteral("non c'è")},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(w.newClass(r.school, r.name)) << r.name.toStdString();
        EXPECT_TRUE(w.messages().text().contains(r.said)) << r.name.toStdString() << ": " << w.messages().text().toStdString();
    }
    EXPECT_FALSE(fs::exists(root / "1A" / "2B"));
    ASSERT_TRUE(w.newClass(school.path(), QStringLiteral("2B")));
    EXPECT_TRUE(fs::is_directory(root / "2B"));
    EXPECT_TRUE(w.messages().text().contains(QStringLiteral("Aggiungi bambini"))) << w.messages().text().toStdString();
    ASSERT_TRUE(w.classView().waitUntilRead());
    EXPECT_EQ(w.classView().report().folder, root / "2B");
    QLabel* summary = nullptr;
    for (QLabel* l : w.classView().findChildren<QLabel*>())
        if (l->text().contains(QStringLiteral("non ha ancora bambini"))) summary = l;
    EXPECT_NE(summary, nullptr) << "the empty class says what to do next";
    EXPECT_EQ(w.classView().addChildren({QStringLiteral("Luca")}).value(0), QStringLiteral("Aggiunto 1 bambino: Luca."));
}

// "Sposta in un'altra classe…" offers the school's other classes by name and asks, naming both
// classes, before anything moves.
TEST(ClassMove, TheTeacherChoosesTheClassByNameAndConfirms) {
    QTemporaryDir school;
    const fs::path root = school.path().toStdString();
    for (const char* name : {"1A", "1B"}) fs::create_directory(root / name);
    classroom::addChildren(root / "1A", {QStringLiteral("Noemi Barbieri")});
    classroom::addChildren(root / "1B", {QStringLiteral("Ugo")});
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openClass(QString::fromStdString((root / "1A").string()));
    ClassView& v = w.classView();
    ASSERT_TRUE(v.waitUntilRead());
    v.table().selectRow(0);
    ChildActions& menu = v.childActions();
    QStringList offered, asked;
    menu.chooseOne = [&](const QString&, const QStringList& choices) { return offered = choices, QStringLiteral("1B"); };
    menu.askFolder = [](const QString&) -> QString { ADD_FAILURE() << "no folder dialog for a class of the school"; return {}; };
    bool yes = false;
    w.confirm = [&](const QString& q) { return asked << q, yes; };
    QAction* moveAction = nullptr;
    for (QAction* a : menu.button().menu()->actions())
        if (a->text().startsWith(QStringLiteral("&Sposta"))) moveAction = a;
    ASSERT_NE(moveAction, nullptr);
    moveAction->trigger();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1B"), QStringLiteral("Un'altra cartella…")}));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Sposto Noemi Barbieri dalla classe «1A» alla classe «1B», con tutto il suo lavoro?"));
    EXPECT_TRUE(fs::exists(root / "1A" / "Noemi Barbieri")) << "No moves nothing";
    yes = true;
    moveAction->trigger();
    EXPECT_FALSE(fs::exists(root / "1A" / "Noemi Barbieri"));
    EXPECT_TRUE(fs::exists(root / "1B" / "Noemi Barbieri"));
}

// What a teacher meets in passing: a double click on a name opens the child, the export waits
// for something to export, a name that ends with a full stop ends the sentence once.
TEST_F(ClassTableTest, ThePassingDetailsHoldWhatTheySay) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    QAction* exportAction = nullptr;
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Esporta per il &foglio di calcolo…")) exportAction = a;
    ASSERT_NE(exportAction, nullptr);
    EXPECT_FALSE(exportAction->isEnabled()) << "nothing is open";
    w.openClass(dir.path());
    ClassView& v = w.classView();
    ASSERT_TRUE(v.waitUntilRead());
    EXPECT_TRUE(exportAction->isEnabled());
    QString chosen;
    QObject::connect(&v, &ClassView::childChosen, [&](const QString& folder, int) { chosen = folder; });
    emit v.table().verticalHeader()->sectionDoubleClicked(1);
    EXPECT_EQ(chosen, QString::fromStdString((folder / "Giulia").string())) << "a double click on her name";
    EXPECT_EQ(v.childActions().rename(1, QStringLiteral("Giulia R.")), QString());
    EXPECT_TRUE(w.messages().text().endsWith(QStringLiteral("Giulia ora si chiama Giulia R."))) << w.messages().text().toStdString();
    // Read again at the teacher's word, the class is shown without what an earlier action said.
    ASSERT_TRUE(v.waitUntilRead());
    for (QPushButton* b : v.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Rileggi la &classe")) b->click();
    ASSERT_TRUE(v.waitUntilRead());
    EXPECT_TRUE(w.messages().text().isEmpty()) << w.messages().text().toStdString();
}

// The window on an old projector's 1024×768: nothing wider than the screen, no button cut.
TEST_F(ClassTableTest, TheWindowFitsA1024By768Screen) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openClass(dir.path());
    ASSERT_TRUE(w.classView().waitUntilRead());
    ASSERT_TRUE(w.openFolder(QString::fromStdString((folder / "Luca").string())));
    w.tabs().setCurrentWidget(&w.classView());
    EXPECT_LE(w.minimumSizeHint().width(), 1024);
    EXPECT_LE(w.minimumSizeHint().height(), 768);
    w.resize(1024, 768);
    w.show();
    QCoreApplication::processEvents();
    for (int tab = 0; tab < w.tabs().count(); ++tab) {
        w.tabs().setCurrentIndex(tab);
        QCoreApplication::processEvents();
        for (QAbstractButton* b : w.tabs().currentWidget()->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(&w))
                EXPECT_GE(b->width(), b->sizeHint().width()) << w.tabs().tabText(tab).toStdString() << ": " << b->text().toStdString() << " is cut";
    }
}

TEST_F(ClassTableTest, F1OpensTheGuideAtTheTabOnShowAndItCoversTheClass) {
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    ASSERT_TRUE(w.openFolder(dir.path()));
    ASSERT_TRUE(w.classView().waitUntilRead());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_NE(w.helpWindow(), nullptr);
    EXPECT_TRUE(w.helpWindow()->isVisible());
    QTextBrowser& text = w.helpWindow()->text();
    // At the class's part: its heading is at the top of the view.
    const QTextCursor heading = text.document()->find(QStringLiteral("La scheda Classe"));
    ASSERT_FALSE(heading.isNull());
    EXPECT_GT(text.verticalScrollBar()->value(), 0);
    const QString guide = text.toPlainText();
    for (const char* topic : {"Chi sei?", "lucchetto", "Da aiutare", "Nuova settimana", "archivio", ".ods", "PDF", "Bambini tolti",
                              "Scegli la figura", "CONTALINO_DISK", "Contalino.conf", "Annulla l'ultima modifica degli obiettivi"})
        EXPECT_TRUE(guide.contains(QString::fromUtf8(topic))) << topic;
    EXPECT_FALSE(guide.contains(QRegularExpression(QStringLiteral("%\\d")))) << "every number filled in";
    // The index is in view at the class's part too, and takes the teacher to another part.
    QLabel& index = w.helpWindow()->index();
    EXPECT_TRUE(index.isVisible());
    EXPECT_TRUE(index.text().contains(QStringLiteral("«Chi sei?»")));
    const int atClass = text.verticalScrollBar()->value();
    emit index.linkActivated(QStringLiteral("#dischetto"));
    EXPECT_LT(text.verticalScrollBar()->value(), atClass) << "the first part is above the class's";
}

TEST(ClassPdf, EveryChildIsOnSomePage) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    QStringList names;
    for (int i = 1; i <= 70; ++i) names << QStringLiteral("Bambino %1").arg(i);
    ASSERT_EQ(classroom::addChildren(folder, names).added.size(), 70);
    disk::writeSettings(Drive::at(folder / "Bambino 1"), disk::fileKey(0, 0), {.requiredCount = 10, .passPercentage = 80});
    QProcess p;
    const QString pdf = dir.filePath(QStringLiteral("classe.pdf")), all = dir.filePath(QStringLiteral("tutti.pdf"));
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("classe"), dir.path(), QStringLiteral("--pdf"), pdf});
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("classe"), dir.path(), QStringLiteral("--tutti"), QStringLiteral("--pdf"), all});
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0);
    auto text = [](const QString& file) {
        QProcess t;
        t.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
        t.waitForFinished(-1);
        return QString::fromUtf8(t.readAllStandardOutput());
    };
    const QString shown = text(pdf);
    const int pages = int(shown.count(QLatin1Char('\f')));
    EXPECT_GE(pages, 2);
    for (const QString& name : names)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("(^|\n)%1( |\n)").arg(name)).match(shown).hasMatch()) << name.toStdString();
    EXPECT_EQ(int(shown.count(QStringLiteral("(70 bambini, pagina"))), pages) << "the title's count is the rows', on every page";
    EXPECT_EQ(int(shown.count(QStringLiteral("Da aiutare"))), pages) << "the column titles on every page";
    // Columns are told apart by place and page, whatever the cut title says: its page on a line
    // of its own.
    const QRegularExpression column(QStringLiteral("\\(pag\\."));
    EXPECT_EQ(int(shown.count(column)), pages) << "one exercise on the path: one column";
    EXPECT_EQ(int(text(all).count(column)), pages * 48) << "--tutti: all 48";
}

TEST(DiscoClass, PrintsTheTableAndAddsChildren) {
    QTemporaryDir dir;
    QProcess p;
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("aggiungi"), dir.path(), QStringLiteral("Giulia"), QStringLiteral("Luca")});
    p.waitForFinished(-1);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    disk::writeSettings(Drive::at(dir.path().toStdString() + "/Luca"), disk::fileKey(0, 0), {.requiredCount = 10, .passPercentage = 80});
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("classe"), dir.path()});
    p.waitForFinished(-1);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0);
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << out.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Giulia | no | —"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Luca | no | da fare"))) << lines[2].toStdString();
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("aggiungi"), dir.path(), QStringLiteral("Luca")});
    p.waitForFinished(-1);
    EXPECT_NE(p.exitCode(), 0) << "an existing child is not added twice";
}

}  // namespace
}  // namespace contalino::teacher
