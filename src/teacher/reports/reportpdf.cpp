#include "teacher/reports/reportpdf.h"
#include "platform/texts.h"

#include "teacher/class/classreport.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "teacher/reports/pdfdrawing.h"
#include "teacher/weeks/weekschart.h"

#include <QFileInfo>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace contalino::teacher {

using namespace pdf;

QString columnTitle(const Exercise& e) { return exerciseName(e); }

namespace {

// Right (green) and wrong (red) answers of the last runs, side by side for each run.
void paintChart(QPainter& p, const QRectF& box, const std::vector<disk::Result>& records, const Mm& mm) {
    if (records.empty()) return;
    constexpr std::size_t kRuns = 10;
    const std::size_t first = records.size() > kRuns ? records.size() - kRuns : 0;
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
constexpr Column kColumns[] = {{QT_TR_NOOP("Esercizio"), 46}, {QT_TR_NOOP("Obiettivo"), 34}, {QT_TR_NOOP("Volte"), 13},
                               {QT_TR_NOOP("Ultima volta"), 36}, {QT_TR_NOOP("Barra"), 30}, {QT_TR_NOOP("Esito"), 22},
                               {QT_TR_NOOP("Esatte ed errori"), 30}};

void paintChildPage(QPainter& p, const QRectF& page, const DiskReport& report, const QDate& date, const Mm& mm,
                    const std::vector<WeekPoint>& weeks) {
    const QString name = report.studentName.isEmpty() ? tr("(nome mancante)") : oneLine(report.studentName, 200);
    double y = paintTitle(p, page, tr("Contalino — resoconto di %1").arg(name), date, mm);
    y = paintParagraph(p, page, y, parentsSentence(report), font(12), Qt::black) + mm(2);
    y = paintParagraph(p, page, y, barRule(), font(8.5), kGrey) + mm(3);

    std::vector<const ExerciseReport*> rows;
    QStringList problems = report.studentProblems;
    for (const ExerciseReport& r : report.exercises) {
        for (const QString& problem : r.problems) problems << QStringLiteral("%1: %2").arg(exerciseName(*r.exercise), problem);
        if (r.onPath) rows.push_back(&r);
    }
    // The columns share the page's width, whatever paper and orientation the printer has; the
    // rows share its height, so that a path of 48 exercises still fits on the one sheet.
    double designed = 0;
    for (const Column& c : kColumns) designed += c.widthMm;
    const auto width = [&](const Column& c) { return page.width() * c.widthMm / designed; };
    const double footer = mm(6) + mm(4.2) * double(std::min<qsizetype>(problems.size(), 4));
    // The weeks drawn below the table, when some week had work and the rows keep room to be read.
    const bool anyWeek = std::any_of(weeks.begin(), weeks.end(), [](const WeekPoint& w) { return w.passed.has_value(); });
    const double tableRoom = page.bottom() - footer - y - mm(9.5);
    // As tall as the rows leave it (at 7 mm a row), 50 to 85 mm; none when that is less than 50.
    const double chartRoom = std::min(mm(85), tableRoom - mm(7) * double(rows.size()));
    const double chartHeight = anyWeek && weeksChartsBuilt() && chartRoom >= mm(50) ? chartRoom : 0;
    const double rowHeight = std::clamp((tableRoom - chartHeight) / double(std::max<std::size_t>(rows.size(), 1)), mm(4.2), mm(13));
    const double scale = std::min(1.0, rowHeight / mm(11));  // smaller type in smaller rows
    double x = page.left();
    p.setFont(font(8.5, true));
    p.setPen(Qt::black);
    for (const Column& c : kColumns) {
        p.drawText(QRectF(x + mm(1), y, width(c) - mm(2), mm(8)), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, tr(c.heading));
        x += width(c);
    }
    y += mm(8.5);
    p.setPen(QPen(Qt::black, mm(0.3)));
    p.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    for (const ExerciseReport* r : rows) {
        std::array<QString, 7> cells;
        cells[0] = exerciseName(*r->exercise);
        cells[1] = targetText(*r);
        cells[2] = QString::number(r->runCount);
        if (!r->records.empty()) cells[3] = resultText(r->records.back()) + (scale < 0.7 ? QStringLiteral(" — ") : QStringLiteral("\n")) + r->records.back().date;
        cells[5] = verdict(*r);
        x = page.left();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const QRectF cell(x + mm(1), y + mm(0.5), width(kColumns[c]) - mm(2), rowHeight - mm(1));
            p.setPen(Qt::black);
            p.setFont(font(std::max(5.5, (c == 0 ? 10 : 9) * scale), c == 5));
            if (c == 4) paintBar(p, cell, *r, mm);
            else if (c == 6) paintChart(p, cell, r->records, mm);
            else p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, cells[c]);
            x += width(kColumns[c]);
        }
        y += rowHeight;
        p.setPen(QPen(kRule, mm(0.2)));
        p.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    }
    y += mm(2);
    if (chartHeight > 0) {
        const QRectF box(page.left(), y + mm(1), page.width(), chartHeight - mm(3));
        // About 3.5 pixels a millimetre: the chart's own type comes out at a size a parent reads.
        const QImage picture = weeksPicture(weeks, QSize(int(box.width() / mm(1) * 3.5), int(box.height() / mm(1) * 3.5)));
        if (!picture.isNull()) p.drawImage(box, picture);
        y += chartHeight;
    }
    for (const QString& problem : problems) {
        const QRectF box(page.left(), y, page.width(), page.bottom() - mm(6) - y);
        p.setFont(font(8));
        const QRectF used = p.boundingRect(box, Qt::TextWordWrap, tr("Da controllare: ") + problem);
        if (used.bottom() > page.bottom() - mm(6)) break;
        p.setPen(Qt::black);
        p.drawText(box, Qt::TextWordWrap, tr("Da controllare: ") + problem);
        y = used.bottom() + mm(1);
    }
    p.setFont(font(8));
    p.setPen(kGrey);
    p.drawText(QRectF(page.left(), page.bottom() - mm(5), page.width(), mm(5)), Qt::AlignRight | Qt::AlignBottom,
               tr("Barra: verde la parte fatta, rossa quella che manca. Grafico: esatte in verde, errori in rosso, "
                              "per le ultime volte."));
}

}  // namespace

QString plainTitle(const Exercise& e) {
    // The catalogue's captions start with the digit of their access key: "8 Numero precedente".
    QString t = title(e);
    const qsizetype space = t.indexOf(QLatin1Char(' '));
    if (space > 0 && t.at(0).isDigit()) t = t.mid(space + 1);
    return t;
}

QString suggestedFileName(const QString& what, const QString& who, const QDate& date, const QString& extension) {
    QString name = QStringLiteral("%1 %2 %3").arg(what, oneLine(who, disk::kMaxNameLength), date.toString(QStringLiteral("yyyy-MM-dd"))).simplified();
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || !c.isPrint()) c = QLatin1Char('-');
    return name + QLatin1Char('.') + extension;
}

QString parentsSentence(const DiskReport& report) {
    const QString name = report.studentName.trimmed().isEmpty() ? tr("Il bambino") : oneLine(report.studentName, disk::kMaxNameLength);
    int onPath = 0, passed = 0;
    QStringList practise;
    for (const ExerciseReport& r : report.exercises) {
        if (!r.onPath) continue;
        ++onPath;
        if (passedByTrying(r)) ++passed;
        else practise << QStringLiteral("«%1»").arg(plainTitle(*r.exercise));
    }
    if (onPath == 0) return tr("%1 non ha ancora esercizi nel percorso.").arg(name);
    QString list = practise.size() > 3 ? practise.mid(0, 3).join(QStringLiteral(", ")) + byCount(practise.size() - 3, QT_TR_NOOP(" e un altro"), QT_TR_NOOP(" e altri %1"))
                   : practise.size() > 1 ? practise.mid(0, practise.size() - 1).join(QStringLiteral(", ")) + tr(" e ") + practise.last()
                                         : practise.value(0);
    if (passed == onPath)
        return onPath == 1 ? tr("%1 ha superato l'esercizio del percorso. Complimenti!").arg(name)
                           : tr("%1 ha superato tutti i %2 esercizi del percorso. Complimenti!").arg(name).arg(onPath);
    if (onPath == 1) return tr("%1 deve ancora esercitarsi un po' con %2, l'esercizio del percorso.").arg(name, list);
    if (passed == 0)
        return tr("%1 non ha ancora superato nessuno dei %2 esercizi del percorso; deve ancora esercitarsi un po' con %3.")
            .arg(name)
            .arg(onPath)
            .arg(list);
    return tr("%1 ha superato %2 dei %3 esercizi del percorso; deve ancora esercitarsi un po' con %4.")
        .arg(name)
        .arg(passed)
        .arg(onPath)
        .arg(list);
}

QPageLayout reportLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

QPageLayout classReportLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}


bool paintReport(QPagedPaintDevice& device, const DiskReport& report, const QDate& date, const std::vector<WeekPoint>& weeks) {
    return paintOnePage(device, [&](QPainter& p, const QRectF& page, const Mm& mm) { paintChildPage(p, page, report, date, mm, weeks); });
}

bool writeReportPdf(const QString& file, const DiskReport& report, const QDate& date, QString* error, const std::vector<WeekPoint>& weeks) {
    return writePdf(file, reportLayout(), tr("Contalino — resoconto di %1").arg(oneLine(report.studentName)), error,
                    [&](QPagedPaintDevice& d) { return paintReport(d, report, date, weeks); });
}

bool writeReportsPdf(const QString& file, const std::vector<const DiskReport*>& reports, const QDate& date, const QString& title, QString* error,
                     const std::vector<std::vector<WeekPoint>>& weeks) {
    return writePdf(file, reportLayout(), title, error, [&](QPagedPaintDevice& d) {
        QPainter p;
        if (!p.begin(&d)) return false;
        p.setRenderHint(QPainter::Antialiasing);
        const Mm mm{d.logicalDpiX() / 25.4};
        for (std::size_t i = 0; i < reports.size(); ++i) {
            if (i > 0 && !d.newPage()) return false;
            paintChildPage(p, QRectF(0, 0, d.width(), d.height()), *reports[i], date, mm, i < weeks.size() ? weeks[i] : std::vector<WeekPoint>{});
        }
        return p.end();
    });
}

}  // namespace contalino::teacher
