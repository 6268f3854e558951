// Children's names as they are written: the student file keeps its code page's spelling for older
// programs, the name as written lives beside it, and every screen, report and tool shows that.
#include "navigation/startscreens.h"
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/cp1252.h"
#include "support/fakes.h"
#include "support/gui.h"
#include "teacher/child/diskreport.h"
#include "teacher/child/newdiskdialog.h"
#include "teacher/class/classreport.h"
#include "teacher/class/classview.h"
#include "teacher/reports/spreadsheet.h"
#include "teacher/window/teacherwindow.h"
#include "support/disco.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

const QString kSerban = QStringLiteral("Şerban Popescu");
const QString kJiayi = QStringLiteral("Jiayi Zhāng");
const QString kMariaChiara = QStringLiteral("Maria Chiara Costantini Della Rovere Santagostino");

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string studentFile(const std::string& cp1252Name) { return "\"Contalinokvr\",\"" + cp1252Name + "\"\r\n"; }

using test::ToolRun;
constexpr auto& disco = test::runDisco;

TEST(WrittenNames, TheStudentFileKeepsAFaithfulSpellingInItsCodePage) {
    const struct {
        QString name, file;
    } cases[] = {
        {kSerban, QStringLiteral("Serban Popescu")},
        {kJiayi, QStringLiteral("Jiayi Zhang")},
        {QStringLiteral("Nicolò Ferrè"), QStringLiteral("Nicolò Ferrè")},  // the code page has them: kept
        {QStringLiteral("Łucja Wójcik"), QStringLiteral("Lucja Wójcik")},
        {QStringLiteral("Nguyễn Thị Ánh"), QStringLiteral("Nguyen Thi Ánh")},
        {QStringLiteral("Ayşe Gül Yıldız"), QStringLiteral("Ayse Gül Yildiz")},
        {QStringLiteral("Đorđe Šćepanović"), QStringLiteral("Dorde Šcepanovic")},
        {QStringLiteral("Александр Жуков"), QStringLiteral("Aleksandr Zhukov")},
        {QStringLiteral("Γιώργος"), QStringLiteral("Giorgos")},
        {QStringLiteral("Lili 丽丽"), QStringLiteral("Lili")},
        {QStringLiteral("张伟"), QStringLiteral("Alunno")},  // no Latin spelling known: a word older programs say
        {kMariaChiara, QStringLiteral("Maria Chiara Costantini Della Rovere San")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(disk::fileNameFor(c.name), c.file) << c.name.toStdString();
        EXPECT_EQ(fromCp1252(toCp1252(disk::fileNameFor(c.name))), disk::fileNameFor(c.name)) << "the code page holds it";
        EXPECT_TRUE(disk::nameProblem(c.name).isEmpty()) << c.name.toStdString();
    }
    EXPECT_TRUE(disk::nameProblem(QString(disk::kMaxNameLength, QLatin1Char('a'))).isEmpty()) << "a name up to 100 characters";
    EXPECT_FALSE(disk::nameProblem(QString(disk::kMaxNameLength + 1, QLatin1Char('a'))).isEmpty());
    EXPECT_FALSE(disk::nameProblem(QStringLiteral("Anna\tRossi")).isEmpty()) << "a control is no letter";
}

// What a disk says a child is called, from the files it holds: the name as written only while it
// belongs to the student file; a disk an older tool made or renamed reads as it always did.
TEST(WrittenNames, TheNameAsWrittenIsReadWhileItBelongsToTheStudentFile) {
    const struct {
        const char* what;
        std::string studentFile, nameFile;  // no name file when empty
        QString shown;
    } cases[] = {
        {"both files", studentFile("Serban Popescu"), "\xC5\x9E" "erban Popescu\r\n", kSerban},
        {"the name file marked", studentFile("Serban Popescu"), "\xEF\xBB\xBF\xC5\x9E" "erban Popescu\r\n", kSerban},
        {"no name file", studentFile("Serban Popescu"), "", QStringLiteral("Serban Popescu")},
        {"the student file renamed by an older tool", studentFile("Marco Neri"), "\xC5\x9E" "erban Popescu\r\n", QStringLiteral("Marco Neri")},
        {"a name file that is not UTF-8", studentFile("Nicol\xF2"), "Nicol\xF2\r\n", QStringLiteral("Nicolò")},
        {"a name file too long", studentFile("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"), std::string(101, 'a'), QString(40, QLatin1Char('a'))},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        write(root / "Impostazionikvr/alunno.kvr", c.studentFile);
        if (!c.nameFile.empty()) write(root / disk::kNameFile, c.nameFile);
        EXPECT_EQ(disk::readStudent(Drive::at(root)).name, c.shown) << c.what;
        EXPECT_EQ(readDisk(Drive::at(root), dir.path()).studentName, c.shown) << c.what << ", as the teacher reads it";
    }
}

TEST(WrittenNames, TheToolWritesBothAndShowsTheNameAsWritten) {
    // The disk in a folder of its own: a rename looks for the same name among the folders beside
    // the disk (a class's children), and the temporary folder holds other tests' disks.
    QTemporaryDir tmp;
    const QString diskFolder = tmp.path() + QStringLiteral("/disco");
    ASSERT_TRUE(QDir().mkpath(diskFolder));
    const fs::path root = diskFolder.toStdString();
    ASSERT_EQ(disco({QStringLiteral("crea"), diskFolder, kJiayi}).exitCode, 0);
    EXPECT_EQ(bytesOf(root / "Impostazionikvr/alunno.kvr"), studentFile("Jiayi Zhang")) << "what older programs read";
    EXPECT_EQ(bytesOf(root / disk::kNameFile), "Jiayi Zh\xC4\x81ng\r\n");
    EXPECT_TRUE(disco({QStringLiteral("resoconto"), diskFolder}).out.contains(kJiayi));
    const ToolRun renamed = disco({QStringLiteral("rinomina"), diskFolder, kSerban});
    EXPECT_EQ(renamed.exitCode, 0) << renamed.err.toStdString();
    EXPECT_EQ(bytesOf(root / "Impostazionikvr/alunno.kvr"), studentFile("Serban Popescu"));
    EXPECT_EQ(disk::readStudent(Drive::at(root)).name, kSerban);
    // Back to a name the student file holds whole: the name kept beside it goes, and never stands
    // for the new one.
    ASSERT_EQ(disco({QStringLiteral("rinomina"), diskFolder, QStringLiteral("Serban Popescu")}).exitCode, 0);
    EXPECT_FALSE(fs::exists(root / disk::kNameFile));
    EXPECT_EQ(disk::readStudent(Drive::at(root)).name, QStringLiteral("Serban Popescu"));
    QTemporaryDir plain;
    ASSERT_EQ(disco({QStringLiteral("crea"), plain.path(), QStringLiteral("Anna Rossi")}).exitCode, 0);
    EXPECT_FALSE(fs::exists(fs::path(plain.path().toStdString()) / disk::kNameFile)) << "a plain name: the disk as older tools made it";

    QTemporaryDir classDir;
    const ToolRun added = disco({QStringLiteral("aggiungi"), classDir.path(), kSerban, kJiayi, kMariaChiara});
    EXPECT_EQ(added.exitCode, 0) << added.err.toStdString();
    const ToolRun listed = disco({QStringLiteral("classe"), classDir.path()});
    for (const QString& name : {kSerban, kJiayi, kMariaChiara}) EXPECT_TRUE(listed.out.contains(name)) << listed.out.toStdString();
    EXPECT_TRUE(fs::exists(fs::path(classDir.path().toStdString()) / "Serban Popescu")) << "a folder every file server takes";
}

TEST(WrittenNames, TheWindowShowsAndWritesTheNameAsWritten) {
    test::TestApp t;
    NewDiskDialog dialog(t.disk.path(), [](const QString&) { return false; });
    dialog.nameEdit().setText(kMariaChiara);
    ASSERT_TRUE(dialog.prepareButton().isEnabled()) << dialog.problemLabel().text().toStdString();
    dialog.accept();
    EXPECT_EQ(t.readDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr")),
              QByteArray("\"Contalinokvr\",\"Maria Chiara Costantini Della Rovere San\"\r\n"));
    EXPECT_EQ(t.readDiskFile(QString::fromLatin1(disk::kNameFile)), kMariaChiara.toUtf8() + "\r\n");

    TeacherWindow window([] { return std::vector<std::filesystem::path>{}; });
    ASSERT_TRUE(window.openFolder(t.disk.path()));
    EXPECT_TRUE(window.student().text().contains(kMariaChiara)) << window.student().text().toStdString();
    EXPECT_EQ(window.report().studentName, kMariaChiara);

    // A class: the table, its spreadsheet and "Chi sei?" name the children as written.
    QTemporaryDir classDir;
    const fs::path folder = classDir.path().toStdString();
    const classroom::Added added = classroom::addChildren(folder, {kSerban, kJiayi});
    ASSERT_EQ(added.added.size(), 2) << added.skipped.join(QLatin1Char('\n')).toStdString();
    TeacherWindow classWindow([] { return std::vector<std::filesystem::path>{}; });
    ASSERT_TRUE(classWindow.openFolder(classDir.path()));
    ASSERT_TRUE(classWindow.classView().waitUntilRead());
    ASSERT_EQ(classWindow.classView().rows(), 2);
    EXPECT_EQ(classWindow.classView().rowName(0), kJiayi);
    EXPECT_EQ(classWindow.classView().rowName(1), kSerban);
    const QString csv = QString::fromUtf8(spreadsheetCsv(sheetOf(readClassReport(folder))));
    EXPECT_TRUE(csv.contains(kSerban) && csv.contains(kJiayi)) << csv.toStdString();
    const std::vector<classroom::Child> children = classroom::readClass(folder);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].name, kJiayi);
    EXPECT_EQ(children[1].name, kSerban);
}

TEST(WrittenNames, TheChildIsGreetedByTheNameAsWritten) {
    test::TestApp t;
    disk::writeStudent(*t.drive, kSerban);
    t.show(ScreenId::FormMenu);
    test::click(t.screen<FormMenu>().Command9());
    test::settle();
    ASSERT_GE(t.dialogs.boxes.size(), 2u);
    EXPECT_EQ(t.dialogs.boxes[1].text, QStringLiteral("Ciao Şerban Popescu. Ti mostro l'elenco dei tuoi esercizi."));
    EXPECT_EQ(t.state().studentName, kSerban);
}


// Bytes that are no text where the student file keeps the name (a damaged disk, a file from some
// other program): the folder's name stands for it, and the teacher is told why, in the window, the
// tool and the class table; the child still starts under the folder's name.
TEST(WrittenNames, JunkBytesInANameShowTheFolderNameAndSaySo) {
    const std::string junk[] = {"Anna\x01\x02\x03", "\x81\x8D\x8F\x90\x9D", "\xEF\xBB\xBF\"Contalinokvr\",\"\xFF\xFE\xC3\"\r\n"};
    for (const std::string& name : junk) {
        QTemporaryDir classDir;
        const fs::path folder = fs::path(classDir.path().toStdString()) / "Anna Rossi";
        write(folder / "Impostazionikvr/alunno.kvr", name.starts_with("\xEF") ? name : studentFile(name));
        const disk::Student s = disk::readStudent(Drive::at(folder));
        EXPECT_TRUE(s.nameUnreadable);
        EXPECT_EQ(s.name, QStringLiteral("Anna Rossi"));
        const DiskReport r = readDisk(Drive::at(folder), QString::fromStdString(folder.string()));
        EXPECT_EQ(r.studentName, QStringLiteral("Anna Rossi"));
        EXPECT_TRUE(r.allProblems().join(QLatin1Char(' ')).contains(QStringLiteral("non si può leggere"))) << r.allProblems().join(QLatin1Char(' ')).toStdString();
        const ToolRun tool = disco({QStringLiteral("resoconto"), QString::fromStdString(folder.string())});
        EXPECT_TRUE(QString(tool.out).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).contains(QStringLiteral("Alunno: Anna Rossi\n"))) << tool.out.toStdString();
        EXPECT_TRUE(tool.out.contains(unreadableNameText().mid(1, 60))) << tool.out.toStdString();

        // In a class: the row and "Chi sei?" say the folder's name; the child is no broken folder.
        write(fs::path(classDir.path().toStdString()) / "Marco" / "Impostazionikvr/alunno.kvr", studentFile("Marco"));
        const std::vector<classroom::Child> children = classroom::readClass(classDir.path().toStdString());
        ASSERT_EQ(children.size(), 2u);
        EXPECT_EQ(children[0].name, QStringLiteral("Anna Rossi"));
        EXPECT_TRUE(children[0].problem.isEmpty()) << "the child can still work";
        const ToolRun listed = disco({QStringLiteral("classe"), classDir.path()});
        EXPECT_TRUE(listed.out.contains(QStringLiteral("Anna Rossi | sì: ") + unreadableNameText())) << listed.out.toStdString();
        const ClassReport report = readClassReport(classDir.path().toStdString());
        ASSERT_EQ(report.children.size(), 2u);
        EXPECT_TRUE(report.children[0].needsHelp());
        EXPECT_FALSE(report.children[1].needsHelp());
    }
    QTemporaryDir plain;
    write(fs::path(plain.path().toStdString()) / "Impostazionikvr/alunno.kvr", studentFile("Nicol\xF2 D'Angelo-Rossi"));
    EXPECT_FALSE(disk::readStudent(Drive::at(plain.path().toStdString())).nameUnreadable) << "letters, blanks, an apostrophe and a hyphen";
}

TEST(WrittenNames, AChildWhoseNameIsJunkIsGreetedByTheFolderName) {
    test::TestApp t;
    t.writeDiskFile(QStringLiteral("Impostazionikvr/alunno.kvr"), "\"Contalinokvr\",\"\x01\x02\"\r\n");
    t.show(ScreenId::FormMenu);
    test::click(t.screen<FormMenu>().Command9());
    test::settle();
    ASSERT_GE(t.dialogs.boxes.size(), 2u);
    const QString folderName = QFileInfo(t.disk.path()).fileName();
    EXPECT_EQ(t.dialogs.boxes[1].text, QStringLiteral("Ciao %1. Ti mostro l'elenco dei tuoi esercizi.").arg(folderName));
}

}  // namespace
}  // namespace contalino::teacher
