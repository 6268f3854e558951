// A class folder that goes away while a child works (its stick pulled out, the school's share
// unmounted, the child's folder moved): the child is told what happened, may try again, and
// nothing is written or made anew where the folder was.
#include "exercises/voice/voicescreen.h"
#include "navigation/startscreens.h"
#include "path/childlock.h"
#include "path/classfolder.h"
#include "path/classscreen.h"
#include "path/progresspage.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace contalino {
namespace {

namespace fs = std::filesystem;
using test::click;

// A class of two on a PC, Anna at work: her folder may then be taken away.
struct Room {
    Room() {
        folder = fs::path(rooms.path().toStdString()) / "classe";
        fs::create_directory(folder);
        EXPECT_EQ(classroom::addChildren(folder, {QStringLiteral("Anna"), QStringLiteral("Marco")}).added.size(), 2);
        disk::writeSettings(Drive::at(anna()), disk::fileKey(0, 0), {.timeLimitActive = false, .requiredCount = 1, .passPercentage = 100});
    }
    fs::path anna() const { return folder / "Anna"; }
    fs::path away() const { return fs::path(rooms.path().toStdString()) / "altrove"; }
    // Anna chosen on "Chi sei?", her progress page open.
    void annaStarts() {
        pc.app->classFolder = folder;
        pc.show(ScreenId::FormMenu);
        click(pc.screen<FormMenu>().Command9());
        test::settle();
        ClassScreen& s = pc.screen<ClassScreen>();
        for (int i = 0; i < s.childCount(); ++i)
            if (s.child(i).caption() == QStringLiteral("Anna")) click(s.child(i));
        test::settle();
        ASSERT_EQ(pc.navigator->currentId(), ScreenId::FormBarre0);
    }
    // Opens the first exercise and answers right: pressing "avanti" then ends it.
    void annaAnswers() {
        pc.random.drawValue(12, 18, 1);
        pc.random.drawValue(4, 9, 1);
        click(pc.screen<ProgressPage>().Command1(0));
        test::settle();
        ASSERT_EQ(pc.navigator->currentId(), ScreenId::Form00);
        click(pc.screen<VoiceScreen>().Bottone(4));
    }
    void ends() {
        click(pc.screen<VoiceScreen>().BottoneAvanti());
        test::settle();
    }
    bool anyBoxSays(const QString& words) const {
        for (const auto& b : pc.dialogs.boxes)
            if (b.text.contains(words)) return true;
        return false;
    }
    QTemporaryDir rooms;
    fs::path folder;
    test::TestApp pc;
};

TEST(UnreachableClass, TheChildIsToldWhatWentAndNothingIsMadeAnew) {
    struct Case {
        const char* what;
        std::function<void(Room&)> goAway;
        const char* told;
        const char* mustStayAbsent;  // in the room: nothing made there
        const char* annaNow;         // in the room: where Anna's folder went
    } cases[] = {
        {"the class's stick pulled out", [](Room& r) { fs::rename(r.folder, r.away()); },
         "non riesco più a raggiungere la cartella della classe", "classe", "altrove/Anna"},
        {"the share unmounted, its mount point left",
         [](Room& r) {
             fs::rename(r.folder, r.away());
             fs::create_directory(r.folder);
         },
         "non riesco più a raggiungere la cartella della classe", "classe/Anna", "altrove/Anna"},
        {"the child's folder moved out of the class", [](Room& r) { fs::rename(r.anna(), r.away()); },
         "non trovo più la tua cartella nella classe", "classe/Anna", "altrove"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Room r;
        r.annaStarts();
        r.annaAnswers();
        c.goAway(r);
        r.ends();
        const auto told = std::find_if(r.pc.dialogs.boxes.begin(), r.pc.dialogs.boxes.end(),
                                       [&](const test::Box& b) { return b.text.contains(QString::fromUtf8(c.told)); });
        ASSERT_NE(told, r.pc.dialogs.boxes.end());
        EXPECT_EQ(told->buttons, BoxButtons::YesNo) << "the child may try again";
        EXPECT_TRUE(told->text.startsWith(QStringLiteral("Anna, "))) << told->text.toStdString();
        EXPECT_FALSE(r.anyBoxSays(QStringLiteral("altro computer")));
        EXPECT_EQ(r.pc.navigator->currentId(), ScreenId::FormChiSei);
        EXPECT_FALSE(r.pc.state().pathMode);
        const fs::path room = r.rooms.path().toStdString();
        EXPECT_FALSE(fs::exists(room / c.mustStayAbsent)) << "nothing made where the folder was";
        // Nor anything written into the folder that went away; its lock is left to go stale.
        EXPECT_FALSE(fs::exists(room / c.annaNow / "eseguito00.kvr"));
        EXPECT_FALSE(fs::exists(room / c.annaNow / disk::kChangeMarker));
        EXPECT_TRUE(fs::exists(room / c.annaNow / ChildLock::kFileName));
    }
}

// The stick put back while the question is open: "Sì" saves the record as if nothing happened.
TEST(UnreachableClass, TheStickPutBackAndYesSavesTheRecord) {
    Room r;
    r.annaStarts();
    r.annaAnswers();
    fs::rename(r.folder, r.away());
    r.pc.dialogs.answers = {BoxAnswer::Yes};
    r.pc.dialogs.onBox = [&](const test::Box& b) {
        if (b.buttons == BoxButtons::YesNo) fs::rename(r.away(), r.folder);
    };
    r.ends();
    EXPECT_TRUE(r.anyBoxSays(QStringLiteral("non riesco più a raggiungere la cartella della classe")));
    ASSERT_TRUE(fs::exists(r.anna() / "eseguito00.kvr"));
    EXPECT_EQ(disk::readLastResult(Drive::at(r.anna()), disk::fileKey(0, 0))->correct, 1);
    EXPECT_EQ(r.pc.navigator->currentId(), ScreenId::FormBarre0);
}

// Pulled out on the progress page: the exercise is not opened.
TEST(UnreachableClass, NoExerciseOpensForAFolderThatIsGone) {
    Room r;
    r.annaStarts();
    fs::rename(r.folder, r.away());
    click(r.pc.screen<ProgressPage>().Command1(0));
    test::settle();
    EXPECT_TRUE(r.anyBoxSays(QStringLiteral("non riesco più a raggiungere la cartella della classe")));
    EXPECT_EQ(r.pc.navigator->currentId(), ScreenId::FormChiSei);
    EXPECT_FALSE(fs::exists(r.folder));
}

}  // namespace
}  // namespace contalino
