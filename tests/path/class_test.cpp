// A class on a shared folder: the children's folders, "Chi sei?", and the lock that keeps one
// child on one PC. Two TestApps on one class folder stand for two PCs of the computer room.
#include "exercises/voice/voicescreen.h"
#include "navigation/scanning.h"
#include "navigation/startscreens.h"
#include "path/childlock.h"
#include "path/classfolder.h"
#include "path/classscreen.h"
#include "path/progresspage.h"
#include "path/studentdisk.h"
#include "platform/pictures.h"
#include "platform/textfile.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <QAccessible>
#include <QDirIterator>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>

namespace contalino {
namespace {

struct ScreenSize {
    int width, height;
};

namespace fs = std::filesystem;
using test::click;

// Every file of a folder with its bytes: what a refused PC must leave as it was.

// Makes a lock look as a PC left it that long ago. Both times are given: a share mounted with
// smbnetfs takes a change of the modification time alone (the access time left as it is) for
// done and changes nothing.
void age(const fs::path& file, int seconds) {
#ifdef _WIN32
    std::error_code ec;
    const auto when = fs::last_write_time(file, ec);
    ASSERT_FALSE(ec);
    fs::last_write_time(file, when - std::chrono::seconds(seconds), ec);
    ASSERT_FALSE(ec);
#else
    struct stat now {};
    ASSERT_EQ(::stat(file.c_str(), &now), 0);
    const timespec then{.tv_sec = now.st_mtim.tv_sec - seconds, .tv_nsec = now.st_mtim.tv_nsec};
    const timespec times[2] = {then, then};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    ASSERT_EQ(::stat(file.c_str(), &now), 0);
    ASSERT_EQ(now.st_mtim.tv_sec, then.tv_sec) << "the file's time did not change";
#endif
}

class ClassTest : public ::testing::Test {
protected:
    ClassTest() {
        folder = classDir.path().toStdString();
        const auto added = classroom::addChildren(folder, {QStringLiteral("Marco"), QStringLiteral("Anna"), QStringLiteral("Zoe"),
                                                           QStringLiteral("Nicolò")});
        EXPECT_EQ(added.added.size(), 4);
        for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Marco")})
            disk::writeSettings(Drive::at(folder / classroom::folderNameFor(name).toStdString()), disk::fileKey(0, 0),
                                {.timeLimitActive = false, .requiredCount = 1, .passPercentage = 100});
    }
    // A PC of the room: the program with this class configured, on "Chi sei?".
    ClassScreen& chiSei(test::TestApp& pc) {
        pc.app->classFolder = folder;
        pc.show(ScreenId::FormMenu);
        click(pc.screen<FormMenu>().Command9());
        test::settle();
        return pc.screen<ClassScreen>();
    }
    int indexOf(ClassScreen& s, const QString& name) {
        for (int i = 0; i < s.childCount(); ++i)
            if (s.child(i).caption() == name) return i;
        return -1;
    }
    fs::path childFolder(const QString& name) const { return folder / classroom::folderNameFor(name).toStdString(); }
    QTemporaryDir classDir;
    fs::path folder;
};

TEST_F(ClassTest, AClassIsAFolderOfChildrensDisks) {
    EXPECT_TRUE(classroom::isClassFolder(folder));
    EXPECT_FALSE(classroom::isClassFolder(childFolder(QStringLiteral("Anna")))) << "a child's folder is a disk";
    // A child's folder copied to a stick still opens as a disk.
    QTemporaryDir sticks;
    const fs::path stick = fs::path(sticks.path().toStdString()) / "chiavetta";
    fs::copy(childFolder(QStringLiteral("Anna")), stick, fs::copy_options::recursive);
    EXPECT_EQ(disk::readStudent(Drive::at(stick)).name, QStringLiteral("Anna"));
    EXPECT_TRUE(Drive::at(stick).fileExists(disk::settingsPath(disk::fileKey(0, 0))));

    // A broken child is named after the others, which still open.
    fs::create_directories(folder / "Rotto" / "Impostazionikvr");
    std::ofstream(folder / "Rotto" / "Impostazionikvr" / "alunno.kvr") << "\"Altro\",\"Rotto\"\r\n";
    fs::create_directories(folder / "Vuoto" / "Impostazionikvr");
    std::ofstream(folder / "Vuoto" / "Impostazionikvr" / "alunno.kvr") << "\"Contalinokvr";
    const auto children = classroom::readClass(folder);
    QStringList names;
    for (const auto& c : children) names << c.name + (c.problem.isEmpty() ? QString() : QStringLiteral(" (!)"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("Anna"), QStringLiteral("Marco"), QStringLiteral("Nicolò"), QStringLiteral("Zoe"),
                                  QStringLiteral("Rotto (!)"), QStringLiteral("Vuoto (!)")}));
    std::set<int> pictures;
    for (const auto& c : children)
        if (c.problem.isEmpty()) pictures.insert(c.picture);
    EXPECT_EQ(pictures.size(), 4u) << "each child a picture of their own";
    EXPECT_FALSE(pictures.count(0));
}

TEST_F(ClassTest, AddingChildrenMakesSafeFoldersAndLeavesExistingOnesAlone) {
    const auto before = test::filesIn(QString::fromStdString(childFolder(QStringLiteral("Anna")).string()));
    const auto r = classroom::addChildren(folder, {QStringLiteral("  Luca Bianchi  "), QString(), QStringLiteral("anna"), QStringLiteral("../../etc"),
                                                   QStringLiteral("Con"), QStringLiteral("Anna \"la rossa\""), QStringLiteral("Luca Bianchi")});
    EXPECT_EQ(r.added, (QStringList{QStringLiteral("Luca Bianchi"), QStringLiteral("../../etc"), QStringLiteral("Con")}));
    ASSERT_EQ(r.skipped.size(), 3) << r.skipped.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(r.skipped[0].startsWith(QStringLiteral("anna: è già nella classe")));
    EXPECT_EQ(test::filesIn(QString::fromStdString(childFolder(QStringLiteral("Anna")).string())), before);
    EXPECT_TRUE(fs::is_directory(folder / "Luca Bianchi"));
    EXPECT_TRUE(fs::is_directory(folder / "etc")) << "no way out of the class folder";
    EXPECT_TRUE(fs::is_directory(folder / "alunno Con")) << "a name Windows keeps for a device";
    EXPECT_EQ(classroom::folderNameFor(QStringLiteral("Nicolò D'Amico")), QStringLiteral("Nicolo D Amico"));
    EXPECT_EQ(classroom::folderNameFor(QStringLiteral("..")), QStringLiteral("alunno"));
}

// A page of text pasted as a name is refused without being said back whole: the message gives
// its start on one line and why.
TEST_F(ClassTest, ARefusedLongNameIsRepeatedCutShort) {
    const QString pasted = QStringLiteral("Giulia\tRossi ") + QString(10000, QLatin1Char('a'));
    const auto r = classroom::addChildren(folder, {pasted});
    EXPECT_TRUE(r.added.isEmpty());
    ASSERT_EQ(r.skipped.size(), 1);
    const QString said = r.skipped[0];
    EXPECT_LT(said.size(), 200) << said.size();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Giulia Rossi aaaa"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QChar(0x2026))) << "shown as cut: " << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("al massimo %1 caratteri").arg(disk::kMaxNameLength))) << said.toStdString();
}

TEST_F(ClassTest, ChiSeiListsTheChildrenByNameWithTheirPictures) {
    test::TestApp pc;
    ClassScreen& s = chiSei(pc);
    ASSERT_EQ(s.childCount(), 4);
    const QStringList expected = {QStringLiteral("Anna"), QStringLiteral("Marco"), QStringLiteral("Nicolò"), QStringLiteral("Zoe")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.child(i).caption(), expected[i]);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&s.child(i).widget());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), expected[i]);
        EXPECT_FALSE(s.child(i).picture().isNull());
    }
    EXPECT_TRUE(pc.dialogs.boxes.empty()) << "no floppy to insert";
    // Arrows and Enter.
    EXPECT_TRUE(s.child(0).hasFocus());
    test::typeOnScreen(s, Qt::Key_Right, QString());
    EXPECT_TRUE(s.child(1).hasFocus());
    test::pressEnter(s.child(1));
    test::settle();
    EXPECT_EQ(pc.dialogs.boxes.back().text, QStringLiteral("Ciao Marco. Ti mostro l'elenco dei tuoi esercizi."));
    EXPECT_EQ(pc.navigator->currentId(), ScreenId::FormBarre0);
    EXPECT_TRUE(pc.state().pathMode);
}

// A class of 30 on the smallest screen: every child's button on the screen, apart from the others
// and from "indietro", with the whole name readable.
TEST_F(ClassTest, ThirtyChildrenFitAt800x600) {
    QStringList names;
    for (int i = 0; i < 26; ++i) names << QStringLiteral("Bambino %1 Mariagrazia").arg(i + 1);
    classroom::addChildren(folder, names);
    test::TestApp pc;
    ClassScreen& s = chiSei(pc);
    ASSERT_EQ(s.childCount(), 30);
    const QRect screen(0, 0, 800, 600);
    std::vector<QRect> rects;
    for (int i = 0; i <= s.childCount(); ++i) {
        Button& b = i < s.childCount() ? s.child(i) : s.Command3();
        const QRect r(b.widget().mapTo(&s, QPoint(0, 0)), b.widget().size());
        EXPECT_TRUE(screen.contains(r)) << b.caption().toStdString();
        for (const QRect& other : rects) EXPECT_FALSE(other.intersects(r)) << b.caption().toStdString();
        rects.push_back(r);
        const CaptionLayout l = b.captionLayout();
        EXPECT_TRUE(l.area.contains(l.needed)) << b.caption().toStdString() << " needs " << l.needed.width() << "x" << l.needed.height();
    }
}

TEST_F(ClassTest, ANameWithAnAmpersandIsShownAsItIs) {
    classroom::addChildren(folder, {QStringLiteral("Anna & Luca")});
    test::TestApp pc;
    ClassScreen& s = chiSei(pc);
    const int i = indexOf(s, QStringLiteral("Anna && Luca"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(s.child(i).widget().accessibleName(), QStringLiteral("Anna & Luca"));
}

// The progress page shows the child's own picture, the one beside the name on "Chi sei?"; a
// child's own disk, which has none, keeps the creature.
TEST_F(ClassTest, TheProgressPageShowsTheChildsOwnPicture) {
    classroom::writePicture(childFolder(QStringLiteral("Zoe")), 7);
    test::TestApp pc;
    ClassScreen& s = chiSei(pc);
    click(s.child(indexOf(s, QStringLiteral("Zoe"))));
    test::settle();
    ASSERT_EQ(pc.navigator->currentId(), ScreenId::FormBarre0);
    const PictureBox& shown = pc.screen<ProgressPage>().Picture1();
    EXPECT_EQ(shown.picture().toImage(), loadPicture(pc.app->asset(classroom::pictureAsset(7))).toImage());
    EXPECT_EQ(shown.widget().accessibleName(), classroom::pictureName(7));

    test::TestApp alone;
    alone.makeStudentDisk(QStringLiteral("Marta"));
    alone.show(ScreenId::FormBarre0);
    test::settle();
    EXPECT_EQ(alone.screen<ProgressPage>().Picture1().widget().accessibleName(), QStringLiteral("creatura"));
}

// Two PCs, one child: the second is refused and writes nothing; the first's records are whole.
TEST_F(ClassTest, OneChildWorksOnOnePcAtATime) {
    test::TestApp first, second;
    ClassScreen& s1 = chiSei(first);
    click(s1.child(indexOf(s1, QStringLiteral("Anna"))));
    test::settle();
    ASSERT_EQ(first.navigator->currentId(), ScreenId::FormBarre0);
    EXPECT_TRUE(fs::exists(childFolder(QStringLiteral("Anna")) / ChildLock::kFileName));

    const auto before = test::filesIn(classDir.path());
    ClassScreen& s2 = chiSei(second);
    click(s2.child(indexOf(s2, QStringLiteral("Anna"))));
    test::settle();
    ASSERT_FALSE(second.dialogs.boxes.empty());
    EXPECT_EQ(second.dialogs.boxes.back().text, QStringLiteral("Anna sta già lavorando su un altro computer."));
    EXPECT_EQ(second.navigator->currentId(), ScreenId::FormChiSei);
    EXPECT_EQ(test::filesIn(classDir.path()), before) << "the refused PC wrote nothing";

    // Another child on the second PC; both finish Form00 with one right answer.
    click(s2.child(indexOf(s2, QStringLiteral("Marco"))));
    test::settle();
    ASSERT_EQ(second.navigator->currentId(), ScreenId::FormBarre0);
    for (test::TestApp* pc : {&first, &second}) {
        pc->random.drawValue(12, 18, 1);
        pc->random.drawValue(4, 9, 1);
        click(pc->screen<ProgressPage>().Command1(0));
        test::settle();
        click(pc->screen<VoiceScreen>().Bottone(4));
        click(pc->screen<VoiceScreen>().BottoneAvanti());
        test::settle();
        EXPECT_EQ(pc->navigator->currentId(), ScreenId::FormBarre0);
    }
    for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Marco")}) {
        const auto last = disk::readLastResult(Drive::at(childFolder(name)), disk::fileKey(0, 0));
        ASSERT_TRUE(last.has_value()) << name.toStdString();
        EXPECT_EQ(last->correct, 1);
    }

    // Anna leaves the path: the lock goes, and the second PC may take her name.
    first.dialogs.answers = {BoxAnswer::Yes};
    first.screen<ProgressPage>().mnuEsci().trigger();
    test::settle();
    EXPECT_FALSE(fs::exists(childFolder(QStringLiteral("Anna")) / ChildLock::kFileName));
}

// A child whose folder a teacher's tool holds for a moment (a move in progress) is told to wait,
// not that she works on another PC.
TEST_F(ClassTest, AChildHeldByATeachersChangeIsToldToWait) {
    ChildLock::Outcome outcome;
    auto change = ChildLock::take(childFolder(QStringLiteral("Anna")), outcome, ChildLock::kStaleAfter, ChildLock::kTakeOverWait,
                                  ChildLock::Holder::Teacher);
    ASSERT_EQ(outcome, ChildLock::Outcome::Taken);
    test::TestApp pc;
    ClassScreen& s = chiSei(pc);
    click(s.child(indexOf(s, QStringLiteral("Anna"))));
    test::settle();
    ASSERT_FALSE(pc.dialogs.boxes.empty());
    EXPECT_EQ(pc.dialogs.boxes.back().text,
              QStringLiteral("Anna, aspetta un momento: la maestra o il maestro sta cambiando qualcosa nel tuo lavoro. Riprova tra poco."));
    EXPECT_EQ(pc.navigator->currentId(), ScreenId::FormChiSei);
}

// A key as a switch sends it, to whatever has the keyboard.
void switchPress(test::TestApp& pc, int key) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : pc.current();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(target, &down);
    QCoreApplication::sendEvent(target, &up);
    test::settle();
}

// One PC, children of different aids one after the other: once a child is chosen, that child's
// aids alone apply, until the child has gone; leaving the path gives the child's name back at once.
TEST_F(ClassTest, EachChildHasTheirOwnAidsAndNoOneElses) {
    writeWholeBytes(childFolder(QStringLiteral("Marco")) / kAidsFile, "scansione=due\r\n");
    test::TestApp pc;
    ClassScreen& s = chiSei(pc);
    EXPECT_TRUE(pc.navigator->scanner().active()) << "\"Chi sei?\" is scanned for Marco";
    // Anna, who uses no switches: no frame anywhere, and Space presses what has the focus.
    click(s.child(indexOf(s, QStringLiteral("Anna"))));
    test::settle();
    ASSERT_EQ(pc.navigator->currentId(), ScreenId::FormBarre0);
    EXPECT_FALSE(pc.navigator->scanner().active()) << "Anna's progress page";
    pc.random.drawValue(12, 18, 1);
    pc.random.drawValue(4, 9, 1);
    click(pc.screen<ProgressPage>().Command1(0));
    test::settle();
    ASSERT_EQ(pc.navigator->currentId(), ScreenId::Form00);
    EXPECT_FALSE(pc.navigator->scanner().active()) << "Anna's exercise";
    auto& exercise = pc.screen<VoiceScreen>();
    exercise.Bottone(2).setFocus();
    switchPress(pc, Qt::Key_Space);
    EXPECT_EQ(pc.state().errorCount, 1) << "Space pressed the 2, as a keyboard does";
    // She leaves the exercise for free practice: her name is free for another PC at once.
    ASSERT_TRUE(fs::exists(childFolder(QStringLiteral("Anna")) / ChildLock::kFileName));
    pc.dialogs.answers = {BoxAnswer::Yes};
    exercise.mnuEsci().trigger();
    test::settle();
    EXPECT_EQ(pc.navigator->currentId(), ScreenId::FormMenuEsercizi0) << "the screen the exercise leads to";
    EXPECT_FALSE(fs::exists(childFolder(QStringLiteral("Anna")) / ChildLock::kFileName));
    // Marco next, on the same PC: his two switches from his name on.
    ClassScreen& again = chiSei(pc);
    EXPECT_TRUE(pc.navigator->scanner().active());
    click(again.child(indexOf(again, QStringLiteral("Marco"))));
    test::settle();
    ASSERT_EQ(pc.navigator->currentId(), ScreenId::FormBarre0);
    EXPECT_TRUE(pc.navigator->scanner().active()) << "Marco's progress page";
    // Back on the menu he has gone: the next child starts on the class's screens.
    pc.dialogs.answers = {BoxAnswer::Yes};
    pc.screen<ProgressPage>().mnuEsci().trigger();
    test::settle();
    EXPECT_FALSE(pc.app->childChosen);
    EXPECT_FALSE(fs::exists(childFolder(QStringLiteral("Marco")) / ChildLock::kFileName));
}

// Thirty names scanned by rows with two switches: the presses (moves and choices) that bring the
// frame onto each name and choose it.
TEST_F(ClassTest, AnyOfThirtyNamesIsAFewPressesAway) {
    QStringList names;
    for (int i = 0; i < 26; ++i) names << QStringLiteral("Bambino %1").arg(i + 1, 2, 10, QLatin1Char('0'));
    classroom::addChildren(folder, names);
    writeWholeBytes(childFolder(QStringLiteral("Anna")) / kAidsFile, "scansione=due\r\n");
    test::TestApp pc;
    ClassScreen& first = chiSei(pc);
    ASSERT_EQ(first.childCount(), 30);
    int most = 0, all = 0;
    for (int target = 0; target < 30; ++target) {
        pc.show(ScreenId::FormChiSei);
        test::settle();
        ClassScreen& s = pc.screen<ClassScreen>();
        QWidget* wanted = &s.child(target).widget();
        const Scanner& scanner = pc.navigator->scanner();
        int presses = 0;
        for (; presses < 60; ++presses) {
            QWidget* frame = scanner.frame();
            ASSERT_NE(frame, nullptr);
            const QRect at(wanted->mapTo(frame->parentWidget(), QPoint(0, 0)), wanted->size());
            const bool exactly = scanner.highlightedWidget() == wanted && scanner.highlighted() == s.child(target).caption().remove(QLatin1Char('&'));
            if (exactly) break;
            // On the row that holds the name: into it; else on.
            switchPress(pc, frame->geometry().contains(at) ? Qt::Key_Return : Qt::Key_Space);
        }
        ++presses;  // the choice of the name itself
        EXPECT_LE(presses, 12) << s.child(target).caption().toStdString();
        most = std::max(most, presses);
        all += presses;
    }
    // One by one in reading order the names took 1 to 30 presses, 15.5 on average.
    std::printf("Presses to reach and choose a name of 30: at most %d, %.1f on average\n", most, all / 30.0);
}

// A PC asleep past three minutes (a laptop lid, a frozen program) while another PC took the child
// over: when it wakes it writes nothing for that child, neither the record of the exercise it was
// in nor anything after, and says so.
TEST_F(ClassTest, AWokenPcWritesNothingForAChildTakenOverMeanwhile) {
    test::TestApp asleep;
    ClassScreen& s = chiSei(asleep);
    click(s.child(indexOf(s, QStringLiteral("Anna"))));
    test::settle();
    asleep.random.drawValue(12, 18, 1);
    asleep.random.drawValue(4, 9, 1);
    click(asleep.screen<ProgressPage>().Command1(0));
    test::settle();
    click(asleep.screen<VoiceScreen>().Bottone(4));

    const fs::path anna = childFolder(QStringLiteral("Anna"));
    age(anna / ChildLock::kFileName, 200);
    ChildLock::Outcome outcome;
    auto awake = ChildLock::take(anna, outcome);  // the other PC, with its own wait (a share keeps what it read)
    ASSERT_NE(awake, nullptr) << int(outcome) << " " << ChildLock::lastProblem().toStdString();
    const auto before = test::filesIn(classDir.path());

    click(asleep.screen<VoiceScreen>().BottoneAvanti());  // the exercise ends on the woken PC
    test::settle();
    EXPECT_EQ(test::filesIn(classDir.path()), before) << "no record from the PC that lost Anna";
    ASSERT_FALSE(asleep.dialogs.boxes.empty());
    EXPECT_TRUE(asleep.dialogs.boxes.back().text.contains(QStringLiteral("aperto su un altro computer"))) << asleep.dialogs.boxes.back().text.toStdString();
    EXPECT_EQ(asleep.navigator->currentId(), ScreenId::FormChiSei);
    EXPECT_TRUE(awake->isOurs()) << "the other PC's lock is left alone";
}

TEST_F(ClassTest, APcThatLostTheChildOpensNoExercise) {
    test::TestApp pc;
    ClassScreen& s = chiSei(pc);
    click(s.child(indexOf(s, QStringLiteral("Marco"))));
    test::settle();
    ASSERT_EQ(pc.navigator->currentId(), ScreenId::FormBarre0);
    const fs::path marco = childFolder(QStringLiteral("Marco"));
    age(marco / ChildLock::kFileName, 200);
    ChildLock::Outcome outcome;
    auto other = ChildLock::take(marco, outcome);
    ASSERT_NE(other, nullptr) << int(outcome) << " " << ChildLock::lastProblem().toStdString();
    click(pc.screen<ProgressPage>().Command1(0));
    test::settle();
    EXPECT_EQ(pc.navigator->currentId(), ScreenId::FormChiSei);
    EXPECT_TRUE(other->isOurs());
}

// On a projector's 1024 x 768 a class of 30 reads as one: every name of the page at one size,
// none under the least size a child reads, every picture of the page at one size (a child who
// cannot read finds their button by it), a very long name on more lines rather than in smaller
// letters or beside a smaller picture, and no name crossed by the focus mark at its sides.
TEST_F(ClassTest, TheNamesOfAPageShareOneSizeThatEveryNameFits) {
    QStringList names;
    for (int i = 1; i <= 23; ++i) names << QStringLiteral("Bimbo %1").arg(i);
    names << QStringLiteral("Giulia R.") << QStringLiteral("Alessandro Ricci") << QStringLiteral("Maria Vittoria Dell'Acqua Santangelo")
          << QStringLiteral("Mohamed Abdelrahman El-Sayed");
    ASSERT_EQ(classroom::addChildren(folder, names).added.size(), std::size_t(names.size()));
    for (const ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{1920, 1080}}) {
        zoom::set(zoom::fitting(size.width, size.height));
        Screen::setFitsContent(true);
        test::TestApp pc;
        ClassScreen& s = chiSei(pc);
        s.resize(size.width, size.height);
        QCoreApplication::processEvents();
        ASSERT_EQ(s.childCount(), 30);
        std::set<int> sizes;
        std::set<std::pair<int, int>> pictureRooms;  // where each caption's room begins under its picture, and its height
        for (int i = 0; i < s.childCount(); ++i) {
            const CaptionLayout l = s.child(i).captionLayout();
            sizes.insert(l.font.pixelSize());
            pictureRooms.insert({l.area.top(), l.area.height()});
            if (s.child(i).caption().startsWith(QLatin1String("Mohamed")))
                EXPECT_GE(l.needed.height(), 2 * QFontMetrics(l.font).height()) << "the long name on more lines";
            EXPECT_TRUE(l.area.contains(l.needed)) << s.child(i).caption().toStdString();
            // The focus mark runs just inside the bevel: the caption's room keeps clear of it.
            const int bevel = std::max(2, zoom::px(30, s.zoom()));
            const QRect focusMark = s.child(i).widget().rect().adjusted(bevel + 1, bevel + 1, -bevel - 2, -bevel - 2);
            EXPECT_GT(l.area.left(), focusMark.left()) << s.child(i).caption().toStdString();
            EXPECT_LT(l.area.right(), focusMark.right()) << s.child(i).caption().toStdString();
        }
        EXPECT_EQ(sizes.size(), 1u) << size.width << ": " << *sizes.begin() << ".." << *sizes.rbegin() << " px";
        EXPECT_EQ(pictureRooms.size(), 1u) << size.width << ": every picture of the page at one size";
        EXPECT_GE(*sizes.begin(), int(ClassScreen::kLeastNamePoints * 4.0 / 3.0 * s.zoom())) << size.width;
        Screen::setFitsContent(false);
        zoom::set(1.0);
    }
}

// A folder where a child cannot start keeps the child's button; pressing it tells the child
// gently and the teacher why, and writes nothing.
TEST_F(ClassTest, AChildWhoseFolderCannotBeUsedKeepsTheirButton) {
    fs::create_directories(folder / "Giada" / "Impostazionikvr");  // a child whose student file is lost
    classroom::writePicture(folder / "Giada", 9);
    fs::create_directories(folder / "Nuova cartella");  // made by hand: no child's
    fs::create_directories(childFolder(QStringLiteral("Zoe")) / ChildLock::kFileName);  // a folder where the lock goes
    test::TestApp pc;
    ClassScreen& s = chiSei(pc);
    ASSERT_EQ(s.childCount(), 5);
    EXPECT_EQ(s.child(3).caption(), QStringLiteral("Giada"));
    EXPECT_EQ(s.child(4).caption(), QStringLiteral("Zoe"));
    const auto before = test::filesIn(classDir.path());
    for (int i : {3, 4}) {
        click(s.child(i));
        test::settle();
        ASSERT_FALSE(pc.dialogs.boxes.empty());
        const QString said = pc.dialogs.boxes.back().text;
        EXPECT_TRUE(said.contains(QStringLiteral("chiedi aiuto"))) << said.toStdString();
        EXPECT_TRUE(said.contains(i == 3 ? QStringLiteral("manca il file dell'alunno") : QStringLiteral(".contalino-lock"))) << said.toStdString();
        EXPECT_EQ(pc.navigator->currentId(), ScreenId::FormChiSei);
    }
    EXPECT_EQ(test::filesIn(classDir.path()), before);
}

// A folder of a whole school by mistake: pages of buttons a child can still press, in the same
// order, turned with arrows.
TEST_F(ClassTest, ASchoolFolderTurnsIntoPages) {
    QStringList names;
    for (int i = 0; i < 61; ++i) names << QStringLiteral("Alunno %1").arg(i + 1, 3, 10, QLatin1Char('0'));
    classroom::addChildren(folder, names);
    test::TestApp pc;
    ClassScreen& s = chiSei(pc);
    ASSERT_EQ(s.classSize(), 65);
    ASSERT_EQ(s.pageCount(), 3);
    QStringList seen;
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(s.page(), page);
        EXPECT_EQ(s.childCount(), page < 2 ? ClassScreen::kPerPage : 5);
        EXPECT_TRUE(s.nextPage().isVisible());
        EXPECT_EQ(s.previousPage().isEnabled(), page > 0);
        for (int i = 0; i < s.childCount(); ++i) {
            seen << s.child(i).caption();
            EXPECT_GE(s.child(i).widget().height(), 60) << "a button a child can press";
        }
        if (page < 2) click(s.nextPage());
    }
    QStringList expected = names;
    expected << QStringLiteral("Anna") << QStringLiteral("Marco") << QStringLiteral("Nicolò") << QStringLiteral("Zoe");
    EXPECT_EQ(seen, expected);
    click(s.previousPage());
    EXPECT_EQ(s.page(), 1);
    click(s.child(0));  // "Alunno 031"
    test::settle();
    EXPECT_EQ(pc.dialogs.boxes.back().text, QStringLiteral("Ciao Alunno 031. Ti mostro l'elenco dei tuoi esercizi."));
}

TEST(ChildLock, AStaleLockIsTakenOverAndItsHolderKnows) {
    QTemporaryDir child;
    const fs::path folder = child.path().toStdString();
    ChildLock::Outcome outcome;
    auto crashed = ChildLock::take(folder, outcome);
    ASSERT_EQ(outcome, ChildLock::Outcome::Taken);
    ChildLock::Outcome other;
    EXPECT_EQ(ChildLock::take(folder, other), nullptr);
    EXPECT_EQ(other, ChildLock::Outcome::HeldElsewhere);

    // A PC switched off two minutes ago still holds it; one gone for over three minutes does not.
    age(folder / ChildLock::kFileName, 120);
    EXPECT_EQ(ChildLock::take(folder, other), nullptr);
    age(folder / ChildLock::kFileName, 70);
    auto taken = ChildLock::take(folder, other);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(other, ChildLock::Outcome::Taken);
    EXPECT_TRUE(taken->isOurs());
    EXPECT_FALSE(crashed->refresh()) << "the old holder learns it lost the lock";
    crashed.reset();
    EXPECT_TRUE(fs::exists(folder / ChildLock::kFileName)) << "the old holder leaves the new one's lock alone";
    // Refreshing keeps it young; releasing removes it and leaves nothing else behind.
    age(folder / ChildLock::kFileName, 150);
    EXPECT_TRUE(taken->refresh());
    EXPECT_EQ(ChildLock::take(folder, other), nullptr);
    taken.reset();
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace contalino
