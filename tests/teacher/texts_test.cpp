// The teacher's side whole in English: no Italian text in its sources that never reaches the
// translation, and the parents' page, the class PDF and the spreadsheets of an English desktop
// read back without Italian words.
#include "core/catalogue.h"
#include "core/language.h"
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "support/fakes.h"
#include "teacher/class/classreport.h"
#include "teacher/reports/reportpdf.h"
#include "teacher/reports/spreadsheet.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

// Words of Italian prose that no code literal (file name, key, format) holds: function words and
// the teacher's everyday vocabulary.
const std::set<QString> kItalianWords = [] {
    std::set<QString> words;
    for (const char* w : {"di", "il", "la", "le", "lo", "gli", "che", "non", "per", "con", "del", "della", "delle", "dei", "degli", "una",
                          "un", "uno", "e", "è", "sono", "dal", "nel", "nella", "alla", "al", "ai", "ha", "hai", "ho", "si", "se", "ma",
                          "anche", "ancora", "più", "già", "c'è", "qui", "questo", "questa", "quello", "quella", "fatto", "superato",
                          "esercizio", "esercizi", "obiettivo", "obiettivi", "volte", "volta", "barra", "esito", "esatte", "errori",
                          "esatta", "errore", "resoconto", "alunno", "bambino", "bambini", "classe", "cartella", "dischetto", "pagina",
                          "legenda", "verde", "rossa", "parte", "manca", "tempo", "settimana", "risultati", "figura", "nome", "scegli",
                          "vuoi", "ultima", "fare", "aiutare"})  // "e" counts only between blanks (a colour is "#e0b000")
        words.insert(QString::fromUtf8(w));
    return words;
}();

bool looksItalian(const QString& literal) {
    static const QRegularExpression word(QStringLiteral("[\\p{L}']+"));
    if (literal.contains(QStringLiteral(" e "))) return true;
    for (auto it = word.globalMatch(literal.toLower()); it.hasNext();)
        if (const QString w = it.next().captured(); w != QStringLiteral("e") && kItalianWords.count(w)) return true;
    static const QRegularExpression accented(QStringLiteral("[àèìòù]"));
    return accented.match(literal).hasMatch();
}

struct Literal {
    QString text;
    int line;
    QString before;  // the code just before it (adjacent literals skipped)
};

// The string literals of a C++ source, outside comments, each with the code that leads to it.
std::vector<Literal> literalsOf(const QString& source) {
    std::vector<Literal> found;
    QString code;  // the code seen so far, literals and comments left out
    int line = 1;
    bool lastWasLiteral = false;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('\n')) ++line;
        if (c == QLatin1Char('/') && i + 1 < source.size() && source[i + 1] == QLatin1Char('/')) {
            while (i < source.size() && source[i] != QLatin1Char('\n')) ++i;
            ++line;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < source.size() && source[i + 1] == QLatin1Char('*')) {
            for (i += 2; i + 1 < source.size() && !(source[i] == QLatin1Char('*') && source[i + 1] == QLatin1Char('/')); ++i)
                if (source[i] == QLatin1Char('\n')) ++line;
            ++i;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            for (++i; i < source.size() && source[i] != QLatin1Char('\''); ++i)
                if (source[i] == QLatin1Char('\\')) ++i;
            code += QStringLiteral("'?'");
            continue;
        }
        if (c == QLatin1Char('"')) {
            QString text;
            const int at = line;
            for (++i; i < source.size() && source[i] != QLatin1Char('"'); ++i) {
                if (source[i] == QLatin1Char('\\')) text += source[i++];
                text += source[i];
            }
            // "a" "b": one literal, led by what led to "a".
            if (lastWasLiteral) found.back().text += text;
            else found.push_back({text, at, code.right(60).simplified()});
            lastWasLiteral = true;
            continue;
        }
        if (!c.isSpace()) lastWasLiteral = false;
        code += c;
    }
    return found;
}

bool reachesTheTranslation(const QString& before) {
    // A header's name is no text.
    static const QRegularExpression include(QStringLiteral("#\\s*include\\s*$"));
    if (include.match(before).hasMatch()) return true;
    // tr("…"), QT_TR_NOOP("…"), SPOKEN("…"), and QT_TRANSLATE_NOOP("contalino", "…") whose context is the literal left out.
    static const QRegularExpression call(
        QStringLiteral("((\\btr|QT_TR_NOOP|QT_TR_NOOP_UTF8|SPOKEN|SPOKEN_UTF8)\\s*\\(|(QT_TRANSLATE_NOOP|\\btranslate)\\s*\\(\\s*,)\\s*$"));
    return call.match(before).hasMatch();
}

// What the scan finds in a snippet: it tells shown text from the rest.
TEST(TeacherTexts, TheScanTellsATextLeftOutOfTheTranslation) {
    const struct {
        const char* source;
        bool leftOut;
    } cases[] = {
        {R"(label->setText(QStringLiteral("Spunta «Nel percorso» per gli esercizi"));)", true},
        {R"(label->setText(tr("Spunta «Nel percorso» per gli esercizi"));)", false},
        {R"(x = tr("Il dischetto "
                   "non c'è."); )", false},
        {R"(constexpr Column k[] = {{"Esercizio", 46}};)", true},
        {R"(constexpr Column k[] = {{QT_TR_NOOP("Esercizio"), 46}};)", false},
        {R"(a + QStringLiteral(" e ") + b)", true},
        {R"(f(QT_TRANSLATE_NOOP("contalino", "Uso: contalino-insegnante [CARTELLA]"));)", false},
        {R"(w->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #e0b000; }"));)", false},
        {R"(#include "path/resoconto.h")", false},
        {R"(// "Cominciare una nuova settimana" in a comment
            f(QStringLiteral("dd/MM/yyyy"));)", false},
    };
    for (const auto& c : cases) {
        bool leftOut = false;
        for (const Literal& l : literalsOf(QString::fromUtf8(c.source))) leftOut = leftOut || (looksItalian(l.text) && !reachesTheTranslation(l.before));
        EXPECT_EQ(leftOut, c.leftOut) << c.source;
    }
}

// Every Italian text of the teacher's window, its reports and its tool goes through tr(): the
// build's count of translated texts sees it, and the English desktop shows it in English.
TEST(TeacherTexts, EveryTextOfTheTeachersSideReachesTheTranslation) {
    // Literals that are no text for people: names on the disk and in the settings, keys.
    const std::set<QString> notShown{QStringLiteral("Impostazionikvr/alunno.kvr"), QStringLiteral("obiettivi"),  // a change's kind, stored
                                     QStringLiteral("ultima/classe"), QStringLiteral("classe"), QStringLiteral("risultati"),  // keys
                                     QStringLiteral("annullamento"),
                                     // contalino-disco's commands and option values, the words a teacher types
                                     QStringLiteral("--lingua-di-casa"), QStringLiteral("--lingua-di-casa-quando"), QStringLiteral("errore"),
                                     QStringLiteral("si"), QString::fromUtf8("sì"), QStringLiteral("uno"), QStringLiteral("resoconto"),
                                     QStringLiteral("nuova-settimana"), QStringLiteral("figura"),
                                     // the self-moving path's file (passo.txt): its keys and its layout
                                     QStringLiteral("nuovi-a-settimana"), QStringLiteral("da-solo=%1\\nnuovi-a-settimana=%2\\n"),
                                     // the first line of a plan's file in the school's folder
                                     QStringLiteral("Contalino, piano della classe"),
                                     // the class tab's order as the settings keep it, and its keywords
                                     QStringLiteral("classe/ordine"), QStringLiteral("classe/ordine-discendente"),
                                     QStringLiteral("classe/ordine-esercizio"), QStringLiteral("nome"), QStringLiteral("esercizio"),
                                     // the particles of a surname ("Della Rovere"), matched in a name, never shown
                                     QStringLiteral("di"), QStringLiteral("del"), QStringLiteral("della"), QStringLiteral("dei"),
                                     QStringLiteral("degli"), QStringLiteral("delle"), QStringLiteral("dal"), QStringLiteral("la"),
                                     QStringLiteral("lo"), QStringLiteral("le"), QStringLiteral("al")};
    const QString root = QStringLiteral(CONTALINO_TRANSLATIONS_DIR "/..");
    int files = 0;
    for (const QString& folder : {QStringLiteral("/src/teacher"), QStringLiteral("/tools/insegnante"), QStringLiteral("/tools/disco")}) {
        QDirIterator it(root + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            for (const Literal& l : literalsOf(QString::fromUtf8(f.readAll())))
                if (looksItalian(l.text) && !notShown.count(l.text) && !reachesTheTranslation(l.before))
                    ADD_FAILURE() << QDir(root).relativeFilePath(path).toStdString() << ":" << l.line << ": \"" << l.text.toStdString()
                                  << "\" never reaches tr()";
        }
    }
    EXPECT_GT(files, 20) << "the sources were not found under " << root.toStdString();
}

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The Italian words an English page shows, the children's names and the exercises' own captions
// (the catalogue's, which stay as the child sees them on the screen) left out.
QStringList italianWordsIn(QString shown, const QStringList& names) {
    for (const QString& n : names) shown.remove(n);
    for (const Exercise& e : catalogue::all()) shown.remove(title(e)), shown.remove(plainTitle(e));
    QStringList words;
    static const QRegularExpression word(QStringLiteral("[\\p{L}']+"));
    for (auto it = word.globalMatch(shown); it.hasNext();) {
        const QString w = it.next().captured();
        if ((w.size() > 1 || w == QStringLiteral("e")) && kItalianWords.count(w.toLower())) words << w;
    }
    words.removeDuplicates();
    return words;
}

TEST(TeacherTexts, TheEnglishParentsPageClassPdfAndSpreadsheetHoldNoItalianWords) {
    QTemporaryDir dir;
    const fs::path classFolder = fs::path(dir.path().toStdString()) / "2A";
    fs::create_directory(classFolder);
    const QStringList names{QStringLiteral("Giulia Romano"), QStringLiteral("Pietro Neri")};
    classroom::addChildren(classFolder, names);
    for (const QString& n : names) {
        const Drive d = Drive::at(classFolder / n.toStdString());
        for (int i = 0; i < 3; ++i) disk::writeSettings(d, disk::fileKey(0, i), {.timeLimitActive = i == 1, .timeLimitSeconds = 60, .requiredCount = 10, .passPercentage = 80});
        std::ofstream(classFolder / n.toStdString() / "eseguito00.kvr", std::ios::binary) << " 3 \r\n 2 \r\n 30 \r\n03/12/2026\r\n 2 \r\n 2 \r\n 30 \r\n03/12/2026\r\n 1 \r\n 2 \r\n 30 \r\n03/12/2026\r\n";
    }
    ASSERT_TRUE(language::use(QStringLiteral("en"), test::programFolder()));
    const ClassReport report = readClassReport(classFolder);
    const QString parents = dir.filePath(QStringLiteral("parents.pdf")), whole = dir.filePath(QStringLiteral("class.pdf"));
    QString error;
    ASSERT_TRUE(writeReportPdf(parents, report.children[0].disk, QDate(2026, 12, 4), &error)) << error.toStdString();
    ASSERT_TRUE(writeClassPdf(whole, report, QDate(2026, 12, 4), &error)) << error.toStdString();
    const QString csv = dir.filePath(QStringLiteral("class.csv"));
    ASSERT_TRUE(writeSpreadsheet(csv, sheetOf(report), &error)) << error.toStdString();
    QFile sheet(csv);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const struct {
        const char* what;
        QString shown;
    } pages[] = {{"the parents' page", pdfText(parents)}, {"the class PDF", pdfText(whole)}, {"the spreadsheet", QString::fromUtf8(sheet.readAll())}};
    language::use(QStringLiteral("it"), test::programFolder());
    for (const auto& p : pages) {
        EXPECT_GT(p.shown.size(), 100) << p.what << " read back empty";
        EXPECT_EQ(italianWordsIn(p.shown, names), QStringList()) << p.what << ":\n" << p.shown.toStdString();
    }
}

}  // namespace
}  // namespace contalino::teacher
