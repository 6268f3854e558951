// The teacher's window as a teacher meets it: what it agrees to open, what its questions offer as
// the answer to Enter, what it says happened, and that it always names the class and the child.
#include "path/classfolder.h"
#include "path/classchanges.h"
#include "path/childlock.h"
#include "path/studentdisk.h"
#include "teacher/class/classview.h"
#include "teacher/child/newdiskdialog.h"
#include "teacher/window/teacherwindow.h"
#include "platform/textfile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

// Runs `answer` on the next modal window once it is on show (the event loop runs meanwhile).
void onModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        answer(w);
    });
    timer->start();
}

QAction* action(const QWidget& window, const QString& text) {
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == text) return a;
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
}

QPushButton* button(const QWidget& window, const QString& text) {
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == text) return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

QString text(const fs::path& p) { return QString::fromStdString(p.string()); }

// A school's folder with the class 2A of two children, Giulia with a target on her path.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        QSettings(QStringLiteral("Contalino"), QStringLiteral("insegnante")).remove(QStringLiteral("ultima/classe"));
        classFolder = school / "2A";
        fs::create_directory(classFolder);
        classroom::addChildren(classFolder, {QStringLiteral("Giulia Romano"), QStringLiteral("Pietro Neri")});
        giulia = classFolder / "Giulia Romano";
        pietro = classFolder / "Pietro Neri";
        disk::writeSettings(Drive::at(giulia), disk::fileKey(0, 0), {.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80});
        std::ofstream(giulia / "eseguito00.kvr", std::ios::binary) << " 4 \r\n 1 \r\n 30 \r\n03/12/2026\r\n";
        window = std::make_unique<TeacherWindow>([] { return std::vector<fs::path>{}; });
    }
    void openClassAndGiulia() {
        window->openFolder(text(classFolder));
        ASSERT_TRUE(window->classView().waitUntilRead());
        ASSERT_TRUE(window->openFolder(text(giulia)));
    }
    QTemporaryDir dir;
    fs::path school = dir.path().toStdString(), classFolder, giulia, pietro;
    std::unique_ptr<TeacherWindow> window;
};

TEST_F(WindowTest, OpenClassOpensOnlyAClassAndStartsInTheSchoolsFolderWithNothingTyped) {
    window->openFolder(text(classFolder));
    ASSERT_TRUE(window->classView().waitUntilRead());
    const fs::path photos = school / "foto di classe";
    fs::create_directories(photos / "photos");
    std::ofstream(photos / "lettera.odt") << "x";
    // The teacher types the whole path in the dialog: it starts in the school's folder, and its
    // name box is empty, so the path is not appended to a folder's name.
    QString startedIn, prefilled = QStringLiteral("(none)");
    onModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        startedIn = d->directory().absolutePath();
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        prefilled = name->text();
        name->setText(text(photos));
        QTest::keyClick(name, Qt::Key_Return);
    });
    action(*window, QStringLiteral("Apri cla&sse…"))->trigger();
    EXPECT_EQ(startedIn, QDir(text(school)).absolutePath());
    EXPECT_EQ(prefilled, QString());
    EXPECT_TRUE(window->messages().text().contains(QStringLiteral("non è la cartella di una classe"))) << window->messages().text().toStdString();
    EXPECT_TRUE(window->messages().text().contains(QStringLiteral("«Nuova classe…»"))) << window->messages().text().toStdString();
    EXPECT_EQ(window->classView().report().folder, classFolder) << "the class on show stays";
    EXPECT_EQ(TeacherWindow::lastClass(), std::optional<fs::path>(classFolder)) << "the refused folder is not remembered";

    // What does open: a class, a class with no children yet (new, or all taken out), a child.
    fs::create_directory(school / "1B");
    fs::create_directories(school / "1C" / classroom::kRemovedFolder);
    const struct {
        fs::path folder;
        bool opens;
    } cases[] = {{school / "1B", true}, {school / "1C", true}, {classFolder, true}, {photos, false}, {school / "manca", false}};
    for (const auto& c : cases) {
        window->messages().clear();
        EXPECT_EQ(window->openChosenClass(text(c.folder)), c.opens) << c.folder;
        if (c.opens) EXPECT_EQ(window->classView().report().folder, c.folder);
        else EXPECT_FALSE(window->messages().text().isEmpty()) << c.folder;
    }
}

TEST_F(WindowTest, EnterAnswersNoToEveryQuestionThatWouldChangeAChildsWork) {
    openClassAndGiulia();
    const QByteArray results = QByteArray::fromStdString(*readSmallFile(giulia / "eseguito00.kvr", 4096));
    // Each question as the teacher meets it: the box's default is No, and Enter leaves all as it was.
    int asked = 0;
    auto pressEnter = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        ++asked;
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No)) << box->text().toStdString();
        EXPECT_TRUE(box->text().contains(QStringLiteral("stampa il resoconto"))) << "a reminder to print or export first";
        QTest::keyClick(box, Qt::Key_Return);
    };
    onModal(pressEnter);
    window->startNewWeek();
    onModal(pressEnter);
    window->tabs().setCurrentWidget(&window->classView());
    button(window->classView(), QStringLiteral("Nuova setti&mana…"))->click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(QByteArray::fromStdString(*readSmallFile(giulia / "eseguito00.kvr", 4096)), results);

    // Unsaved targets and another child chosen: Enter neither writes them nor lets them go.
    ASSERT_TRUE(window->openFolder(text(giulia)));
    TargetsModel& m = window->targets();
    ASSERT_TRUE(m.setData(m.index(0, TargetsModel::Required), 12, Qt::EditRole));
    const std::string settings = *readSmallFile(giulia / "Impostazionikvr" / "impostazioni00.kvr", 4096);
    onModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(window->openFolder(text(pietro)));
    EXPECT_TRUE(window->targets().modified()) << "the edits stay";
    EXPECT_EQ(*readSmallFile(giulia / "Impostazionikvr" / "impostazioni00.kvr", 4096), settings);
}

TEST_F(WindowTest, ANewDiskNeverStartsOnAnotherChildsDiskNorRenamesItOnEnter) {
    openClassAndGiulia();
    const std::string before = *readSmallFile(giulia / "Impostazionikvr" / "alunno.kvr", 4096);
    QString prefilled = QStringLiteral("(none)"), question;
    onModal([&](QWidget* w) {
        auto* d = qobject_cast<NewDiskDialog*>(w);
        ASSERT_NE(d, nullptr);
        auto* folder = d->findChild<QLineEdit*>();
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->accessibleName() == QStringLiteral("Cartella del dischetto")) folder = e;
        prefilled = folder->text();
        // Typed by hand: the question that would take Giulia's disk for Pietro answers No on Enter.
        folder->setText(text(giulia));
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->accessibleName() == QStringLiteral("Nome dell'alunno")) e->setText(QStringLiteral("Pietro Neri"));
        onModal([&](QWidget* b) {
            auto* box = qobject_cast<QMessageBox*>(b);
            ASSERT_NE(box, nullptr);
            question = box->text();
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            QTest::keyClick(box, Qt::Key_Return);
        });
        d->accept();
        d->reject();
    });
    action(*window, QStringLiteral("&Nuovo dischetto…"))->trigger();
    EXPECT_EQ(prefilled, QString()) << "Giulia's folder is hers";
    EXPECT_TRUE(question.contains(QStringLiteral("Giulia Romano"))) << question.toStdString();
    EXPECT_EQ(*readSmallFile(giulia / "Impostazionikvr" / "alunno.kvr", 4096), before);
}

TEST_F(WindowTest, TwoTeachersOnOneChildSeeBothTargetsAndWhatReallyHappened) {
    openClassAndGiulia();
    QStringList questions;
    bool answer = false;
    window->confirm = [&](const QString& q) { return questions << q, answer; };
    TargetsModel& m = window->targets();
    // Mine: 12 to do; meanwhile another program wrote 5, with a time limit.
    ASSERT_TRUE(m.setData(m.index(0, TargetsModel::Required), 12, Qt::EditRole));
    disk::writeSettings(Drive::at(giulia), disk::fileKey(0, 0), {.timeLimitActive = true, .timeLimitSeconds = 90, .requiredCount = 5, .passPercentage = 60});
    EXPECT_TRUE(window->saveTargets());
    ASSERT_EQ(questions.size(), 1);
    for (const char* said : {"12 esatte, senza tempo, soglia 80%", "5 esatte in 90 s, soglia 60%", "scritti il "})
        EXPECT_TRUE(questions[0].contains(QString::fromUtf8(said))) << said << " in: " << questions[0].toStdString();
    const QString status = window->statusBar()->currentMessage();
    EXPECT_TRUE(status.startsWith(QStringLiteral("Nessun obiettivo salvato"))) << status.toStdString();
    EXPECT_EQ(window->report().exercises[0].settings.requiredCount, 5);

    // With another edit of mine beside the clash, that one is saved and the status says which stayed.
    questions.clear();
    ASSERT_TRUE(m.setData(m.index(0, TargetsModel::Required), 12, Qt::EditRole));
    ASSERT_TRUE(m.setData(m.index(1, TargetsModel::OnPath), Qt::Checked, Qt::CheckStateRole));
    disk::writeSettings(Drive::at(giulia), disk::fileKey(0, 0), {.timeLimitActive = false, .requiredCount = 7, .passPercentage = 60});
    EXPECT_TRUE(window->saveTargets());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(window->statusBar()->currentMessage().startsWith(QStringLiteral("Obiettivi salvati, tranne «")))
        << window->statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(window->report().exercises[1].onPath);
    EXPECT_EQ(window->report().exercises[0].settings.requiredCount, 7);
}

TEST_F(WindowTest, TargetsGivenToTheClassFromTheTabAreNotAskedAboutAgain) {
    openClassAndGiulia();
    QStringList asked;
    window->askUnsaved = [&](const QString& q) { return asked << q, TeacherWindow::Unsaved::Stay; };
    TargetsModel& m = window->targets();
    ASSERT_TRUE(m.setData(m.index(3, TargetsModel::OnPath), Qt::Checked, Qt::CheckStateRole));
    ClassView& v = window->classView();
    const auto tab = v.tabTargets();
    ASSERT_TRUE(tab.has_value());
    EXPECT_TRUE(v.applyTargets({0, 1}, *tab).isEmpty());
    ASSERT_TRUE(window->openFolder(text(pietro)));
    EXPECT_TRUE(asked.isEmpty()) << asked.value(0).toStdString();
    EXPECT_TRUE(window->report().exercises[3].onPath);
    // Edits that did not reach the folder are still asked about.
    ASSERT_TRUE(m.setData(m.index(5, TargetsModel::OnPath), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(window->openFolder(text(giulia)));
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(WindowTest, TheTitleAndHeadingNameTheClassAndTheChildAndEveryCopyNamesWhoseTargets) {
    window->openFolder(text(classFolder));
    ASSERT_TRUE(window->classView().waitUntilRead());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("2A"))) << window->windowTitle().toStdString();
    EXPECT_TRUE(window->student().text().contains(QStringLiteral("2A"))) << window->student().text().toStdString();
    ASSERT_TRUE(window->openFolder(text(giulia)));
    for (const QString& shown : {window->windowTitle(), window->student().text()}) {
        EXPECT_TRUE(shown.contains(QStringLiteral("Giulia Romano"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("2A"))) << shown.toStdString();
    }
    // "Obiettivi ai selezionati…": every source says whose targets it is.
    window->tabs().setCurrentWidget(&window->classView());
    window->classView().table().selectRow(1);
    QStringList sources, asked;
    window->confirm = [&](const QString& q) { return asked << q, false; };
    onModal([&](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(d, nullptr);
        sources = d->comboBoxItems();
        d->setTextValue(sources.value(1));
        d->accept();
    });
    button(window->classView(), QStringLiteral("O&biettivi ai selezionati…"))->click();
    ASSERT_GE(sources.size(), 3);
    EXPECT_TRUE(sources[1].contains(QStringLiteral("Giulia Romano")) && sources[1].contains(QStringLiteral("«Obiettivi»"))) << sources[1].toStdString();
    // The question before writing names them again.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(sources[1])) << asked[0].toStdString();
}

TEST_F(WindowTest, FileDialogsOpenInTheSchoolsFolder) {
    openClassAndGiulia();
    for (const QString& what : {QStringLiteral("Resoconto in &PDF…"), QStringLiteral("Esporta per il &foglio di calcolo…")}) {
        QString startedIn;
        onModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            startedIn = d->directory().absolutePath();
            d->reject();
        });
        action(*window, what)->trigger();
        EXPECT_EQ(startedIn, QDir(text(school)).absolutePath()) << what.toStdString();
    }
}

TEST_F(WindowTest, TheNamesBoxFitsALongNameOnOneLine) {
    window->openFolder(text(classFolder));
    ASSERT_TRUE(window->classView().waitUntilRead());
    const QString longName = QStringLiteral("Maria Chiara Costantini Della Rovere Santagostino");
    int room = 0, needed = 0;
    onModal([&](QWidget* w) {
        auto* names = w->findChild<QPlainTextEdit*>();
        ASSERT_NE(names, nullptr);
        room = names->viewport()->width();
        needed = names->fontMetrics().horizontalAdvance(longName);
        qobject_cast<QDialog*>(w)->reject();
    });
    button(window->classView(), QStringLiteral("A&ggiungi bambini…"))->click();
    EXPECT_GT(room, needed);
}

TEST_F(WindowTest, APulledStickIsAskedBackAndTakenUpByItselfWhenItReturns) {
    window->show();
    ASSERT_TRUE(window->openFolder(text(giulia)));
    const fs::path away = school / "fuori";
    fs::rename(giulia, away);
    window->refreshIfChanged();
    EXPECT_TRUE(window->messages().isVisible());
    EXPECT_TRUE(window->messages().text().contains(QStringLiteral("rimettilo"))) << window->messages().text().toStdString();
    EXPECT_TRUE(window->report().reachable) << "what was read stays on show";
    EXPECT_TRUE(window->report().exercises[0].onPath);
    // Back, with a run done meanwhile elsewhere: read again by itself.
    std::ofstream(away / "eseguito00.kvr", std::ios::binary | std::ios::app) << " 6 \r\n 0 \r\n 30 \r\n04/12/2026\r\n";
    fs::rename(away, giulia);
    window->refreshIfChanged();
    EXPECT_FALSE(window->messages().text().contains(QStringLiteral("rimettilo")));
    EXPECT_EQ(window->report().exercises[0].runCount, 2u);
}

// A stick the system mounts at another place when it comes back is taken up there.
TEST_F(WindowTest, AStickPutBackElsewhereIsTakenUpThere) {
    std::vector<fs::path> volumes;
    TeacherWindow w([&] { return volumes; });
    w.show();
    const fs::path first = school / "media" / "CHIAVETTA", second = school / "media" / "CHIAVETTA1";
    fs::create_directories(first.parent_path());
    fs::rename(giulia, first);
    volumes = {first};
    ASSERT_TRUE(w.openFolder(text(first)));
    volumes.clear();
    fs::rename(first, second);
    w.refreshIfChanged();
    w.refreshVolumes();
    EXPECT_TRUE(w.messages().text().contains(QStringLiteral("rimettilo"))) << w.messages().text().toStdString();
    volumes = {second};
    w.refreshVolumes();
    EXPECT_EQ(w.folder(), QDir::cleanPath(text(second)));
    EXPECT_FALSE(w.messages().text().contains(QStringLiteral("rimettilo")));
    EXPECT_TRUE(w.report().exercises[0].onPath);
}

TEST_F(WindowTest, TheBannerOfAChildAtWorkGoesWhenTheChildHasLeft) {
    ChildLock::Outcome outcome;
    auto working = ChildLock::take(giulia, outcome);
    ASSERT_TRUE(working) << "Giulia's PC";
    window->openFolder(text(classFolder));
    ASSERT_TRUE(window->classView().waitUntilRead());
    window->confirm = [](const QString&) { return true; };
    button(window->classView(), QStringLiteral("Nuova setti&mana…"))->click();
    ASSERT_TRUE(window->messages().text().contains(QStringLiteral("Stanno lavorando adesso"))) << window->messages().text().toStdString();
    window->refreshIfChanged();
    EXPECT_TRUE(window->messages().text().contains(QStringLiteral("Stanno lavorando adesso"))) << "she is still at work";
    working.reset();
    window->refreshIfChanged();
    const QString now = window->messages().text();
    EXPECT_FALSE(now.contains(QStringLiteral("Stanno lavorando adesso"))) << now.toStdString();
    EXPECT_TRUE(now.contains(QStringLiteral("Giulia Romano ha smesso di lavorare"))) << now.toStdString();
    EXPECT_TRUE(now.startsWith(QStringLiteral("Nuova settimana per "))) << "the rest of what the new week said stays: " << now.toStdString();
}

}  // namespace
}  // namespace contalino::teacher
