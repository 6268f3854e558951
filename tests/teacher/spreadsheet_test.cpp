// The spreadsheet file, byte by byte as LibreOffice Calc reads it in an Italian setup.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "teacher/classreport.h"
#include "teacher/spreadsheet.h"
#include "teacher/teacherwindow.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace contalino::teacher {
namespace {

QStringList rowsOf(const QByteArray& csv) {
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";
    EXPECT_TRUE(csv.endsWith("\r\n"));
    EXPECT_FALSE(csv.mid(3).replace("\r\n", "").contains('\n')) << "CR LF line ends only";
    return QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

TEST(Spreadsheet, OneRowPerChildAndExerciseInTheItalianForm) {
    test::TestApp t;
    t.makeStudentDisk(QStringLiteral("Giulia"));
    t.writeSettings(0, 8, QStringLiteral("60"), 8, 75);
    // 5 right in 90 s with a 60 s limit: 3 count; the page draws Int(3 x 100 / 8) = 37 % of the bar.
    t.writeDiskFile(QStringLiteral("eseguito08.kvr"), " 4 \r\n 1 \r\n 30 \r\n02/12/2026\r\n 5 \r\n 0 \r\n 90 \r\n3/12/26\r\n");
    const DiskReport giulia = readDisk(*t.drive, t.disk.path());
    DiskReport odd = giulia;
    const QStringList rows = rowsOf(spreadsheetCsv({{QStringLiteral("Giulia"), &giulia}, {QStringLiteral("=HYPERLINK(\"x\";\"y\")"), &odd}}));
    ASSERT_EQ(rows.size(), 1 + 2 * 48);
    EXPECT_EQ(rows[0], QStringLiteral("Bambino;Pagina;Esercizio;Nel percorso;Esatte richieste;Soglia %;Tempo massimo (s);Volte;Ultime esatte;"
                                      "Ultimi errori;Ultimi secondi;Ultima data;Barra %;Esito"));
    EXPECT_EQ(rows[1], QStringLiteral("Giulia;1;Dalla voce al grafema - 1;no;;;;0;;;;;;"));
    EXPECT_EQ(rows[9], QStringLiteral("Giulia;1;Numero precedente;sì;8;75;60;2;5;0;90;03/12/2026;37,0;da superare"));
    // A name that looks like a formula stays text; one with the separator is quoted.
    EXPECT_TRUE(rows[49].startsWith(QStringLiteral("\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\";1;"))) << rows[49].toStdString();
    for (const QString& row : rows.mid(1, 48)) EXPECT_EQ(row.count(QLatin1Char(';')), 13) << row.toStdString();
}

TEST(Spreadsheet, TheWindowAndTheToolWriteTheClass) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Luca"), QStringLiteral("Anna")});
    disk::writeSettings(Drive::at(folder / "Luca"), disk::fileKey(2, 1), {.requiredCount = 10, .passPercentage = 80});
    disk::appendResult(Drive::at(folder / "Luca"), disk::fileKey(2, 1), {10, 0, 30, QStringLiteral("10/12/2026")});
    QTemporaryDir out;
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openFolder(dir.path());
    const QString fromWindow = out.filePath(QStringLiteral("classe.csv"));
    ASSERT_TRUE(w.exportSpreadsheet(fromWindow));
    QFile f(fromWindow);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QStringList rows = rowsOf(bytes);
    ASSERT_EQ(rows.size(), 1 + 2 * 48);
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Anna;1;")));
    EXPECT_EQ(rows[49 + 21], QStringLiteral("Luca;3;Confronta i numeri;sì;10;80;;1;10;0;30;10/12/2026;100,0;fatto"));

    const QString fromTool = out.filePath(QStringLiteral("disco.csv"));
    QProcess p;
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), {QStringLiteral("classe"), dir.path(), QStringLiteral("--csv"), fromTool});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile g(fromTool);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), bytes);
}

}  // namespace
}  // namespace contalino::teacher
