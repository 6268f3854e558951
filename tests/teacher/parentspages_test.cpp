// Every parents' page of a class at once: one PDF with a page per child, or a file per child
// named with the child's name, the children whose folder cannot be read named instead.
#include "path/classfolder.h"
#include "teacher/class/classreport.h"
#include "teacher/reports/parentspages.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

QString pdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) ADD_FAILURE() << "pdftotext (poppler-utils) is missing";
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ParentsPagesTest : public ::testing::Test {
protected:
    ParentsPagesTest() {
        folder = dir.path().toStdString();
        classroom::addChildren(folder, {QStringLiteral("Giulia Romano"), QStringLiteral("Pietro Neri"), QStringLiteral("Anna Zeta")});
        fs::create_directories(folder / "Rotto" / "Impostazionikvr");
        std::ofstream(folder / "Rotto" / "Impostazionikvr" / "alunno.kvr") << "\"Altro\",\"Rotto\"\r\n";
    }
    QTemporaryDir dir, out;
    fs::path folder;
};

TEST_F(ParentsPagesTest, OnePdfHasAPagePerChild) {
    const ClassReport report = readClassReport(folder);
    const QString file = out.filePath(QStringLiteral("genitori.pdf"));
    QString error;
    ASSERT_TRUE(writeParentsPdf(file, report, QDate(2027, 1, 4), &error)) << error.toStdString();
    const QString text = pdfText(file);
    EXPECT_EQ(text.count(QLatin1Char('\f')), 3) << "a page for each of the three children, none for the broken folder";
    const QStringList pages = text.split(QLatin1Char('\f'));
    const QStringList names = {QStringLiteral("Anna Zeta"), QStringLiteral("Giulia Romano"), QStringLiteral("Pietro Neri")};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pages.value(i).contains(names[i])) << i << ": " << pages.value(i).left(200).toStdString();
}

TEST_F(ParentsPagesTest, AFilePerChildIsNamedWithTheChild) {
    const ClassReport report = readClassReport(folder);
    QStringList written;
    const QStringList failures = writeParentsFiles(out.path(), report, QDate(2027, 1, 4), &written);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith(QStringLiteral("Rotto"))) << failures[0].toStdString();
    QStringList files = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), 3);
    EXPECT_EQ(written.size(), 3);
    EXPECT_TRUE(files.contains(QStringLiteral("Resoconto Giulia Romano 2027-01-04.pdf"))) << files.join(QLatin1Char('|')).toStdString();
    for (const QString& f : files) EXPECT_FALSE(pdfText(QDir(out.path()).filePath(f)).trimmed().isEmpty()) << f.toStdString();
}

}  // namespace
}  // namespace contalino::teacher
