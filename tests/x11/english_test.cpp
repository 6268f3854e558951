// A child whose program speaks English, through a whole path exercise with the keys the X server
// sends: the start screen, the menu, the path's pages, "write the number in words" answered
// with the English word, and the completion report, all in English; the record is written as
// for any child.
#include "core/language.h"
#include "core/spelledout.h"
#include "exercises/words/wordsscreen.h"
#include "navigation/startscreens.h"
#include "path/progresspage.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "x11/realinput.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

using test::RealInput;

TEST(InEnglish, AChildGoesThroughAPathExerciseWithEnglishWordsAndReadsTheReportInEnglish) {
    test::TestApp t;
    t.app->pcLanguage = QStringLiteral("en");  // a PC whose desktop is in English
    t.app->applyLanguage();
    t.makeStudentDisk(QStringLiteral("Anna"));
    t.writeDiskFile(QStringLiteral("aiuti.txt"), "lingua=en\r\n");
    disk::writeSettings(*t.drive, disk::fileKey(2, 5), {.requiredCount = 1, .passPercentage = 100});  // "Write the number in words"
    t.show(ScreenId::FormAvvio);
    test::presentToChild(*t.current());
    EXPECT_EQ(t.screen<FormAvvio>().Command1().caption(), QStringLiteral("&Start"));

    // Start, My path, two pages on, the exercise's access key.
    RealInput::play([](RealInput& in) {
        for (const char* key : {"s", "m", "n", "n", "5"}) {
            in.tap(key, {"Alt_L"});
            in.pause(700);
        }
    });
    auto* words = dynamic_cast<WordsScreen*>(t.current());
    ASSERT_NE(words, nullptr) << "the exercise is open";
    EXPECT_EQ(words->Label3().caption(), QStringLiteral("Write the number in words"));
    test::presentToChild(*words);
    const QString word = spelledOut(QStringLiteral("en"))->cardinals[t.state().currentAnswer].toLower();
    RealInput::play([&](RealInput& in) {
        in.type(word.toLatin1().constData());  // small letters: the box shows capitals
        in.tap("Return");
        in.pause(500);
        in.tap("Return");  // "next", which has the focus once the answer is right
        in.pause(700);
    });
    QStringList boxes;
    for (const auto& b : t.dialogs.boxes) boxes << b.text;
    EXPECT_EQ(boxes.value(0), QStringLiteral("Put in your disk."));
    EXPECT_EQ(boxes.value(1), QStringLiteral("Hello Anna. Here is the list of your exercises."));
    EXPECT_EQ(boxes.value(2), QStringLiteral("You have to do 1 exercises."));
    EXPECT_TRUE(boxes.value(3).startsWith(QStringLiteral("You have finished this exercise, Anna.\r\n\r\nYou made no mistakes.")))
        << boxes.join(QStringLiteral(" | ")).toStdString();
    const auto record = disk::readLastResult(*t.drive, disk::fileKey(2, 5));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->correct, 1);
    EXPECT_EQ(record->errors, 0);
    EXPECT_NE(dynamic_cast<ProgressPage*>(t.current()), nullptr) << "back on the path's page";
    language::use(QStringLiteral("it"), test::programFolder());
}

}  // namespace
}  // namespace contalino
