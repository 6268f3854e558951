// A child's aids: the file in the child's folder, read by the program when the child starts the
// path, written by the teacher's window and tool; the names of a class recorded for the children
// who listen.
#include "core/aids.h"
#include "core/homelanguages.h"
#include "core/speech.h"
#include "path/classfolder.h"
#include "path/pathentry.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "teacher/child/aidsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace contalino {
namespace {

namespace fs = std::filesystem;

TEST(Aids, TheFileSaysWhatTheTeacherChoseAndNothingElse) {
    Aids a;
    EXPECT_EQ(parseAids(aidsText(a)), a) << "all off by default";
    a.voice = true;
    a.scan = Aids::Scan::TwoSwitches;
    a.stepSeconds = 2.5;
    a.keys = Aids::Keys::Any;
    a.cue = Aids::StepCue::Voice;
    EXPECT_EQ(parseAids(aidsText(a)), a);
    EXPECT_TRUE(aidsText(a).contains(QStringLiteral("passo=2,5")));
    // Written by hand on a PC: other spellings, and nonsense left at the defaults.
    const Aids hand = parseAids(QStringLiteral("VOCE = si\nscansione=uno\npasso=99\ntasti=boh\nqualcosa=altro\n"));
    EXPECT_TRUE(hand.voice);
    EXPECT_EQ(hand.scan, Aids::Scan::OneSwitch);
    EXPECT_EQ(hand.stepSeconds, Aids::kSlowestStep) << "a pace out of range is held to the range";
    EXPECT_EQ(hand.keys, Aids::Keys::Space);
    EXPECT_EQ(describeAids(Aids{}), QStringLiteral("voce no, scansione no"));
}

// A child's home language: kept with when it is said, dropped when the program has no numbers
// for it; the file of a child without one is as it was before home languages.
TEST(Aids, TheHomeLanguageIsOneTheProgramHasNumbersFor) {
    Aids a;
    a.homeLanguage = QStringLiteral("ro");
    a.homeWhen = Aids::HomeWhen::AfterWrong;
    EXPECT_EQ(parseAids(aidsText(a)), a);
    EXPECT_TRUE(aidsText(a).contains(QStringLiteral("lingua-di-casa=ro\r\nlingua-di-casa-quando=errore")));
    EXPECT_FALSE(aidsText(Aids{}).contains(QStringLiteral("lingua")));
    EXPECT_EQ(describeAids(a), QStringLiteral("voce no, i numeri anche in romeno dopo una risposta sbagliata, scansione no"));
    const struct {
        const char* text;
        const char* language;
    } cases[] = {
        {"lingua-di-casa=RO\n", "ro"}, {"lingua-di-casa= zh \n", "zh"}, {"lingua-di-casa=xx\n", ""},
        {"lingua-di-casa=../../etc\n", ""}, {"lingua-di-casa=\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(parseAids(QString::fromLatin1(c.text)).homeLanguage, QLatin1String(c.language)) << c.text;
    for (const HomeLanguage& l : kHomeLanguages)
        for (int n : {0, 7, kLargestHomeNumber})
            EXPECT_TRUE(QFileInfo::exists(ProgramFolder(test::programFolder()).path(homeNumberAsset(QLatin1String(l.code), n)))) << l.code << " " << n;
}

// Numbers in the file, written by hand or by an older tool: what is no finite number in range
// never reaches the program's timers.
TEST(Aids, TimesThatAreNoNumbersOrOutOfRangeKeepTheDefaults) {
    const struct {
        const char* text;
        double step, accept, ignore;
    } cases[] = {
        {"passo=nan\naccetta=nan\nignora=nan\n", 1.5, 0, 0},
        {"passo=inf\naccetta=-inf\nignora=1e999\n", 1.5, 0, 0},
        {"passo=0,1\naccetta=0,25\nignora=0.6\n", Aids::kFastestStep, 0.25, 0.6},
        {"passo=2\naccetta=5\nignora=-1\n", 2, 0, 0},
        {"passo=\naccetta=mezzo\nignora=\n", 1.5, 0, 0},
    };
    for (const auto& c : cases) {
        const Aids a = parseAids(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(a.stepSeconds, c.step) << c.text;
        EXPECT_DOUBLE_EQ(a.acceptSeconds, c.accept) << c.text;
        EXPECT_DOUBLE_EQ(a.ignoreSeconds, c.ignore) << c.text;
    }
    Aids a;
    a.acceptSeconds = 0.4;
    a.ignoreSeconds = 1.2;
    EXPECT_EQ(parseAids(aidsText(a)), a);
}

// "Chi sei?" is worked by every child of the class who uses switches, whichever they use.
TEST(Aids, AClassScansSoThatEveryChildCanChooseTheirName) {
    auto one = [](double step, Aids::Keys keys) {
        Aids a;
        a.scan = Aids::Scan::OneSwitch;
        a.stepSeconds = step;
        a.keys = keys;
        return a;
    };
    Aids two;
    two.scan = Aids::Scan::TwoSwitches;
    const struct {
        const char* name;
        std::vector<Aids> children;
        bool on, automatic;
        double step;
        bool spaceMoves, spaceChooses, enterChooses, anyKey;
    } cases[] = {
        {"nobody", {Aids{}, Aids{}}, false, false, 1.5, false, false, false, false},
        {"two switches", {Aids{}, two}, true, false, 1.5, true, false, true, false},
        {"one switch", {one(2, Aids::Keys::Enter)}, true, true, 2, false, false, true, false},
        // The one-switch child's Enter chooses, the frame moves by itself at the slower pace, and
        // the two-switch child's Space moves it too.
        {"one on Enter and two", {one(1, Aids::Keys::Enter), two, one(3, Aids::Keys::Enter)}, true, true, 3, true, false, true, false},
        // Space is the one-switch child's choice: it chooses; the two-switch child chooses with
        // Enter when the frame comes by itself.
        {"one on Space and two", {two, one(2, Aids::Keys::Space)}, true, true, 2, false, true, true, false},
        {"one on any key and two", {two, one(2, Aids::Keys::Any)}, true, true, 2, false, false, true, true},
    };
    for (const auto& c : cases) {
        const ScanRules r = classScanRules(c.children);
        EXPECT_EQ(r.on, c.on) << c.name;
        EXPECT_EQ(r.automatic, c.automatic) << c.name;
        if (c.automatic) EXPECT_DOUBLE_EQ(r.stepSeconds, c.step) << c.name;
        EXPECT_EQ(r.spaceMoves, c.spaceMoves) << c.name;
        EXPECT_EQ(r.spaceChooses, c.spaceChooses) << c.name;
        EXPECT_EQ(r.enterChooses, c.enterChooses) << c.name;
        EXPECT_EQ(r.anyKeyChooses, c.anyKey) << c.name;
    }
    // The shortest times of the class: no child's press is lost.
    Aids slow = two, quick = one(1, Aids::Keys::Enter);
    slow.acceptSeconds = 0.5;
    slow.ignoreSeconds = 1;
    quick.ignoreSeconds = 0.3;
    const ScanRules r = classScanRules({slow, quick});
    EXPECT_DOUBLE_EQ(r.acceptSeconds, 0);
    EXPECT_DOUBLE_EQ(r.ignoreSeconds, 0.3);
}

TEST(Aids, AChildWhoListensHearsTheGreetingOnTheirOwnDiskOnly) {
    test::TestApp t;
    ClipSpeech speech(ProgramFolder(test::programFolder()), t.sound);
    t.app->speech = &speech;
    t.makeStudentDisk(QStringLiteral("Anna"));
    ASSERT_TRUE(checkDiskAndGreet(*t.app));
    EXPECT_TRUE(t.sound.played.empty()) << "no aids: nothing said";
    t.writeDiskFile(QString::fromLatin1(kAidsFile), "voce=sì\r\n");
    t.app->aids = {};
    ASSERT_TRUE(checkDiskAndGreet(*t.app));
    EXPECT_TRUE(t.app->aids.voice);
    ASSERT_EQ(t.sound.played.size(), 1u) << "the greeting, said as its box opens";
}

TEST(Aids, TheWindowsDialogWritesTheFileAndTheClassNamesAreRecordedForAListener) {
    QTemporaryDir dir;
    const fs::path cls = dir.path().toStdString();
    classroom::addChildren(cls, {QStringLiteral("Anna"), QStringLiteral("Luca")});
    EXPECT_FALSE(fs::exists(cls / "Anna" / kNameRecording)) << "nobody listens: nothing recorded";
    teacher::AidsDialog dialog(QStringLiteral("Anna"), Aids{});
    EXPECT_FALSE(dialog.step().isEnabled()) << "the pace is for one switch";
    dialog.voice().setChecked(true);
    dialog.scan().setCurrentIndex(int(Aids::Scan::OneSwitch));
    EXPECT_TRUE(dialog.step().isEnabled());
    dialog.step().setValue(0.7);
    EXPECT_FALSE(dialog.homeWhen().isEnabled()) << "only Italian: no question of when";
    dialog.homeLanguage().setCurrentIndex(dialog.homeLanguage().findData(QStringLiteral("uk")));
    EXPECT_TRUE(dialog.homeWhen().isEnabled());
    dialog.homeWhen().setCurrentIndex(int(Aids::HomeWhen::AfterWrong));
    const Aids chosen = dialog.aids();
    EXPECT_EQ(chosen.homeLanguage, QStringLiteral("uk"));
    EXPECT_EQ(chosen.homeWhen, Aids::HomeWhen::AfterWrong);
    EXPECT_EQ(teacher::saveAids(cls / "Anna", chosen), QString());
    EXPECT_EQ(readAids(Drive::at(cls / "Anna")), chosen);
    if (QStandardPaths::findExecutable(QStringLiteral("festival")).isEmpty()) GTEST_SKIP() << "no Festival to record names with";
    for (const char* child : {"Anna", "Luca"}) EXPECT_GT(fs::file_size(cls / child / kNameRecording), 10000u) << child;
    // A child added later is recorded too; a renamed one again.
    classroom::addChildren(cls, {QStringLiteral("Zoe")});
    EXPECT_TRUE(fs::exists(cls / "Zoe" / kNameRecording));
    const auto readers = classroom::readClass(cls);
    ASSERT_EQ(readers.size(), 3u);
    EXPECT_FALSE(readers[0].nameRecording.empty());
    EXPECT_TRUE(readers[0].spokenTexts);
}

}  // namespace
}  // namespace contalino
