// A child whose program speaks English, through a whole path exercise with the keys the X server
// sends: the start screen, the menu, the path's pages, "write the number in words" answered
// with the English word, and the completion report, all in English; the record is written as
// for any child.
#include "core/language.h"
#include "core/spelledout.h"
#include "exercises/frame/exercisescreen.h"
#include "exercises/words/wordsscreen.h"
#include "navigation/cataloguepage.h"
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
    EXPECT_EQ(boxes.value(2), QStringLiteral("You have to do 1 exercise."));
    EXPECT_TRUE(boxes.value(3).startsWith(QStringLiteral("You have finished this exercise, Anna.\r\n\r\nYou made no mistakes.")))
        << boxes.join(QStringLiteral(" | ")).toStdString();
    const auto record = disk::readLastResult(*t.drive, disk::fileKey(2, 5));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->correct, 1);
    EXPECT_EQ(record->errors, 0);
    EXPECT_NE(dynamic_cast<ProgressPage*>(t.current()), nullptr) << "back on the path's page";
    language::use(QStringLiteral("it"), test::programFolder());
}

// A child whose own language is not the PC's leaves the path, by the progress page's "Esci" and
// by leaving a path exercise half done: the screens after are in the PC's language, for whoever
// comes next on that PC. Both ways round, with the keys of each language.
TEST(InEnglish, AChildsOwnLanguageEndsAsTheChildLeavesThePath) {
    struct Way {
        const char* pc;
        const char* child;
        const char* start;     // the start screen's access key in the PC's language
        const char* path;      // "Percorso" in the PC's language
        QString pcPath;        // its caption there
        QString pcBack;        // a catalogue page's "indietro" there
        QString childBack;     // a progress page's "indietro" in the child's language
    };
    const Way ways[] = {
        {"it", "en", "a", "p", QStringLiteral("&Percorso"), QStringLiteral("&indietro"), QStringLiteral("&back")},
        {"en", "it", "s", "m", QStringLiteral("&My path"), QStringLiteral("&back"), QStringLiteral("&indietro")},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(std::string("a PC in ") + w.pc + ", a child in " + w.child);
        test::TestApp t;
        t.app->pcLanguage = QString::fromLatin1(w.pc);
        t.app->applyLanguage();
        t.makeStudentDisk(QStringLiteral("Anna"));
        t.writeDiskFile(QStringLiteral("aiuti.txt"), QByteArray("lingua=") + w.child + "\r\n");
        disk::writeSettings(*t.drive, disk::fileKey(0, 6), {.requiredCount = 5, .passPercentage = 100});  // "Numero in mezzo"
        t.show(ScreenId::FormAvvio);
        test::presentToChild(*t.current());

        // Start, the path: its first page is in the child's language. "Esci" on its menu, Yes.
        RealInput::play([&](RealInput& in) {
            for (const char* key : {w.start, w.path}) {
                in.tap(key, {"Alt_L"});
                in.pause(700);
            }
        });
        ASSERT_EQ(t.navigator->currentId(), ScreenId::FormBarre0);
        EXPECT_EQ(t.screen<ProgressPage>().Command3().caption(), w.childBack);
        test::presentToChild(*t.current());
        t.dialogs.answers = {BoxAnswer::Yes};
        RealInput::play([](RealInput& in) {
            in.tap("e", {"Alt_L"});
            in.pause(700);
        });
        ASSERT_EQ(t.navigator->currentId(), ScreenId::FormMenu) << "back on the menu";
        EXPECT_EQ(t.screen<FormMenu>().Command9().caption(), w.pcPath) << "the menu in the PC's language";

        // The path again, an exercise, left half done by its menu's "Esci" and Yes.
        test::presentToChild(*t.current());
        RealInput::play([&](RealInput& in) {
            in.tap(w.path, {"Alt_L"});
            in.pause(700);
            in.tap("6", {"Alt_L"});
            in.pause(700);
        });
        auto* exercise = dynamic_cast<ExerciseScreen*>(t.current());
        ASSERT_NE(exercise, nullptr) << "the exercise is open";
        EXPECT_EQ(exercise->Label1().caption(), w.child == std::string("en") ? QStringLiteral("Right") : QStringLiteral("Esatti"));
        test::presentToChild(*exercise);
        t.dialogs.answers = {BoxAnswer::Yes};
        RealInput::play([](RealInput& in) {
            in.tap("e", {"Alt_L"});
            in.pause(700);
        });
        ASSERT_EQ(t.navigator->currentId(), ScreenId::FormMenuEsercizi0) << "on the catalogue, in free practice";
        EXPECT_EQ(t.screen<CataloguePage>().Command1().caption(), w.pcBack) << "the catalogue in the PC's language";
        EXPECT_EQ(language::current(), QString::fromLatin1(w.pc));
    }
    language::use(QStringLiteral("it"), test::programFolder());
}

}  // namespace
}  // namespace contalino
