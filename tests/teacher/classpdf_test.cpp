// The class PDF as a teacher reads it: what the window's help column says, whole, in type of
// 10 points or more, and cells whose colours meet without white specks between them.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "teacher/class/classreport.h"
#include "teacher/reports/reportpdf.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool), args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A class of three: Giulia stuck on three exercises (three runs each, no bar), the others not yet started.
class ClassPdfPrint : public ::testing::Test {
protected:
    ClassPdfPrint() {
        folder = fs::path(dir.path().toStdString()) / "2A";
        fs::create_directory(folder);
        classroom::addChildren(folder, {QStringLiteral("Giulia Romano"), QStringLiteral("Pietro Neri"), QStringLiteral("Anna")});
        for (const char* child : {"Giulia Romano", "Pietro Neri", "Anna"})
            for (int i = 0; i < 4; ++i) disk::writeSettings(Drive::at(folder / child), disk::fileKey(0, i), {.timeLimitActive = false, .requiredCount = 10, .passPercentage = 80});
        for (int i = 0; i < 3; ++i) {
            std::ofstream out(folder / "Giulia Romano" / ("eseguito" + disk::fileKey(0, i).toStdString()), std::ios::binary);
            for (int run = 0; run < 3; ++run) out << " 1 \r\n 3 \r\n 30 \r\n03/12/2026\r\n";
        }
        report = readClassReport(folder);
        pdf = dir.filePath(QStringLiteral("classe.pdf"));
        QString error;
        EXPECT_TRUE(writeClassPdf(pdf, report, QDate(2026, 12, 4), &error)) << error.toStdString();
    }
    QTemporaryDir dir;
    fs::path folder;
    ClassReport report;
    QString pdf;
};

TEST_F(ClassPdfPrint, TheHelpColumnSaysWhatTheWindowSaysWhole) {
    QString shown = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    shown.replace(QChar(0x00A0), QLatin1Char(' '));
    shown = shown.simplified();
    const auto giulia = std::find_if(report.children.begin(), report.children.end(),
                                     [](const ChildReport& c) { return c.child.name == QStringLiteral("Giulia Romano"); });
    ASSERT_NE(giulia, report.children.end());
    const QStringList help = giulia->helpNeeded();
    ASSERT_EQ(help.size(), 3);
    for (const QString& line : help) EXPECT_TRUE(shown.contains(line)) << line.toStdString() << " not in:\n" << shown.toStdString();
    EXPECT_TRUE(help[0].endsWith(QStringLiteral(": 3 volte, 0%"))) << help[0].toStdString();
}

TEST_F(ClassPdfPrint, TheTableIsInTypeOfTenPointsOrMore) {
    // Each word's box, from the top of its tallest letter to the bottom of its lowest: for
    // DejaVu Sans 1.17 times the size in points.
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int checked = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        const QString w = m.captured(5);
        if (w != QStringLiteral("Giulia") && w != QStringLiteral("Pietro") && w != QStringLiteral("volte,") && w != QStringLiteral("fare"))
            continue;
        ++checked;
        const double points = (m.captured(4).toDouble() - m.captured(2).toDouble()) / 1.17;
        EXPECT_GE(points, 9.9) << w.toStdString() << " is in " << points << " pt";
    }
    EXPECT_GE(checked, 6);
}

TEST_F(ClassPdfPrint, NeighbouringCellsMeetWithoutWhiteSpecks) {
    const QString base = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
    const QImage page(base + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // Giulia's row: the help cell and her three exercises, all in the red of a child to help,
    // side by side. Along its line of most red, from the first red to the last, nothing is white.
    auto red = [](QRgb c) { return qRed(c) > 230 && qGreen(c) > 110 && qGreen(c) < 170 && qBlue(c) > 110 && qBlue(c) < 170; };
    int bestY = -1, most = 0;
    for (int y = 0; y < page.height(); ++y) {
        int n = 0;
        for (int x = 0; x < page.width(); ++x) n += red(page.pixel(x, y));
        if (n > most) most = n, bestY = y;
    }
    ASSERT_GT(most, page.width() / 4) << "no row of red cells";
    // The line just inside the row's top, where no text is.
    int inside = 0;
    while (!red(page.pixel(inside, bestY))) ++inside;
    int top = bestY;
    while (top > 0 && red(page.pixel(inside, top - 1))) --top;
    const int y = top + 2;
    int first = -1, last = -1;
    for (int x = 0; x < page.width(); ++x)
        if (red(page.pixel(x, y))) {
            if (first < 0) first = x;
            last = x;
        }
    ASSERT_GT(last, first);
    int white = 0;
    for (int x = first; x <= last; ++x) {
        const QRgb c = page.pixel(x, y);
        white += qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240;
    }
    EXPECT_EQ(white, 0) << "white specks between the cells of one row (y " << y << ", x " << first << ".." << last << ")";
}

}  // namespace
}  // namespace contalino::teacher
