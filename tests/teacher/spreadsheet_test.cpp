// The spreadsheet files: the CSV byte by byte as LibreOffice Calc reads it in an Italian setup,
// the .ods as any spreadsheet program reads its cells.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "teacher/class/classreport.h"
#include "teacher/reports/spreadsheet.h"
#include "teacher/window/teacherwindow.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <zip.h>

#include <map>

namespace contalino::teacher {
namespace {

// What contalino-disco writes into `file` when run with these arguments (it must end well).
QByteArray toolWrites(const QStringList& args, const QString& file) {
    QProcess p;
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), args);
    EXPECT_TRUE(p.waitForFinished(-1));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

// Checks the byte form, then returns the rows with the header at index 0. With 48 exercises a
// child, exercise n of child c, both counted from 0, is at row 1 + 48 x c + n.
QStringList rowsOf(const QByteArray& csv) {
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";
    EXPECT_TRUE(csv.endsWith("\r\n"));
    EXPECT_FALSE(csv.mid(3).replace("\r\n", "").contains('\n')) << "CR LF line ends only";
    // The final CR LF leaves an empty last piece, and skipping empty parts keeps it out of the row
    // counts.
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
    const QStringList rows = rowsOf(spreadsheetCsv({{QStringLiteral("Giulia"), &giulia},
                                                    {QStringLiteral("=HYPERLINK(\"x\";\"y\")"), &odd},
                                                    {QString::fromUtf8("Lu\x01" "ca\x1b" "[31m\x7f"), &odd}}));
    ASSERT_EQ(rows.size(), 1 + 3 * 48);
    EXPECT_TRUE(rows[97].startsWith(QStringLiteral("Luca[31m;1;"))) << "control characters dropped, as the .ods drops them";
    EXPECT_EQ(rows[0], QStringLiteral("Bambino;Pagina;Esercizio;Nel percorso;Esatte richieste;Soglia %;Tempo massimo (s);Volte;Ultime esatte;"
                                      "Ultimi errori;Ultimi secondi;Ultima data;Barra %;Esito"));
    EXPECT_EQ(rows[1], QStringLiteral("Giulia;1;0 Dalla voce al grafema - 1;no;;;;0;;;;;;"));
    EXPECT_EQ(rows[9], QStringLiteral("Giulia;1;8 Numero precedente;sì;8;75;60;2;5;0;90;03/12/2026;37,0;da superare"));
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
    EXPECT_EQ(rows[49 + 21], QStringLiteral("Luca;3;1 Confronta i numeri;sì;10;80;;1;10;0;30;10/12/2026;100,0;fatto"));

    const QString fromTool = out.filePath(QStringLiteral("disco.csv"));
    EXPECT_EQ(toolWrites({QStringLiteral("classe"), dir.path(), QStringLiteral("--csv"), fromTool}, fromTool), bytes);
}

// What a spreadsheet program finds in an .ods file: its entries, and each sheet's cells with
// their types.
struct OdsRead {
    QStringList entries;
    bool mimetypeFirstAndStored = false;
    QByteArray content;
    // sheet name -> rows -> cells as "type:value" ("string:Luca", "float:3", "date:2026-12-10",
    // "percentage:0.4", "" for an empty cell)
    std::map<QString, std::vector<QStringList>> sheets;
    // Stays false when the bytes do not open as an archive, so callers assert it before they look
    // into the sheets.
    bool wellFormed = false;
};

OdsRead readOds(const QByteArray& bytes) {
    OdsRead out;
    zip_error_t error;
    // The 0 leaves the buffer with the caller: libzip reads from it without freeing it, so the
    // bytes must stay alive until zip_close.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* z = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!z) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        out.entries << QString::fromUtf8(st.name);
        // Programs can recognise an .ods by this entry at the very start of the file, which works
        // when it comes first and is not compressed.
        if (i == 0) out.mimetypeFirstAndStored = QByteArray(st.name) == "mimetype" && st.comp_method == ZIP_CM_STORE;
        if (QByteArray(st.name) == "content.xml") {
            zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
            out.content.resize(qsizetype(st.size));
            zip_fread(f, out.content.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    QXmlStreamReader x(out.content);
    // A table opens before its rows and a row before its cells, so this name and the back() below
    // belong to the element being read.
    QString sheet;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("table")) sheet = a.value(QStringLiteral("table:name")).toString();
        else if (x.name() == QLatin1String("table-row")) out.sheets[sheet].emplace_back();
        else if (x.name() == QLatin1String("table-cell")) {
            const QString type = a.value(QStringLiteral("office:value-type")).toString();
            QString value = type == QLatin1String("date") ? a.value(QStringLiteral("office:date-value")).toString()
                                                          : a.value(QStringLiteral("office:value")).toString();
            // A text cell keeps its text in child elements, not in an attribute. Reading it also
            // moves the parser on to the cell's end tag.
            if (type == QLatin1String("string")) value = x.readElementText(QXmlStreamReader::IncludeChildElements);
            out.sheets[sheet].back() << (type.isEmpty() ? QString() : type + QLatin1Char(':') + value);
        }
    }
    // The loop ends at the document's end and at a parse error alike, so the error state tells
    // which it was.
    out.wellFormed = !x.hasError();
    if (x.hasError()) ADD_FAILURE() << x.errorString().toStdString() << " at " << x.lineNumber() << ":" << x.columnNumber();
    return out;
}

TEST(Spreadsheet, AnOdsFileHoldsTypedCellsThatAnyNameLeavesWhole) {
    OdsSheet sheet{QStringLiteral("Prova [1]"), {QStringLiteral("Nome"), QStringLiteral("Volte"), QStringLiteral("Barra"), QStringLiteral("Data")}, {}, {}};
    sheet.rows.push_back({QStringLiteral("=HYPERLINK(\"x\")"), 3.0, Percent{0.4}, QDate(2026, 12, 10)});
    // XML 1.0 does not allow U+0001 even when escaped, so it has to be dropped, while < and & must
    // be escaped to come back unchanged. The three OdsCell() are empty cells.
    sheet.rows.push_back({QStringLiteral("Zo\u00EB\x01 <b>&"), OdsCell(), OdsCell(), OdsCell()});
    const OdsRead r = readOds(odsBytes({sheet}));
    EXPECT_TRUE(r.mimetypeFirstAndStored);
    EXPECT_TRUE(r.entries.contains(QStringLiteral("META-INF/manifest.xml")));
    ASSERT_TRUE(r.wellFormed) << "a control character from a disk leaves the file readable";
    ASSERT_EQ(r.sheets.size(), 1u);
    const auto& rows = r.sheets.begin()->second;
    EXPECT_EQ(r.sheets.begin()->first, QStringLiteral("Prova -1-")) << "a sheet name other programs take";
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (QStringList{QStringLiteral("string:=HYPERLINK(\"x\")"), QStringLiteral("float:3"), QStringLiteral("percentage:0.4"),
                                    QStringLiteral("date:2026-12-10")}))
        << "a name that looks like a formula is text";
    EXPECT_EQ(rows[2].value(0), QStringLiteral("string:Zo\u00EB <b>&"));
}

TEST(Spreadsheet, TheWindowAndTheToolWriteTheClassAsAnOdsWorkbook) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    classroom::addChildren(folder, {QStringLiteral("Luca"), QStringLiteral("Anna")});
    disk::writeSettings(Drive::at(folder / "Luca"), disk::fileKey(2, 1), {.requiredCount = 10, .passPercentage = 80});
    disk::appendResult(Drive::at(folder / "Luca"), disk::fileKey(2, 1), {4, 1, 30, QStringLiteral("09/12/2026")});
    disk::appendResult(Drive::at(folder / "Luca"), disk::fileKey(2, 1), {10, 0, 30, QStringLiteral("10/12/2026")});
    QTemporaryDir out;
    TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
    w.openFolder(dir.path());
    ASSERT_TRUE(w.classView().waitUntilRead());
    const QString fromWindow = out.filePath(QStringLiteral("classe.ods"));
    ASSERT_TRUE(w.exportSpreadsheet(fromWindow));
    QFile f(fromWindow);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const OdsRead r = readOds(f.readAll());
    ASSERT_TRUE(r.wellFormed);
    ASSERT_EQ(r.sheets.count(QStringLiteral("Classe")), 1u);
    const auto& table = r.sheets.at(QStringLiteral("Classe"));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].value(2), QStringLiteral("string:1 Confronta i numeri (pag. 3)"));
    EXPECT_EQ(table[2], (QStringList{QStringLiteral("string:Luca"), QStringLiteral("string:"), QStringLiteral("percentage:1")}));
    EXPECT_EQ(table[1].value(2), QStringLiteral("string:—")) << "Anna: not on her path";
    const auto& exercises = r.sheets.at(QStringLiteral("Esercizi"));
    ASSERT_EQ(exercises.size(), 1u + 2 * 48);
    EXPECT_EQ(exercises[49 + 21], (QStringList{QStringLiteral("string:Luca"), QStringLiteral("float:3"), QStringLiteral("string:1 Confronta i numeri"),
                                               QStringLiteral("string:sì"), QStringLiteral("float:10"), QStringLiteral("float:80"), QString(),
                                               QStringLiteral("float:2"), QStringLiteral("float:10"), QStringLiteral("float:0"),
                                               QStringLiteral("float:30"), QStringLiteral("date:2026-12-10"), QStringLiteral("percentage:1"),
                                               QStringLiteral("string:fatto")}));

    // The tool writes the same cells.
    const QString fromTool = out.filePath(QStringLiteral("disco.ods"));
    EXPECT_EQ(readOds(toolWrites({QStringLiteral("classe"), dir.path(), QStringLiteral("--ods"), fromTool}, fromTool)).content, r.content);

    // A child's workbook: every run read, typed.
    const OdsRead child =
        readOds(toolWrites({QStringLiteral("resoconto"), dir.path() + QStringLiteral("/Luca"), QStringLiteral("--ods"), fromTool}, fromTool));
    const auto& runs = child.sheets.at(QStringLiteral("Volte"));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1], (QStringList{QStringLiteral("float:3"), QStringLiteral("string:1 Confronta i numeri"), QStringLiteral("float:1"),
                                    QStringLiteral("float:4"), QStringLiteral("float:1"), QStringLiteral("float:30"), QStringLiteral("date:2026-12-09")}));
}

}  // namespace
}  // namespace contalino::teacher
