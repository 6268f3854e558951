// A child's aids: the file in the child's folder, read by the program when the child starts the
// path, written by the teacher's window and tool; the names of a class recorded for the children
// who listen.
#include "core/aids.h"
#include "core/speech.h"
#include "path/classfolder.h"
#include "path/pathentry.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "teacher/aidsdialog.h"

#include <QCheckBox>
#include <QComboBox>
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
    const Aids chosen = dialog.aids();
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
