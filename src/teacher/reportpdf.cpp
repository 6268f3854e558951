#include "teacher/reportpdf.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace contalino::teacher {

// Gives an empty text for an exercise off the path and "?" when its settings could not be read.
// Otherwise 20 required answers, a limit of 60 seconds and a threshold of 80 give "20 esatte in 60
// s, soglia 80%"; with the limit off, the middle part becomes ", senza tempo".
QString targetText(const ExerciseReport& r) {
    if (!r.onPath) return {};
    if (!r.settingsRead) return QStringLiteral("?");
    const disk::Settings& s = r.settings;
    QString t = QStringLiteral("%1 esatt%2").arg(s.requiredCount).arg(s.requiredCount == 1 ? QStringLiteral("a") : QStringLiteral("e"));
    t += s.timeLimitActive ? QStringLiteral(" in %1 s").arg(s.timeLimitSeconds) : QStringLiteral(", senza tempo");
    return t + QStringLiteral(", soglia %1%").arg(s.passPercentage);
}

// Singular endings are used only for exactly one, so one right answer and no errors in 35 seconds
// read "1 esatta, 0 errori, 35 s".
QString resultText(const disk::Result& r) {
    return QStringLiteral("%1 esatt%2, %3 error%4, %5 s")
        .arg(r.correct)
        .arg(r.correct == 1 ? QStringLiteral("a") : QStringLiteral("e"))
        .arg(r.errors)
        .arg(r.errors == 1 ? QStringLiteral("e") : QStringLiteral("i"))
        .arg(r.seconds);
}

QString runsText(std::size_t runs) { return runs == 1 ? QStringLiteral("1 volta") : QStringLiteral("%1 volte").arg(runs); }

// The green share of the full bar as a whole percentage: 15 out of 20 gives 75. An unknown
// standing or a full value of zero or less returns 0, which also avoids dividing by zero. Callers
// that must tell "unknown" from a real 0 have to test standingKnown themselves, as paintBar()
// does.
int barPercent(const ExerciseReport& r) {
    if (!r.standingKnown || r.standing.full <= 0) return 0;
    return std::clamp(int(std::lround(r.standing.green * 100 / r.standing.full)), 0, 100);
}

namespace {

const QColor kGreen(0x00, 0xC0, 0x00), kRed(0xFF, 0x00, 0x00), kGrey(0x70, 0x70, 0x70), kRule(0xB0, 0xB0, 0xB0);

// Millimetres to device pixels.
struct Mm {
    // Device pixels per millimetre, derived from the resolution: at 300 dots per inch it is 300 /
    // 25.4, about 11.8.
    double perMm;
    double operator()(double mm) const { return mm * perMm; }
};

QFont font(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // No ligatures: a teacher searching or copying the PDF's text finds "file", not "ﬁle".
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Right (green) and wrong (red) answers of the last runs, side by side for each run.
void paintChart(QPainter& p, const QRectF& box, const std::vector<disk::Result>& records, const Mm& mm) {
    if (records.empty()) return;
    constexpr std::size_t kRuns = 10;
    // Only the newest runs are drawn, taken from the end of the list: with 14 records the chart
    // starts at index 4.
    const std::size_t first = records.size() > kRuns ? records.size() - kRuns : 0;
    // Both colours share one scale, set by the largest count among the runs shown. Starting at 1
    // keeps the division below valid when all counts are zero.
    int top = 1;
    for (std::size_t i = first; i < records.size(); ++i) top = std::max({top, int(records[i].correct), int(records[i].errors)});
    p.setPen(QPen(kRule, mm(0.2)));
    p.drawLine(box.bottomLeft(), box.bottomRight());
    // Room for at least six runs, so that one or two runs do not become wide blocks.
    const double slot = box.width() / double(std::max<std::size_t>(records.size() - first, 6)), bar = slot * 0.38;
    for (std::size_t i = first; i < records.size(); ++i) {
        const double x = box.left() + slot * double(i - first) + slot * 0.1;
        const auto height = [&](int v) { return box.height() * double(std::max(v, 0)) / double(top); };
        p.fillRect(QRectF(x, box.bottom() - height(records[i].correct), bar, height(records[i].correct)), kGreen);
        p.fillRect(QRectF(x + bar, box.bottom() - height(records[i].errors), bar, height(records[i].errors)), kRed);
    }
}

// The red bar is painted in full and the green part laid over it, so what stays red is the part
// still missing. The 11 mm taken from the width hold the percentage. An unknown standing leaves
// the bar red with a "?" beside it, and an exercise off the path draws nothing.
void paintBar(QPainter& p, const QRectF& box, const ExerciseReport& r, const Mm& mm) {
    if (!r.onPath) return;
    const QRectF bar(box.left(), box.center().y() - mm(2.5), box.width() - mm(11), mm(5));
    p.fillRect(bar, kRed);
    if (r.standingKnown) p.fillRect(QRectF(bar.left(), bar.top(), bar.width() * barPercent(r) / 100.0, bar.height()), kGreen);
    p.setPen(Qt::black);
    p.drawText(QRectF(bar.right(), box.top(), mm(11), box.height()), Qt::AlignRight | Qt::AlignVCenter,
               r.standingKnown ? QStringLiteral("%1%").arg(barPercent(r)) : QStringLiteral("?"));
}

struct Column {
    const char* heading;
    double widthMm;
};
constexpr Column kColumns[] = {{"Esercizio", 64}, {"Obiettivo", 54}, {"Volte", 13}, {"Ultima volta", 46},
                               {"Barra", 30}, {"Esito", 32}, {"Esatte e errori", 34}};

void paintSheet(QPainter& p, const QRectF& page, const DiskReport& report, const QDate& date, int sheet, const Mm& mm) {
    double y = page.top();
    p.setPen(Qt::black);
    const QString day = date.toString(QStringLiteral("dd/MM/yyyy"));
    p.setFont(font(11));
    const double dayWidth = p.fontMetrics().horizontalAdvance(day) + mm(6);
    p.drawText(QRectF(page.left(), y, page.width(), mm(9)), Qt::AlignRight | Qt::AlignVCenter, day);
    // The title keeps clear of the date: a long name is cut with an ellipsis.
    p.setFont(font(16, true));
    const QString name = report.studentName.isEmpty() ? QStringLiteral("(nome mancante)") : oneLine(report.studentName, 200);
    const QRectF titleBox(page.left(), y, page.width() - dayWidth, mm(9));
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(QStringLiteral("Contalino — resoconto di %1").arg(name), Qt::ElideRight, int(titleBox.width())));
    y += mm(10);
    p.setFont(font(11, true));
    p.drawText(QRectF(page.left(), y, page.width(), mm(7)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Pagina %1 di 5 del percorso").arg(sheet));
    y += mm(9);

    const double rowHeight = mm(14);
    // The columns share the page's width, whatever paper and orientation the printer has.
    double designed = 0;
    for (const Column& c : kColumns) designed += c.widthMm;
    const auto width = [&](const Column& c) { return page.width() * c.widthMm / designed; };
    double x = page.left();
    p.setFont(font(9, true));
    for (const Column& c : kColumns) {
        p.drawText(QRectF(x + mm(1), y, width(c) - mm(2), mm(6)), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(c.heading));
        x += width(c);
    }
    y += mm(6);
    p.setPen(QPen(Qt::black, mm(0.3)));
    p.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));

    QStringList problems;
    for (const ExerciseReport& r : report.exercises) {
        if (r.exercise->page != sheet) continue;
        for (const QString& problem : r.problems) problems << QStringLiteral("%1: %2").arg(title(*r.exercise), problem);
        const QColor ink = r.onPath ? QColor(Qt::black) : kGrey;
        std::array<QString, 7> cells;
        cells[0] = title(*r.exercise);
        cells[1] = r.onPath ? targetText(r) : QStringLiteral("non nel percorso");
        cells[2] = QString::number(r.runCount);
        if (!r.records.empty()) cells[3] = resultText(r.records.back()) + QLatin1Char('\n') + r.records.back().date;
        cells[5] = r.onPath ? verdict(r) : QString();
        x = page.left();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const QRectF cell(x + mm(1), y + mm(1), width(kColumns[c]) - mm(2), rowHeight - mm(2));
            p.setPen(ink);
            p.setFont(font(c == 0 ? 10 : 9, c == 5));
            if (c == 4) paintBar(p, cell, r, mm);
            else if (c == 6) paintChart(p, cell, r.records, mm);
            else p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, cells[c]);
            x += width(kColumns[c]);
        }
        y += rowHeight;
        p.setPen(QPen(kRule, mm(0.2)));
        p.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    }

    y += mm(3);
    p.setPen(Qt::black);
    p.setFont(font(8));
    if (sheet == 1)
        for (const QString& problem : report.studentProblems) problems.prepend(problem);
    for (const QString& problem : problems) {
        const QRectF box(page.left(), y, page.width(), page.bottom() - y);
        const QRectF used = p.boundingRect(box, Qt::TextWordWrap, QStringLiteral("Da controllare: ") + problem);
        if (used.bottom() > page.bottom()) break;
        p.drawText(box, Qt::TextWordWrap, QStringLiteral("Da controllare: ") + problem);
        y = used.bottom() + mm(1);
    }
    p.setFont(font(8));
    p.setPen(kGrey);
    p.drawText(QRectF(page.left(), page.bottom() - mm(5), page.width(), mm(5)), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Barra: verde la parte fatta, rossa quella che manca. Grafico: esatte in verde, errori in rosso, "
                              "per le ultime volte."));
}

}  // namespace

QPageLayout reportLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

bool paintReport(QPagedPaintDevice& device, const DiskReport& report, const QDate& date) {
    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    const Mm mm{device.logicalDpiX() / 25.4};
    const QRectF page(0, 0, device.width(), device.height());
    for (int sheet = 1; sheet <= 5; ++sheet) {
        if (sheet > 1) device.newPage();
        paintSheet(p, page, report, date, sheet, mm);
    }
    return p.end();
}

bool writeReportPdf(const QString& file, const DiskReport& report, const QDate& date, QString* error) {
    // Whole or not at all: the PDF goes to a temporary file beside the target, which replaces it
    // only once every byte is on the disk; a full disk leaves the earlier report as it was.
    QSaveFile out(file);
    bool ok = out.open(QIODevice::WriteOnly);
    if (ok) {
        QPdfWriter writer(&out);
        writer.setResolution(300);
        writer.setPageLayout(reportLayout());
        writer.setCreator(QStringLiteral("Contalino"));
        writer.setTitle(QStringLiteral("Contalino — resoconto di %1").arg(oneLine(report.studentName)));
        ok = paintReport(writer, report, date);
    }
    ok = ok && out.error() == QFileDevice::NoError && out.commit();
    if (!ok) {
        out.cancelWriting();
        if (error) *error = QStringLiteral("Non riesco a scrivere il resoconto in %1.").arg(file);
    }
    return ok;
}

}  // namespace contalino::teacher
