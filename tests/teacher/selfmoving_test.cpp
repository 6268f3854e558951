// The path that moves on by itself, through the child's program: a passed run puts the next
// exercise on the path, the child is told, the progress page shows it, and the record and the
// change are on the disk; off by default, never past the teacher's weekly limit.
#include "exercises/voice/voicescreen.h"
#include "navigation/startscreens.h"
#include "path/progresspage.h"
#include "path/resoconto.h"
#include "support/fakes.h"
#include "support/gui.h"
#include "teacher/child/targetchanges.h"
#include "teacher/nextstep/selfmoving.h"
#include "teacher/nextstep/selfmovingdialog.h"
#include "teacher/window/teacherwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include <QDir>

#include <gtest/gtest.h>

namespace contalino::teacher {
namespace {

using test::click;

const QString kBravo = QStringLiteral("Bravo! Ora c'è un esercizio nuovo");

class SelfMovingTest : public ::testing::Test {
protected:
    void SetUp() override {
        installSelfMovingPath();
        t.makeStudentDisk(QStringLiteral("Luca"));
        t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 1, 100);
        t.clock.date = QStringLiteral("04/01/2027");  // a Monday
    }
    void TearDown() override { setAfterRecord(nullptr); }
    std::filesystem::path root() const { return t.disk.path().toStdString(); }

    // Luca opens "Dalla voce al grafema - 1" from page 1 and answers (4 is the number said).
    void play(int answer) {
        t.show(ScreenId::FormMenu);
        click(t.screen<FormMenu>().Command9());
        test::settle();
        t.random.drawValue(12, 18, 1);
        t.random.drawValue(4, 9, 1);
        click(t.screen<ProgressPage>().Command1(0));
        test::settle();
        ASSERT_EQ(t.navigator->currentId(), exerciseScreen(0));
        auto& s = t.screen<VoiceScreen>();
        if (answer != 4) {
            click(s.Bottone(answer));  // a wrong answer first
            test::settle();
        }
        click(s.Bottone(4));
        click(s.BottoneAvanti());
        test::settle();
        ASSERT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    }
    // The exercises of page 1 on the path, by index.
    std::vector<int> onPage1() const {
        std::vector<int> on;
        for (int i = 0; i < 10; ++i)
            if (QFile::exists(t.disk.path() + QStringLiteral("/Impostazionikvr/impostazioni0%1.kvr").arg(i))) on.push_back(i);
        return on;
    }
    int bravos() const {
        int n = 0;
        for (const auto& b : t.dialogs.boxes) n += b.text == kBravo ? 1 : 0;
        return n;
    }
    test::TestApp t;
};

TEST_F(SelfMovingTest, APassedRunPutsTheNextExerciseOnThePathAndTheChildIsTold) {
    ASSERT_EQ(saveSelfMoving(root(), {true, 1}), QString());
    play(4);
    EXPECT_EQ(bravos(), 1);
    // After the report, before the page: the report comes first, the page after.
    ASSERT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
    const std::vector<int> on = onPage1();
    ASSERT_EQ(on.size(), 2u);
    EXPECT_EQ(on[0], 0);
    const int added = on[1];
    auto& page = t.screen<ProgressPage>();
    EXPECT_TRUE(page.Command1(added).isEnabled()) << "the new exercise is on the progress page";
    EXPECT_EQ(page.Command1(added).backColour(), 0x80FF80u) << "still to pass";
    // The record, and the change kept as the teacher's are: one copy of the targets before.
    EXPECT_TRUE(t.readDiskFile(QStringLiteral("eseguito00.kvr")).startsWith(" 1 \r\n 0 \r\n"));
    EXPECT_TRUE(t.readDiskFile(QStringLiteral("eseguito00.kvr")).endsWith("04/01/2027\r\n"));
    EXPECT_TRUE(lastChangeOf(root()).has_value());
    EXPECT_EQ(addedInWeek(root(), QDate(2027, 1, 6)), 1);
    // ... and undone as the teacher undoes hers.
    QString why;
    ASSERT_TRUE(undoLastTargets(root(), &why)) << why.toStdString();
    EXPECT_EQ(onPage1(), std::vector<int>{0});
}

TEST_F(SelfMovingTest, OffByDefaultAndAFailedRunMovesNothing) {
    ASSERT_EQ(saveSelfMoving(root(), {true, 1}), QString());
    play(7);  // one wrong answer, then the right one: 0 %, not passed
    EXPECT_EQ(bravos(), 0);
    EXPECT_EQ(onPage1(), std::vector<int>{0});
    ASSERT_EQ(saveSelfMoving(root(), {false, 1}), QString());
    std::filesystem::remove(root() / kSelfMovingFile);  // as a disk made before: no file at all
    play(4);
    EXPECT_EQ(bravos(), 0) << "off";
    EXPECT_EQ(onPage1(), std::vector<int>{0});
}

TEST_F(SelfMovingTest, NeverPastTheTeachersLimitOfTheWeek) {
    ASSERT_EQ(saveSelfMoving(root(), {true, 2}), QString());
    t.writeResults(0, 0, {{1, 0, 5}});
    t.writeSettings(0, 5, QStringLiteral("Tempo non attivato"), 1, 100);
    t.writeResults(0, 5, {{1, 1, 5}});  // not passed
    const QDate monday(2027, 1, 4);
    EXPECT_FALSE(moveOn(root(), QStringLiteral("05.kvr"), monday)) << "a failed run";
    EXPECT_TRUE(moveOn(root(), QStringLiteral("00.kvr"), monday));
    EXPECT_TRUE(moveOn(root(), QStringLiteral("00.kvr"), monday.addDays(2)));
    const std::vector<int> two = onPage1();
    EXPECT_FALSE(moveOn(root(), QStringLiteral("00.kvr"), monday.addDays(4))) << "two this week already";
    EXPECT_EQ(onPage1(), two);
    EXPECT_EQ(addedInWeek(root(), monday.addDays(6)), 2);
    EXPECT_EQ(addedInWeek(root(), monday.addDays(7)), 0);
    EXPECT_TRUE(moveOn(root(), QStringLiteral("00.kvr"), monday.addDays(7))) << "a new week";
}

TEST(SelfMovingFile, TheTeachersChoiceIsReadAsWritten) {
    QTemporaryDir dir;
    const std::filesystem::path f = dir.path().toStdString();
    EXPECT_EQ(readSelfMoving(f), SelfMoving{});
    EXPECT_FALSE(readSelfMoving(f).on);
    for (const SelfMoving& s : {SelfMoving{true, 3}, SelfMoving{false, 2}, SelfMoving{true, kMaxNewAWeek}}) {
        ASSERT_EQ(saveSelfMoving(f, s), QString());
        EXPECT_EQ(readSelfMoving(f), s);
    }
    // A limit out of range is not taken: the default stays.
    QFile file(dir.path() + QStringLiteral("/passo.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("da-solo=sì\nnuovi-a-settimana=500\n");
    file.close();
    EXPECT_EQ(readSelfMoving(f), (SelfMoving{true, 2}));
}

// The teacher turns it on for the open child in the window, with her limit.
TEST(SelfMovingWindow, TheTeacherTurnsItOnForTheOpenChild) {
    QTemporaryDir dir;
    const std::filesystem::path child = dir.path().toStdString();
    disk::writeStudent(Drive::at(child), QStringLiteral("Luca"));
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    ASSERT_TRUE(w.openFolder(dir.path()));
    QAction* open = nullptr;
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Il percorso va avanti da s&olo…")) open = a;
    ASSERT_NE(open, nullptr);
    open->trigger();
    auto* dialog = w.findChild<SelfMovingDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->on().isChecked()) << "off by default";
    dialog->on().setChecked(true);
    dialog->newAWeek().setValue(3);
    EXPECT_EQ(dialog->newAWeek().maximum(), kMaxNewAWeek);
    dialog->accept();
    EXPECT_EQ(readSelfMoving(child), (SelfMoving{true, 3}));
    EXPECT_EQ(w.messages().text(), QStringLiteral("Il percorso di Luca: va avanti da solo, al massimo 3 esercizi nuovi a settimana."));
    // Opened again, it shows what was chosen; cancelled, it changes nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w.findChildren<SelfMovingDialog*>().isEmpty()) << "the first one is gone";
    open->trigger();
    ASSERT_EQ(w.findChildren<SelfMovingDialog*>().size(), 1);
    auto* again = w.findChild<SelfMovingDialog*>();
    EXPECT_TRUE(again->on().isChecked());
    again->on().setChecked(false);
    again->reject();
    EXPECT_EQ(readSelfMoving(child), (SelfMoving{true, 3}));
}

}  // namespace
}  // namespace contalino::teacher
