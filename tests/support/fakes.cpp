/*
 * Builds a complete program context over doubles, so that a test can script what the program
 * receives and read back what it did. The test queues box answers and random draws, prepares files
 * on the temporary disk, then calls TestApp::show, which goes through the real navigator. The
 * fakes and the disk belong to TestApp, so each instance starts with empty records and a folder of
 * its own.
 */
#include "support/fakes.h"

#include "path/studentdisk.h"
#include "platform/forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace contalino::test {

// The box is recorded before onBox runs, so the hook may push an answer to the front of the queue
// and this same call takes it. A box with only Ok returns early and leaves the queued answers for
// later questions.
BoxAnswer FakeDialogs::message(const QString& text, BoxIcon icon, BoxButtons buttons) {
    boxes.push_back({text, icon, buttons});
    if (onBox) onBox(boxes.back());
    if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
    if (answers.empty()) return BoxAnswer::No;
    const BoxAnswer a = answers.front();
    answers.pop_front();
    return a;
}

// seed() does nothing on this class, so the fallback sequence changes only when a test seeds
// `fallback` itself.
double ScriptedRandom::next() {
    if (script.empty()) {
        ++exhausted;
        return fallback.next();
    }
    const double r = script.front();
    script.pop_front();
    return r;
}

QString programFolder() { return QStringLiteral(CONTALINO_TEST_PROGRAM_DIR); }

// Keys are the paths as iterated, starting with `folder`, so compare only snapshots of the same
// folder. A file that cannot be opened is left out.
std::map<QString, QByteArray> filesIn(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) files[path] = f.readAll();
    }
    return files;
}

// The order matters: the drive must exist before the App is built from it, and the App before the
// navigator, which is then handed back to the App.
TestApp::TestApp() {
    zoom::set(1.0);
    drive = std::make_unique<Drive>(Drive::at(disk.path().toStdString()));
    app = std::make_unique<App>(App{.dialogs = dialogs, .sound = sound, .clock = clock, .random = random, .drive = *drive,
                                    .folder = ProgramFolder(programFolder())});
    navigator = std::make_unique<ScreenNavigator>(*app, [this] { quitCalled = true; }, false);
    app->navigator = navigator.get();
}

TestApp::~TestApp() {
    // The navigator goes first, and screens still waiting for deferred deletion go next, while the
    // App and the fakes still exist.
    navigator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A negative limit gives an inactive one with 0 seconds, while 0 is an active limit of no time.
// The run waits in nextRun until show() opens an exercise.
void TestApp::guideNextExercise(int requiredCount, int timeLimitSeconds) {
    GuidedRun run;
    run.requiredCount = std::int16_t(requiredCount);
    run.timeLimitActive = timeLimitSeconds >= 0;
    run.timeLimitSeconds = std::int16_t(std::max(0, timeLimitSeconds));
    nextRun = run;
    state().pathMode = true;
}

void TestApp::show(ScreenId id) {
    // Showing a screen that is not an exercise leaves the pending run waiting; the first exercise
    // uses it up.
    if (nextRun && isExercise(id)) {
        GuidedRun run = *nextRun;
        nextRun.reset();
        run.exercise = id;
        run.studentName = state().studentName;
        // Only the last digit of the exercise number enters the key: 10 gives 0, 12 gives 2.
        run.resultFileKey = disk::fileKey(pageOf(id) - 1, exerciseNumber(id) % 10);
        navigator->showGuided(run);
    } else {
        navigator->show(id);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The screen becomes the active window, as on a desktop, so that focus can be checked.
    if (Screen* s = navigator->current()) {
        QApplication::setActiveWindow(s);
        QTest::qWaitForWindowActive(s, 1000);
    }
}

void TestApp::writeDiskFile(const QString& relative, const QByteArray& bytes) {
    const QString path = disk.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    // Opening for writing empties an existing file, so each call replaces the whole content.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write a test file");
    f.write(bytes);
}

QByteArray TestApp::readDiskFile(const QString& relative) const {
    QFile f(disk.path() + QLatin1Char('/') + relative);
    // A missing file and an empty one both read as empty bytes.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void TestApp::makeStudentDisk(const QString& name) {
    writeDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr"), "\"Contalinokvr\",\"" + name.toLatin1() + "\"\r\n");
}

void TestApp::writeSettings(int pageDigit, int index, const QString& timeField, int required, int pass) {
    writeDiskFile(QStringLiteral("Impostazionikvr/impostazioni%1%2.kvr").arg(pageDigit).arg(index),
                  QStringLiteral("\"%1\"\r\n%2\r\n%3\r\n").arg(timeField).arg(required).arg(pass).toLatin1());
}

// Each record is four lines, three space-padded numbers and a fixed date. An empty list still
// creates the file, with nothing in it.
void TestApp::writeResults(int pageDigit, int index, const std::vector<std::array<int, 3>>& records) {
    QByteArray bytes;
    for (const auto& r : records)
        bytes += QStringLiteral(" %1 \r\n %2 \r\n %3 \r\n01/02/2024\r\n").arg(r[0]).arg(r[1]).arg(r[2]).toLatin1();
    writeDiskFile(QStringLiteral("eseguito%1%2.kvr").arg(pageDigit).arg(index), bytes);
}

}  // namespace contalino::test
