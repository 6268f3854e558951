#include "core/language.h"
#include "exercises/voice/voicescreen.h"
#include "navigation/startscreens.h"
#include "path/progresspage.h"
#include "path/resoconto.h"
#include "path/studentdisk.h"
#include "platform/textfile.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace contalino {
namespace {

using test::click;

// googletest builds a new fixture for each test, so disk, dialogs, clock and state start afresh
// and no test depends on another.
class PathTest : public ::testing::Test {
protected:
    // Luca's disk with Form00 on the path (one right answer required), entered from the menu,
    // Form00 opened from progress page 1 and asking 4.
    VoiceScreen& openForm00OnThePath() {
        // Student and settings files must be on the disk before the menu button is clicked, since
        // entry reads the first and progress page 1 draws itself from the second.
        t.makeStudentDisk(QStringLiteral("Luca"));
        t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 1, 100);
        t.show(ScreenId::FormMenu);
        click(t.screen<FormMenu>().Command9());
        test::settle();
        // Draws are queued before the click that opens the exercise, because the screen takes them
        // while opening. The second one makes 4 the number asked, so Bottone(4) is the right
        // answer in tests that use this helper.
        t.random.drawValue(12, 18, 1);
        t.random.drawValue(4, 9, 1);
        click(t.screen<ProgressPage>().Command1(0));
        test::settle();
        return t.screen<VoiceScreen>();
    }
    test::TestApp t;
};

// ------------------------------------------------------------ disk files

TEST_F(PathTest, ResultFilesYieldTheirLastRecord) {
    // The three records differ in each number, so a reader that returned the first record, or
    // mixed fields of two records, would be caught: only 7, 1 and 45 belong together.
    t.writeResults(1, 3, {{9, 0, 30}, {2, 5, 80}, {7, 1, 45}});
    const auto r = disk::readLastResult(*t.drive, disk::fileKey(1, 3));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->correct, 7);
    EXPECT_EQ(r->errors, 1);
    EXPECT_EQ(r->seconds, 45);
    EXPECT_EQ(r->date, QStringLiteral("01/02/2024"));
}

// A record has four fields: right answers, errors, seconds and date. Three or two fields are a
// fault, whereas an empty file simply means no result yet, so callers must tell an exception from
// an empty optional.
TEST_F(PathTest, ResultFilesThatEndInsideARecordAreErrors) {
    t.writeDiskFile(QStringLiteral("eseguito00.kvr"), " 10 \r\n 2 \r\n 95 \r\n");
    EXPECT_THROW(disk::readLastResult(*t.drive, disk::fileKey(0, 0)), FileError);
    t.writeDiskFile(QStringLiteral("eseguito00.kvr"), " 10 \r\n 2 \r\n");
    EXPECT_THROW(disk::readLastResult(*t.drive, disk::fileKey(0, 0)), FileError);
    // The length is given because the bytes begin with a NUL, at which a plain C string would end:
    // 3 escaped bytes plus 7 letters make 10.
    t.writeDiskFile(QStringLiteral("eseguito00.kvr"), QByteArray("\x00\xff\x12garbage", 10));
    EXPECT_THROW(disk::readLastResult(*t.drive, disk::fileKey(0, 0)), FileError);
    t.writeDiskFile(QStringLiteral("eseguito00.kvr"), "");
    EXPECT_FALSE(disk::readLastResult(*t.drive, disk::fileKey(0, 0)).has_value());
}

TEST_F(PathTest, AnEnormousResultFileIsADiskProblemNotAWait) {
    const QString path = t.disk.path() + QStringLiteral("/eseguito00.kvr");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused, so this pins the boundary
    // itself and not just some huge size.
    ASSERT_TRUE(f.resize(qint64(disk::kMaxResultFileBytes) + 1));  // sparse: no disk space used
    f.close();
    EXPECT_THROW(disk::readLastResult(*t.drive, disk::fileKey(0, 0)), FileError);
}

TEST_F(PathTest, AnEnormousStudentOrSettingsFileIsADiskProblemNotAWait) {
    // A gigabyte file (sparse: no disk space used) where a few short fields belong.
    for (const QString relative : {QStringLiteral("Impostazionikvr/alunno.kvr"), QStringLiteral("Impostazionikvr/impostazioni00.kvr")}) {
        // The helper puts the file in place first because QFile::open creates no missing folder.
        // ReadWrite then opens it without needing new contents, and resize does the rest.
        t.writeDiskFile(relative, {});
        QFile f(t.disk.path() + QLatin1Char('/') + relative);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(qint64(1) << 30));
        f.close();
    }
    // EXPECT_THROW cannot look inside the exception, and here the kind matters: TooLong shows that
    // the size was the reason, not a parse error after reading it all. ADD_FAILURE covers the case
    // where nothing is thrown.
    try {
        disk::readStudent(*t.drive);
        ADD_FAILURE() << "read a gigabyte";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::TooLong);
    }
    EXPECT_THROW(disk::readSettings(*t.drive, disk::fileKey(0, 0), true), FileError);
    // The child is told as for any disk that is not the right one.
    t.show(ScreenId::FormMenu);
    click(t.screen<FormMenu>().Command9());
    EXPECT_EQ(t.dialogs.boxes.back().text, QStringLiteral("Non hai inserito il dischetto esatto!"));
}

TEST_F(PathTest, SettingsReadTheTimeLimitLeniently) {
    // The number at the start of the field counts and text after it is ignored, so " 90 secondi"
    // gives 90. Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Ordinary
    // rounding up would fail on the first of these, truncation on the second.
    const struct {
        const char* field;
        bool active;
        int seconds;
    } cases[] = {{"Tempo non attivato", false, 0}, {"60", true, 60}, {" 90 secondi", true, 90},
                 {"2.5", true, 2},                {"3.5", true, 4}, {"1", true, 1}};
    for (const auto& c : cases) {
        disk::Settings s;
        disk::parseTimeLimit(QString::fromLatin1(c.field), s);
        EXPECT_EQ(s.timeLimitActive, c.active) << c.field;
        // Without an active limit the seconds are not compared, so the 0 in the first case is only
        // a filler and no promise about the field.
        if (c.active) EXPECT_EQ(s.timeLimitSeconds, c.seconds) << c.field;
    }
    // A time field that is neither "Tempo non attivato" nor a positive number of seconds would
    // set a limit nobody can meet: it is a disk fault.
    for (const QString& bad : {QStringLiteral("40000"), QStringLiteral("tempo non attivato"), QStringLiteral("Tempo\u0000non attivato"),
                               QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("0.4"), QString()}) {
        // The phrase for "no limit" must match exactly, so a lower-case t or a NUL instead of the
        // space is refused. 0.4 is positive but rounds to 0 seconds, and 40000 is refused although
        // it is a positive number.
        disk::Settings s;
        EXPECT_THROW(disk::parseTimeLimit(bad, s), FileError) << bad.toStdString();
    }
}

TEST_F(PathTest, ANulInTheTimeFieldIsADiskFaultNotAZeroSecondLimit) {
    // The explicit length carries the embedded NUL into the file: 20 bytes of quoted text, 2 for
    // its line end, 3 for the count line and 4 for the threshold line make 29.
    t.writeDiskFile(QStringLiteral("Impostazionikvr/impostazioni00.kvr"), QByteArray("\"Tempo\0non attivato\"\r\n2\r\n80\r\n", 29));
    t.show(ScreenId::FormBarre0);
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_EQ(t.dialogs.boxes[0].text, QStringLiteral("Ci sono alcuni problemi con il dischetto."));
    // The button still works after the failed drawing, and pressing it reads the settings again.
    // The same fault must then stop the exercise from opening.
    click(t.screen<ProgressPage>().Command1(0));
    test::settle();
    EXPECT_EQ(t.dialogs.boxes.back().text, QStringLiteral("Ci sono alcuni problemi con il dischetto."));
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre0) << "never 'Devi eseguire 2 esercizi in 0 secondi.'";
}

TEST_F(PathTest, AStudentNameInQuotesMayHoldACommaAndAccents) {
    // The file holds single-byte text, in which 0xF2 is ò, so a reader that assumed UTF-8 would
    // spoil the name. The comma sits inside the quotes and must not split the field.
    t.writeDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr"), "\"Contalinokvr\",\"Rossi, Nicol\xf2\"\r\n");
    const auto s = disk::readStudent(*t.drive);
    EXPECT_EQ(s.signature, QStringLiteral("Contalinokvr"));
    EXPECT_EQ(s.name, QString::fromUtf8("Rossi, Nicolò"));
}

TEST_F(PathTest, RecordsAreWrittenInTheirNumberForm) {
    // Numbers carry a trailing space and, unless negative, a leading one in the place of the sign:
    // 10 is written " 10 " and -3 is written "-3 ". The date is written bare. The second call must
    // add to the first record and not replace it.
    disk::appendResult(*t.drive, QStringLiteral("21.kvr"), {10, 2, 95, QStringLiteral("14/12/2024")});
    disk::appendResult(*t.drive, QStringLiteral("21.kvr"), {0, 0, -3, QStringLiteral("15/12/2024")});
    EXPECT_EQ(t.readDiskFile(QStringLiteral("eseguito21.kvr")),
              QByteArray(" 10 \r\n 2 \r\n 95 \r\n14/12/2024\r\n 0 \r\n 0 \r\n-3 \r\n15/12/2024\r\n"));
    const auto last = disk::readLastResult(*t.drive, QStringLiteral("21.kvr"));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->seconds, -3);
}

// A completed run on a result file as a text editor or a pulled disk may have left it: a last line
// without its end is ended first; a file that stops inside a record is left alone and the child
// is told the result was not saved.
TEST_F(PathTest, ARecordIsAppendedOnlyToAWholeResultFile) {
    // This is what each completed run below should add: 3 right, 1 error, 0 seconds and the date
    // the fake clock gives when a test sets none.
    const QByteArray record = " 3 \r\n 1 \r\n 0 \r\n14/12/2024\r\n";
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;  // empty: the file stays as it was
    } cases[] = {
        {"ends with CR LF", " 5 \r\n 0 \r\n 9 \r\n01/03/2025\r\n", " 5 \r\n 0 \r\n 9 \r\n01/03/2025\r\n" + record},
        {"date without its line end", " 5 \r\n 0 \r\n 9 \r\n01/03/2025", " 5 \r\n 0 \r\n 9 \r\n01/03/2025\r\n" + record},
        {"date ending in CR alone", " 5 \r\n 0 \r\n 9 \r\n01/03/2025\r", " 5 \r\n 0 \r\n 9 \r\n01/03/2025\r\n" + record},
        {"LF line ends", " 5 \n 0 \n 9 \n01/03/2025\n", " 5 \n 0 \n 9 \n01/03/2025\n" + record},
        {"half a record", " 5 \r\n 0 \r\n 9 \r\n01/03/2025\r\n 4 \r\n 1 \r\n", {}},
        {"a field that is no number", " 5 \r\n zero \r\n 9 \r\n01/03/2025\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes, file and counters are set again for each case because all cases share one app.
        // Leftover boxes would spoil the counts checked below.
        t.dialogs.boxes.clear();
        t.writeDiskFile(QStringLiteral("eseguito00.kvr"), c.before);
        t.state().correctCount = 3;
        t.state().errorCount = 1;
        t.state().elapsedSeconds = 0;
        // The function shows the report first and then appends the record, taking the counts from
        // the state and the file name from the run's key.
        ResocontoEsercizio(*t.app, GuidedRun{.resultFileKey = QStringLiteral("00.kvr")});
        if (c.after.isEmpty()) {
            EXPECT_EQ(t.readDiskFile(QStringLiteral("eseguito00.kvr")), c.before);
            // There are two boxes, the report and the notice, with no question between them:
            // trying again cannot mend a damaged file. A disk that refuses the write does get a
            // question, as the tests further down show.
            ASSERT_EQ(t.dialogs.boxes.size(), 2u);
            EXPECT_EQ(t.dialogs.boxes[1].text, QStringLiteral("Il risultato di questo esercizio non è stato salvato."));
        } else {
            // The old bytes are kept as they were, even with bare LF line ends. Only an incomplete
            // last line end is completed, so a lone CR gains its LF and is not followed by a
            // second CR LF.
            EXPECT_EQ(t.readDiskFile(QStringLiteral("eseguito00.kvr")), c.after);
            EXPECT_EQ(t.dialogs.boxes.size(), 1u) << "only the report";
            // Reading back proves that the old record and the new one did not run together, which
            // a date joined to the next number would cause.
            const auto last = disk::readLastResult(*t.drive, QStringLiteral("00.kvr"));
            ASSERT_TRUE(last.has_value());
            EXPECT_EQ(last->correct, 3);
            EXPECT_EQ(last->errors, 1);
        }
    }
}

// ------------------------------------------------------------ report

TEST(Resoconto, EverySentenceCombination) {
    const QString greet = QStringLiteral("Hai terminato questo esercizio, Anna.\r\n\r\n");
    const QString none = QStringLiteral("Non hai commesso errori.\r\n"), some = QStringLiteral("Hai commesso qualche errore.\r\n");
    const QString slow = QStringLiteral("Hai eseguito l'esercizio più lentamente del previsto. Allenati per diventare più veloce.\r\n");
    const QString inTime = QStringLiteral("Hai eseguito l'esercizio nel tempo richiesto.\r\n");
    const QString perfetto = QStringLiteral("Hai eseguito ottimamente l'esercizio. Perfetto!");
    const QString splendido = QStringLiteral("Hai eseguito ottimamente l'esercizio. Splendido!");
    // The limit in these cases is 60 seconds and is inclusive: 60 counts as in time, 61 as slow.
    // Praise needs a run without errors that was not slow, and its last word depends on whether
    // there was a limit. An untimed run says nothing about speed, however long it took.
    const struct {
        int errors;
        bool timed;
        int elapsed;
        QString expected;
    } cases[] = {{0, false, 100, greet + none + perfetto},    {2, false, 100, greet + some},
                 {0, true, 60, greet + none + inTime + splendido}, {0, true, 61, greet + none + slow},
                 {1, true, 30, greet + some + inTime},            {1, true, 90, greet + some + slow}};
    for (const auto& c : cases) {
        AppState s;
        s.errorCount = std::int16_t(c.errors);
        s.elapsedSeconds = std::int16_t(c.elapsed);
        const GuidedRun run{.studentName = QStringLiteral("Anna"), .timeLimitActive = c.timed, .timeLimitSeconds = 60};
        EXPECT_EQ(resocontoText(s, run), c.expected) << c.errors << " " << c.timed << " " << c.elapsed;
    }
}

TEST_F(PathTest, ARecordThatCannotBeWrittenIsOfferedAgain) {
    const GuidedRun run{.resultFileKey = QStringLiteral("00.kvr")};
    t.state().correctCount = 3;
    const QString blocker = t.disk.path() + QStringLiteral("/eseguito00.kvr");
    QDir().mkpath(blocker);  // a folder where the file should be: the write fails
    // Three attempts are played through: the first fails and is answered Yes, the second fails and
    // is answered Yes after the folder is gone, the third succeeds.
    t.dialogs.answers = {BoxAnswer::Yes, BoxAnswer::Yes};
    int asked = 0;
    // The hook has to clear the folder before the answer leads to the next attempt. It counts only
    // Yes/No boxes, so the report does not move the count.
    t.dialogs.onBox = [&](const test::Box& b) {
        if (b.buttons == BoxButtons::YesNo && ++asked == 2) QDir(blocker).removeRecursively();  // the child fixed the disk
    };
    ResocontoEsercizio(*t.app, run);
    EXPECT_EQ(asked, 2);
    // Exactly one record must be there: the failed attempts leave no part of it behind and do not
    // cause duplicates.
    EXPECT_EQ(t.readDiskFile(QStringLiteral("eseguito00.kvr")), QByteArray(" 3 \r\n 0 \r\n 0 \r\n14/12/2024\r\n"));
}

TEST_F(PathTest, GivingUpOnAnUnwritableDiskLeavesNothingHalfWritten) {
    const GuidedRun run{.resultFileKey = QStringLiteral("00.kvr")};
    QDir().mkpath(t.disk.path() + QStringLiteral("/eseguito00.kvr"));
    t.dialogs.answers = {BoxAnswer::No};
    ResocontoEsercizio(*t.app, run);
    // The three boxes are the report, the question whether to try again and, after No, the notice
    // that nothing was saved.
    ASSERT_EQ(t.dialogs.boxes.size(), 3u);
    EXPECT_EQ(t.dialogs.boxes[1].buttons, BoxButtons::YesNo);
    EXPECT_EQ(t.dialogs.boxes[2].text, QStringLiteral("Il risultato di questo esercizio non è stato salvato."));
    EXPECT_TRUE(QFileInfo(t.disk.path() + QStringLiteral("/eseguito00.kvr")).isDir());
}

TEST_F(PathTest, ARecordNeverGoesToAnotherVolume) {
    // The child's disk is pulled during the exercise while a pen drive stays mounted.
    QTemporaryDir media;
    // The pulled and pen folders share a temporary directory that is separate from the child's
    // disk, so renaming the child's folder away makes that volume vanish while the pen drive
    // stays.
    const std::filesystem::path child = t.disk.path().toStdString(), pulled = media.path().toStdString() + "/estratto",
                                pen = media.path().toStdString() + "/chiavetta";
    std::filesystem::create_directories(pen);
    *t.drive = Drive::volumes([&] {
        // The list is built from what exists at the moment of the call, so a rename acts like
        // pulling or inserting a disk without telling the drive.
        std::vector<std::filesystem::path> mounted;
        for (const auto& v : {child, pen})
            if (std::filesystem::exists(v)) mounted.push_back(v);
        return mounted;
    });
    // One right answer is required, so answering 4 here makes the next BottoneAvanti complete the
    // run. The disk goes away between the two clicks, which is just before the record is written.
    click(openForm00OnThePath().Bottone(4));
    std::filesystem::rename(child, pulled);
    t.dialogs.answers = {BoxAnswer::Yes, BoxAnswer::No};  // try again once, then give up
    click(t.screen<VoiceScreen>().BottoneAvanti());
    // Pending events must run while the disk is still away, so that the progress page opens and
    // meets the missing disk too. Only then is the folder put back for the later checks and the
    // clean-up.
    test::settle();
    std::filesystem::rename(pulled, child);
    EXPECT_TRUE(std::filesystem::is_empty(pen)) << "nothing written on the pen drive";
    QStringList texts;
    for (const auto& b : t.dialogs.boxes) texts << b.text;
    // The question comes once for each failed attempt: the first is answered Yes, the second No,
    // which ends the attempts.
    EXPECT_EQ(texts.filter(QStringLiteral("Vuoi riprovare?")).size(), 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("Il risultato di questo esercizio non è stato salvato.")));
    EXPECT_EQ(texts.back(), QStringLiteral("Ci sono alcuni problemi con il dischetto."));
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    // A page that could not read its disk must not let the child go on, so "avanti" is disabled
    // even though nothing is known about the exercises.
    EXPECT_FALSE(t.screen<ProgressPage>().BottoneAvanti()->isEnabled());
}

#ifndef _WIN32  // named pipes are a POSIX thing: a Windows folder holds none
// Opening a pipe normally blocks until another process opens its other end. Code that opened these
// names without looking at the file type first would hang the test instead of failing it.
TEST_F(PathTest, NamedPipesOnTheDiskAreNotFiles) {
    // Neither reading a page nor writing a record may wait on a pipe.
    ASSERT_EQ(::mkfifo((t.disk.path() + QStringLiteral("/eseguito00.kvr")).toLocal8Bit().constData(), 0644), 0);
    const GuidedRun run{.resultFileKey = QStringLiteral("00.kvr")};
    // The pipe counts as a failed write, so the question to try again comes up, and No leads to
    // the final notice.
    t.dialogs.answers = {BoxAnswer::No};
    ResocontoEsercizio(*t.app, run);
    EXPECT_EQ(t.dialogs.boxes.back().text, QStringLiteral("Il risultato di questo esercizio non è stato salvato."));
    QDir().mkpath(t.disk.path() + QStringLiteral("/Impostazionikvr"));
    ASSERT_EQ(::mkfifo((t.disk.path() + QStringLiteral("/Impostazionikvr/impostazioni01.kvr")).toLocal8Bit().constData(), 0644), 0);
    EXPECT_THROW(disk::readSettings(*t.drive, QStringLiteral("01.kvr"), true), FileError);
}
#endif

// ------------------------------------------------------------ path entry

TEST_F(PathTest, EntryGreetsTheChildAndShowsPageOne) {
    t.makeStudentDisk(QStringLiteral("Anna"));
    t.show(ScreenId::FormMenu);
    click(t.screen<FormMenu>().Command9());
    test::settle();
    // At least two boxes are required and not exactly two, since this test is about the greeting
    // and leaves open what the page may report afterwards.
    ASSERT_GE(t.dialogs.boxes.size(), 2u);
    EXPECT_EQ(t.dialogs.boxes[0].text, QStringLiteral("Inserisci il tuo floppy."));
    EXPECT_EQ(t.dialogs.boxes[0].icon, BoxIcon::Information);
    EXPECT_EQ(t.dialogs.boxes[1].text, QStringLiteral("Ciao Anna. Ti mostro l'elenco dei tuoi esercizi."));
    EXPECT_EQ(t.dialogs.boxes[1].icon, BoxIcon::None);
    EXPECT_TRUE(t.state().pathMode);
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
}

TEST_F(PathTest, EntryRefusesDisksThatAreNotTheChilds) {
    const struct {
        const char* what;
        const char* bytes;  // nullptr: no student file
        const char* message;
    } cases[] = {
        {"no student file", nullptr, "Non è il dischetto esatto!"},
        {"wrong signature", "\"contalinokvr\",\"Anna\"\r\n", "Non è il dischetto esatto!"},
        {"one field only", "\"Contalinokvr\"\r\n", "Non hai inserito il dischetto esatto!"},
        {"empty file", "", "Non hai inserito il dischetto esatto!"},
        {"unbalanced quote", "\"Contalinokvr\",\"Anna\r\n", "Non hai inserito il dischetto esatto!"},
    };
    for (const auto& c : cases) {
        // Each case needs an app of its own, so that the boxes, pathMode and the student file of
        // one case cannot reach the next.
        test::TestApp local;
        // A null pointer writes no file at all, while an empty string writes an empty one. The two
        // lead to different messages.
        if (c.bytes) local.writeDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr"), c.bytes);
        local.show(ScreenId::FormMenu);
        click(local.screen<FormMenu>().Command9());
        test::settle();
        ASSERT_EQ(local.dialogs.boxes.size(), 2u) << c.what;
        EXPECT_EQ(local.dialogs.boxes[1].text, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(local.dialogs.boxes[1].icon, BoxIcon::Critical) << c.what;
        // A refused disk must leave pathMode off, or the menu would go on as if the path had
        // begun.
        EXPECT_FALSE(local.state().pathMode) << c.what;
        EXPECT_EQ(local.navigator->currentId(), ScreenId::FormMenu) << c.what;
    }
}

TEST_F(PathTest, EntryWithNoDiskInTheDrive) {
    t.show(ScreenId::FormMenu);
    *t.drive = Drive::at(std::filesystem::path(t.disk.path().toStdString()) / "assente");
    click(t.screen<FormMenu>().Command9());
    ASSERT_EQ(t.dialogs.boxes.size(), 2u);
    // A drive that is not ready gets the message for unreadable files, not the one for a disk that
    // merely lacks the student file.
    EXPECT_EQ(t.dialogs.boxes[1].text, QStringLiteral("Non hai inserito il dischetto esatto!"));
}

// The name comes from a file on the disk, so tags in it must reach the box as ordinary characters
// and not as formatting.
TEST_F(PathTest, TheNameIsShownAsPlainText) {
    t.writeDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr"), "\"Contalinokvr\",\"<b>Anna</b>\"\r\n");
    t.show(ScreenId::FormMenu);
    click(t.screen<FormMenu>().Command9());
    ASSERT_GE(t.dialogs.boxes.size(), 2u);
    EXPECT_EQ(t.dialogs.boxes[1].text, QStringLiteral("Ciao <b>Anna</b>. Ti mostro l'elenco dei tuoi esercizi."));
}

// ------------------------------------------------------------ progress pages

TEST_F(PathTest, APageWithoutSettingsHidesItsBarsAndDoesNotHoldBackAvanti) {
    // The disk has a student file but no settings, so none of the ten exercises is assigned. An
    // unassigned exercise is disabled and counts as no obstacle, which is why "avanti" is open on
    // an empty page.
    t.makeStudentDisk();
    t.show(ScreenId::FormBarre0);
    auto& p = t.screen<ProgressPage>();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(p.Command1(i).isEnabled());
        EXPECT_EQ(p.Command1(i).backColour(), 0xE0E0E0u);
        EXPECT_FALSE(p.Shape1(i).isVisible());
        EXPECT_FALSE(p.Shape2(i).isVisible());
    }
    EXPECT_TRUE(p.BottoneAvanti()->isEnabled());
    EXPECT_EQ(p.BottoneAvanti()->backColour(), 0x00C000u);
    EXPECT_EQ(p.Command3().backColour(), 0x00C000u);
    EXPECT_EQ(p.mousePointer(), Pointer::Default);
}

TEST_F(PathTest, BarsAndButtonsFollowTheLastRecords) {
    t.makeStudentDisk();
    // A full bar is 5000 wide. Exercise 0 has 10 right of 10 in its last record, so it reaches 100
    // percent, passes the threshold of 80 and is closed. Exercise 1 gets 60 percent, a bar of
    // 3000, and stays open because 60 is below 80.
    t.writeSettings(1, 0, QStringLiteral("Tempo non attivato"), 10, 80);  // passed and done
    t.writeResults(1, 0, {{1, 0, 5}, {10, 0, 50}});
    t.writeSettings(1, 1, QStringLiteral("60"), 10, 80);  // too slow: 60 percent
    t.writeResults(1, 1, {{10, 0, 90}});
    // No record means a score of 0, and 0 meets a threshold of 0. The button therefore takes the
    // colour of a passed exercise although its bar is empty.
    t.writeSettings(1, 2, QStringLiteral("Tempo non attivato"), 10, 0);  // nothing yet, pass 0
    t.writeSettings(1, 3, QStringLiteral("Tempo non attivato"), 10, 50);  // only the last record counts
    // Errors are taken off the right answers: 1 right and 4 wrong would give -3, and the bar stops
    // at 0 instead of going negative. The better record before it does not help.
    t.writeResults(1, 3, {{10, 0, 5}, {1, 4, 5}});
    // Set before the page opens, so that a page using the shared counter as working space would
    // overwrite the 7 and be caught below.
    t.state().correctCount = 7;
    t.show(ScreenId::FormBarre1);
    auto& p = t.screen<ProgressPage>();
    EXPECT_EQ(p.Shape2(0).width(), 5000);
    EXPECT_FALSE(p.Command1(0).isEnabled());
    EXPECT_EQ(p.Command1(0).backColour(), 0x00C000u);
    EXPECT_EQ(p.Shape2(1).width(), 3000);
    EXPECT_TRUE(p.Command1(1).isEnabled());
    EXPECT_EQ(p.Command1(1).backColour(), 0x80FF80u);
    EXPECT_EQ(p.Shape2(2).width(), 0);
    EXPECT_EQ(p.Command1(2).backColour(), 0x00C000u);
    EXPECT_EQ(p.Shape2(3).width(), 0);
    EXPECT_EQ(p.Command1(3).backColour(), 0x80FF80u);
    // Exercises 1 and 3 have not reached their thresholds, and one such exercise is enough to hold
    // the page back.
    EXPECT_FALSE(p.BottoneAvanti()->isEnabled());
    EXPECT_EQ(p.BottoneAvanti()->backColour(), 0x0000FFu);
    // The page draws with values of its own: the counters of the state are left alone.
    EXPECT_EQ(t.state().correctCount, 7);
    EXPECT_EQ(t.state().errorCount, 0);
    EXPECT_EQ(t.state().passThresholds[3], 50);
}

// A disk that cannot be read unlocks nothing: the drawing stops at the faulty exercise, whose bar
// and every later one stay empty, their buttons keep their colour and stay enabled, and
// "avanti" is not allowed.
TEST_F(PathTest, ADiskProblemStopsTheDrawingAndUnlocksNothing) {
    // All three cases put the fault in exercise 1, between two exercises with good settings. In
    // the first one the files are well formed, but 0 right of 0 required gives no percentage.
    const struct {
        const char* what;
        QByteArray resultBytes;  // of exercise 1
        int settingsRequired;
    } cases[] = {{"required 0 with a score of 0", " 0 \r\n 0 \r\n 5 \r\n14/12/2024\r\n", 0},
                 {"a result file of garbage", "\x01\x02garbage,\"\r\n", 10},
                 {"a record cut short", " 3 \r\n", 10}};
    for (const auto& c : cases) {
        test::TestApp local;
        local.makeStudentDisk();
        local.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 10, 80);
        local.writeSettings(0, 1, QStringLiteral("Tempo non attivato"), c.settingsRequired, 80);
        local.writeDiskFile(QStringLiteral("eseguito01.kvr"), c.resultBytes);
        local.writeSettings(0, 2, QStringLiteral("Tempo non attivato"), 10, 80);
        local.show(ScreenId::FormBarre0);
        auto& p = local.screen<ProgressPage>();
        // A single box shows that the drawing ended at the first fault and did not go on to report
        // others.
        ASSERT_EQ(local.dialogs.boxes.size(), 1u) << c.what;
        EXPECT_EQ(local.dialogs.boxes[0].text, QStringLiteral("Ci sono alcuni problemi con il dischetto.")) << c.what;
        EXPECT_EQ(local.dialogs.boxes[0].icon, BoxIcon::Critical);
        EXPECT_EQ(p.Command1(0).backColour(), 0x80FF80u) << "drawn before the fault";
        // Index 1 is the faulty exercise and 2 has good settings that were not reached. Index 5
        // has no settings and would be disabled on a page drawn to the end, so its enabled button
        // proves that the drawing stopped.
        for (int i : {1, 2, 5}) {
            EXPECT_EQ(p.Shape2(i).width(), 0) << c.what << " " << i;
            EXPECT_EQ(p.Command1(i).backColour(), 0xE0E0E0u) << c.what << " " << i;
            EXPECT_TRUE(p.Command1(i).isEnabled()) << c.what << " " << i;
        }
        EXPECT_FALSE(p.BottoneAvanti()->isEnabled()) << c.what;
        EXPECT_EQ(p.BottoneAvanti()->backColour(), 0x0000FFu);
        EXPECT_EQ(p.mousePointer(), Pointer::Default);
    }
}

TEST_F(PathTest, BadSettingsFilesAreDiskProblems) {
    // The four faults are an empty file, missing fields, a word where the count belongs and a
    // threshold of 99999, which is out of range.
    const char* bad[] = {"", "\"Tempo non attivato\"\r\n", "\"Tempo non attivato\"\r\ndieci\r\n80\r\n", "\"Tempo non attivato\"\r\n10\r\n99999\r\n"};
    for (const char* bytes : bad) {
        test::TestApp local;
        // The two digits are page and exercise, so 40 is the first exercise of the page that
        // FormBarre4 shows.
        local.writeDiskFile(QStringLiteral("Impostazionikvr/impostazioni40.kvr"), bytes);
        local.show(ScreenId::FormBarre4);
        ASSERT_EQ(local.dialogs.boxes.size(), 1u) << bytes;
        EXPECT_EQ(local.dialogs.boxes[0].text, QStringLiteral("Ci sono alcuni problemi con il dischetto."));
    }
}

TEST_F(PathTest, EsciFromAProgressPageAsksAndClearsTheCounters) {
    t.show(ScreenId::FormBarre2);
    t.state().correctCount = 5;
    // The answer is queued before the menu entry is triggered because Esci asks first. Only after
    // Yes are the counters cleared and the menu shown.
    t.dialogs.answers = {BoxAnswer::Yes};
    t.screen<ProgressPage>().mnuEsci().trigger();
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormMenu);
    EXPECT_EQ(t.state().correctCount, 0);
}

TEST_F(PathTest, IndietroAndAvantiMoveBetweenProgressPages) {
    t.show(ScreenId::FormBarre1);
    // "Avanti" is enabled here because no settings exist on this disk, so no exercise holds the
    // page back.
    click(*t.screen<ProgressPage>().BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre2);
    // The page is looked up again for each click, since the first click already makes another page
    // current. A kept reference would press the button of the page just left.
    click(t.screen<ProgressPage>().Command3());
    click(t.screen<ProgressPage>().Command3());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    click(t.screen<ProgressPage>().Command3());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormMenu);
}

TEST_F(PathTest, OpeningAnExerciseTellsTheTarget) {
    // Key 02 stands for page 0 and exercise 2, the same pair that Command1(2) on the first page
    // opens.
    t.writeSettings(0, 2, QStringLiteral("45"), 6, 80);
    t.show(ScreenId::FormBarre0);
    t.random.drawValue(12, 18, 1);
    t.random.drawValue(5, 9, 1);
    click(t.screen<ProgressPage>().Command1(2));
    test::settle();
    EXPECT_EQ(t.dialogs.boxes.back().text, QStringLiteral("Devi eseguire 6 esercizi in 45 secondi."));
    EXPECT_EQ(t.navigator->currentId(), exerciseScreen(2));
    // The limit, the count and the file key travel with the exercise as its guided run, so that
    // completing it can write the right result file without asking the page again.
    const auto& run = t.screen<VoiceScreen>().guidedRun();
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->resultFileKey, QStringLiteral("02.kvr"));
    EXPECT_TRUE(run->timeLimitActive);
    EXPECT_EQ(run->timeLimitSeconds, 45);
    EXPECT_EQ(run->requiredCount, 6);
}

// The target told as the exercise opens, counted in the language's own forms: one exercise in
// the singular, every other count in the plural, with and without a time limit.
TEST(PathTarget, TheTargetIsToldInTheSingularForOneAndThePluralForEveryOtherCount) {
    struct Case {
        const char* language;
        int required;
        const char* time;
        const char* told;
    };
    const Case cases[] = {
        {"it", 1, "Tempo non attivato", "Devi eseguire 1 esercizio."},
        {"it", 2, "Tempo non attivato", "Devi eseguire 2 esercizi."},
        {"it", 11, "Tempo non attivato", "Devi eseguire 11 esercizi."},
        {"it", 1, "45", "Devi eseguire 1 esercizio in 45 secondi."},
        {"it", 6, "45", "Devi eseguire 6 esercizi in 45 secondi."},
        {"en", 1, "Tempo non attivato", "You have to do 1 exercise."},
        {"en", 21, "Tempo non attivato", "You have to do 21 exercises."},
        {"en", 1, "30", "You have to do 1 exercise in 30 seconds."},
        {"en", 3, "30", "You have to do 3 exercises in 30 seconds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        test::TestApp t;
        t.app->pcLanguage = QString::fromLatin1(c.language);
        t.app->applyLanguage();
        t.writeSettings(0, 2, QString::fromLatin1(c.time), c.required, 80);
        t.show(ScreenId::FormBarre0);
        t.random.drawValue(12, 18, 1);
        t.random.drawValue(5, 9, 1);
        click(t.screen<ProgressPage>().Command1(2));
        test::settle();
        ASSERT_FALSE(t.dialogs.boxes.empty());
        EXPECT_EQ(t.dialogs.boxes.back().text, QString::fromUtf8(c.told));
    }
    language::use(QStringLiteral("it"), test::programFolder());
}

TEST_F(PathTest, SettingsGoneWhenTheButtonIsPressedKeepThePage) {
    t.writeSettings(0, 1, QStringLiteral("Tempo non attivato"), 6, 80);
    t.show(ScreenId::FormBarre0);
    // The file is removed after the page was drawn, so the button is enabled from the earlier
    // reading. The click must read the settings anew and not rely on what the page found.
    QFile::remove(t.disk.path() + QStringLiteral("/Impostazionikvr/impostazioni01.kvr"));
    click(t.screen<ProgressPage>().Command1(1));
    test::settle();
    EXPECT_EQ(t.dialogs.boxes.back().text, QStringLiteral("Ci sono alcuni problemi con il dischetto."));
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
}

// ------------------------------------------------------------ a guided run end to end

TEST_F(PathTest, AGuidedRunFromEntryToTheNewBar) {
    t.makeStudentDisk(QStringLiteral("Luca"));
    t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 2, 100);
    t.clock.date = QStringLiteral("16/12/2026");
    t.show(ScreenId::FormMenu);
    click(t.screen<FormMenu>().Command9());
    test::settle();
    ASSERT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    EXPECT_EQ(t.screen<ProgressPage>().Shape2(0).width(), 0);

    t.random.drawValue(12, 18, 1);
    t.random.drawValue(4, 9, 1);
    // The clock is set before the click because the run's time counts from the opening of the
    // exercise.
    t.clock.now = 1000.0;
    click(t.screen<ProgressPage>().Command1(0));
    test::settle();
    EXPECT_EQ(t.dialogs.boxes.back().text, QStringLiteral("Devi eseguire 2 esercizi."));
    auto& s = t.screen<VoiceScreen>();
    click(s.Bottone(4));
    // The draws for the next task must be queued before BottoneAvanti, which asks for them as it
    // moves on. No draws are queued before the second press, because that one ends the run.
    t.random.drawValue(12, 18, 1);
    t.random.drawValue(7, 9, 1);
    click(s.BottoneAvanti());  // 1 of 2: next task
    EXPECT_EQ(t.current(), &s);
    // A wrong press counts as an error but does not close the task: 7 is still accepted afterwards
    // and counts as right.
    click(s.Bottone(1));       // a mistake
    click(s.Bottone(7));
    t.clock.now = 1012.9;
    click(s.BottoneAvanti());  // 2 of 2: the run completes
    test::settle();
    // 1012.9 less 1000.0 is 12.9 seconds, and the fraction is dropped, not rounded up to 13.
    EXPECT_EQ(t.state().elapsedSeconds, 12);
    const QString report = t.dialogs.boxes[t.dialogs.boxes.size() - 1].text;
    EXPECT_EQ(t.readDiskFile(QStringLiteral("eseguito00.kvr")), QByteArray(" 2 \r\n 1 \r\n 12 \r\n16/12/2026\r\n"));
    ASSERT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    auto& page = t.screen<ProgressPage>();
    // 2 right less 1 error is 1 of 2 required, half of the full 5000. That 50 percent is below the
    // threshold of 100, so the exercise stays open for another try.
    EXPECT_EQ(page.Shape2(0).width(), 2500);  // score 1 of 2
    EXPECT_TRUE(page.Command1(0).isEnabled());
    bool reported = false;
    // The report is searched for by its opening words, so the check does not depend on how many
    // boxes come before or after it.
    for (const auto& b : t.dialogs.boxes)
        if (b.text.startsWith(QStringLiteral("Hai terminato questo esercizio, Luca.")))
            reported = b.text.contains(QStringLiteral("Hai commesso qualche errore."));
    EXPECT_TRUE(reported);
    (void)report;
}

TEST_F(PathTest, AnExerciseOpenedFromTheCatalogueAfterEsciRunsAsFreePractice) {
    // Esci from a guided exercise leads to the catalogue with pathMode still true; the exercise
    // opened from there was not opened by a progress page and must not write into the first
    // exercise's result file.
    VoiceScreen& guided = openForm00OnThePath();
    // Esci asks for confirmation here as well, so the Yes has to be queued before it is triggered.
    t.dialogs.answers = {BoxAnswer::Yes};
    guided.mnuEsci().trigger();
    test::settle();
    ASSERT_EQ(t.navigator->currentId(), ScreenId::FormMenuEsercizi0);
    ASSERT_TRUE(t.state().pathMode);
    const std::size_t boxesBefore = t.dialogs.boxes.size();

    t.random.drawValue(12, 18, 1);
    t.random.drawValue(3, 9, 1);
    t.show(ScreenId::Form01);
    auto& s = t.screen<VoiceScreen>();
    EXPECT_FALSE(s.guidedRun().has_value());
    // The guided run required one right answer, so three rounds go well past the point where a
    // wrongly kept run would have completed and written a file.
    for (int round = 0; round < 3; ++round) {
        // The screen is asked for its current number, so the loop answers rightly both for the
        // first draw of 3 and for the later draws of 5.
        click(s.Bottone(s.spokenNumber()));
        t.random.drawValue(12, 18, 1);
        t.random.drawValue(5, 9, 1);
        click(s.BottoneAvanti());
    }
    test::settle();
    EXPECT_EQ(t.current(), &s) << "free practice never completes";
    EXPECT_EQ(t.state().correctCount, 3);
    EXPECT_EQ(t.dialogs.boxes.size(), boxesBefore) << "no report";
    QDir root(t.disk.path());
    EXPECT_TRUE(root.entryList({QStringLiteral("eseguito*")}, QDir::Files).isEmpty()) << "no result file written";
}

TEST_F(PathTest, ARunAcrossMidnightIsTimedForward) {
    // 23:59:40 to 00:00:15 of the next day: 35 seconds, over a 30-second limit.
    t.state().studentName = QStringLiteral("Anna");
    // 86380 is 20 seconds before the 86400 of a full day. With the day offset the end is 86400 +
    // 15 = 86415, which is 35 seconds later. The time of day alone would give 15 - 86380, a
    // negative run that would pass as in time.
    t.clock.now = 86380.0;
    t.guideNextExercise(1, 30);
    t.random.drawValue(12, 18, 1);
    t.random.drawValue(4, 9, 1);
    t.show(ScreenId::Form00);
    click(t.screen<VoiceScreen>().Bottone(4));
    // Both clock values change before BottoneAvanti, since that press ends the run and takes the
    // time.
    t.clock.now = 15.0;
    t.clock.dayOffset = 86400.0;
    click(t.screen<VoiceScreen>().BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.state().elapsedSeconds, 35);
    EXPECT_EQ(t.readDiskFile(QStringLiteral("eseguito00.kvr")), QByteArray(" 1 \r\n 0 \r\n 35 \r\n14/12/2024\r\n"));
    bool slow = false;
    for (const auto& b : t.dialogs.boxes) slow = slow || b.text.contains(QStringLiteral("più lentamente del previsto"));
    EXPECT_TRUE(slow);
}

TEST_F(PathTest, RequiredCountZeroCompletesAtTheFirstCheck) {
    // A required count of 0 does not end the run on opening. The count is compared when
    // BottoneAvanti is pressed after a right answer, where 1 already exceeds 0.
    t.guideNextExercise(0);
    t.random.drawValue(12, 18, 1);
    t.random.drawValue(4, 9, 1);
    t.show(ScreenId::Form00);
    click(t.screen<VoiceScreen>().Bottone(4));
    click(t.screen<VoiceScreen>().BottoneAvanti());
    test::settle();
    EXPECT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    EXPECT_FALSE(t.readDiskFile(QStringLiteral("eseguito00.kvr")).isEmpty());
}

}  // namespace
}  // namespace contalino
