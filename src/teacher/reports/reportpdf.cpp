#include "teacher/reports/reportpdf.h"
#include "platform/texts.h"

#include "teacher/class/classreport.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace contalino::teacher {

QString columnTitle(const Exercise& e) { return exerciseName(e); }

namespace {

const QColor kGreen(0x00, 0xC0, 0x00), kRed(0xFF, 0x00, 0x00), kGrey(0x70, 0x70, 0x70), kRule(0xB0, 0xB0, 0xB0);

// Millimetres to device pixels.
struct Mm {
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
constexpr Column kColumns[] = {{"Esercizio", 46}, {"Obiettivo", 34}, {"Volte", 13}, {"Ultima volta", 36},
                               {"Barra", 30}, {"Esito", 22}, {"Esatte ed errori", 30}};

// The title line: the name on the left, cut with an ellipsis before it reaches the date.
double paintTitle(QPainter& p, const QRectF& page, const QString& titleText, const QDate& date, const Mm& mm) {
    p.setPen(Qt::black);
    const QString day = date.toString(QStringLiteral("dd/MM/yyyy"));
    p.setFont(font(11));
    const double dayWidth = p.fontMetrics().horizontalAdvance(day) + mm(6);
    p.drawText(QRectF(page.left(), page.top(), page.width(), mm(9)), Qt::AlignRight | Qt::AlignVCenter, day);
    p.setFont(font(16, true));
    const QRectF titleBox(page.left(), page.top(), page.width() - dayWidth, mm(9));
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(titleText, Qt::ElideRight, int(titleBox.width())));
    return page.top() + mm(11);
}

// Wrapped text from y on; returns where it ends.
double paintParagraph(QPainter& p, const QRectF& page, double y, const QString& text, const QFont& f, const QColor& ink) {
    p.setFont(f);
    p.setPen(ink);
    const QRectF box(page.left(), y, page.width(), page.bottom() - y);
    const QRectF used = p.boundingRect(box, Qt::TextWordWrap, text);
    p.drawText(box, Qt::TextWordWrap, text);
    return used.bottom();
}

void paintChildPage(QPainter& p, const QRectF& page, const DiskReport& report, const QDate& date, const Mm& mm) {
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
    const double rowHeight = std::clamp((page.bottom() - footer - y - mm(9.5)) / double(std::max<std::size_t>(rows.size(), 1)), mm(4.2), mm(13));
    const double scale = std::min(1.0, rowHeight / mm(11));  // smaller type in smaller rows
    double x = page.left();
    p.setFont(font(8.5, true));
    p.setPen(Qt::black);
    for (const Column& c : kColumns) {
        p.drawText(QRectF(x + mm(1), y, width(c) - mm(2), mm(8)), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, QString::fromUtf8(c.heading));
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
               QStringLiteral("Barra: verde la parte fatta, rossa quella che manca. Grafico: esatte in verde, errori in rosso, "
                              "per le ultime volte."));
}

// The class on one page: a row per child, a column per exercise on anyone's path, each cell in
// the colour of the child's progress page.
QString classLegend() {
    QStringList ranks;
    for (const CellMeaning& m : cellMeanings()) ranks << QStringLiteral("%1: %2").arg(m.colour, m.words);
    return barRule() + tr(" Legenda: ") + ranks.join(QStringLiteral("; ")) + tr("; «fatto»: barra piena.");
}

double classRowHeight(const Mm& mm) { return mm(6); }

// Writes `text` whole in `box` when it can: the largest size from `largest` down to `smallest`
// points at which it fits on at most `lines` lines; only at the smallest size is the last line
// cut. Returns the size used.
double fitText(QPainter& p, const QRectF& box, const QString& text, double largest, double smallest, int lines, Qt::Alignment align) {
    for (double points = largest;; points -= 0.5) {
        const bool last = points - 0.5 < smallest;
        p.setFont(font(std::max(points, smallest)));
        const QFontMetricsF m = p.fontMetrics();
        // The words on lines no wider than the box.
        QStringList shown{QString()};
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = shown.back().isEmpty() ? word : shown.back() + QLatin1Char(' ') + word;
            if (!shown.back().isEmpty() && m.horizontalAdvance(longer) > box.width()) shown << word;
            else shown.back() = longer;
        }
        const bool wide = std::any_of(shown.begin(), shown.end(), [&](const QString& l) { return m.horizontalAdvance(l) > box.width(); });
        const bool fits = shown.size() <= lines && !wide && m.lineSpacing() * double(shown.size()) <= box.height() + 0.5;
        if (fits || last) {
            const int kept = std::max(1, std::min<int>(lines, int(box.height() / m.lineSpacing())));
            if (shown.size() > kept) {
                const QString rest = QStringList(shown.mid(kept - 1)).join(QLatin1Char(' '));
                shown = shown.mid(0, kept - 1);
                shown << rest;
            }
            for (QString& l : shown) l = m.elidedText(l, Qt::ElideRight, box.width());
            p.drawText(box, int(align), shown.join(QLatin1Char('\n')));
            return std::max(points, smallest);
        }
    }
}

// One page of the class table: the title and the legend on every page (a page handed out alone
// still says what it is), the column titles, then the rows `first`..`first + count`.
void paintClassPage(QPainter& p, const QRectF& page, const ClassReport& report, const std::vector<std::size_t>& columns, std::size_t first,
                    std::size_t count, int pageNumber, int pages, const QDate& date, const Mm& mm) {
    const QString pageNote = pages > 1 ? tr(", pagina %1 di %2").arg(pageNumber).arg(pages) : QString();
    double y = paintTitle(p, page, tr("Contalino — la classe (%1%2)").arg(byCount(qsizetype(report.children.size()), QT_TR_NOOP("%1 bambino"), QT_TR_NOOP("%1 bambini")), pageNote), date, mm);
    y = paintParagraph(p, page, y, classLegend(), font(8.5), kGrey) + mm(2);
    const double nameWidth = mm(38), helpWidth = mm(30);
    const double cellWidth = std::min(mm(20), (page.width() - nameWidth - helpWidth) / double(std::max<std::size_t>(columns.size(), 1)));
    const double headerHeight = mm(34);
    const double rowHeight = classRowHeight(mm);
    const double scale = std::min(1.0, std::min(rowHeight / mm(6), cellWidth / mm(14)));
    // Headings turned upright, so that 48 exercises fit across the page.
    p.setPen(Qt::black);
    p.setFont(font(8, true));
    p.drawText(QRectF(page.left(), y, nameWidth, headerHeight), Qt::AlignLeft | Qt::AlignBottom, tr("Bambino"));
    p.drawText(QRectF(page.left() + nameWidth, y, helpWidth, headerHeight), Qt::AlignLeft | Qt::AlignBottom, tr("Da aiutare"));
    const double headingPoints = std::max(5.0, 7 * std::min(1.0, cellWidth / mm(6)));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Exercise& e = catalogue::all()[columns[c]];
        p.save();
        p.translate(page.left() + nameWidth + helpWidth + cellWidth * double(c) + cellWidth / 2, y + headerHeight - mm(1));
        p.rotate(-90);
        // The title on as many lines as the column is wide, its page on a line of its own: a title
        // cut short still says which one it is.
        const QRectF box(0, -cellWidth / 2, headerHeight - mm(1), cellWidth);
        p.setFont(font(headingPoints));
        const double line = p.fontMetrics().lineSpacing();
        const QRectF titleBox(box.left(), box.top(), box.width(), std::max(line, box.height() - line));
        const int lines = std::max(1, int(titleBox.height() / line));
        // "grafema - 1" stays on one line: the number after the dash tells the columns apart.
        const QString kept = title(e).replace(QStringLiteral(" - "), QStringLiteral("\u00A0-\u00A0"));
        const double used = fitText(p, titleBox, kept, headingPoints, std::max(4.5, headingPoints - 1.5), lines, Qt::AlignLeft | Qt::AlignBottom);
        p.setFont(font(used));
        p.drawText(QRectF(box.left(), titleBox.bottom(), box.width(), box.height() - titleBox.height()), Qt::AlignLeft | Qt::AlignTop,
                   tr("(pag. %1)").arg(e.page));
        p.restore();
    }
    y += headerHeight;
    p.setPen(QPen(Qt::black, mm(0.3)));
    p.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    for (std::size_t i = first; i < first + count && i < report.children.size(); ++i) {
        const ChildReport& child = report.children[i];
        p.setPen(Qt::black);
        // The whole name: smaller, or on two lines, before anything is cut.
        const QRectF nameBox(page.left(), y, nameWidth - mm(1), rowHeight);
        fitText(p, nameBox, oneLine(child.child.name, 60), std::max(5.0, 8.5 * std::min(1.0, rowHeight / mm(6))), 5.0, 2, Qt::AlignLeft | Qt::AlignVCenter);
        const QRectF help(page.left() + nameWidth, y, helpWidth - mm(1), rowHeight);
        if (child.needsHelp()) {
            // In words: the first exercise where the child is stuck, named as the columns are, and
            // how many more; or the folder's problem.
            QString which;
            if (!child.stuck.empty()) {
                which = exerciseName(catalogue::all()[child.stuck.front()]);
                if (child.stuck.size() > 1) which += tr(" e altri %1").arg(child.stuck.size() - 1);
            } else {
                which = tr("la cartella non si usa");
            }
            p.fillRect(help.adjusted(0, mm(0.3), 0, -mm(0.3)), cellColour(child.child.problem.isEmpty() ? Cell::Stuck : Cell::Problem));
            fitText(p, help.adjusted(mm(0.5), 0, -mm(0.5), 0), which, std::max(5.0, 7 * scale), 4.5, 2, Qt::AlignLeft | Qt::AlignVCenter);
        }
        for (std::size_t c = 0; c < columns.size() && child.child.problem.isEmpty(); ++c) {
            const ExerciseReport& r = child.disk.exercises[columns[c]];
            const QRectF cell(page.left() + nameWidth + helpWidth + cellWidth * double(c), y, cellWidth, rowHeight);
            const Cell state = cellOf(r);
            const QColor fill = cellColour(state);
            p.fillRect(cell.adjusted(mm(0.2), mm(0.2), -mm(0.2), -mm(0.2)), fill);
            // One meaning per mark, as in the window: "—" off the path, "da fare" never tried.
            const QString text = state == Cell::Done ? QStringLiteral("fatto")
                                 : state == Cell::NotTried ? tr("da fare")
                                 : state == Cell::OffPath ? QStringLiteral("—")
                                 : state == Cell::Problem ? QStringLiteral("!") : QStringLiteral("%1%").arg(barPercent(r));
            p.setFont(font(std::max(4.5, 7 * scale)));
            // A cell too narrow for "da fare" stays white, as the legend says, rather than cut.
            if (state != Cell::NotTried || p.fontMetrics().horizontalAdvance(text) <= cell.width() - mm(0.4)) p.drawText(cell, Qt::AlignCenter, text);
        }
        y += rowHeight;
        p.setPen(QPen(kRule, mm(0.2)));
        p.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    }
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
    QString name = QStringLiteral("%1 %2 %3").arg(what, oneLine(who, 40), date.toString(QStringLiteral("yyyy-MM-dd"))).simplified();
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || !c.isPrint()) c = QLatin1Char('-');
    return name + QLatin1Char('.') + extension;
}

QString parentsSentence(const DiskReport& report) {
    const QString name = report.studentName.trimmed().isEmpty() ? tr("Il bambino") : oneLine(report.studentName, 40);
    int onPath = 0, passed = 0;
    QStringList practise;
    for (const ExerciseReport& r : report.exercises) {
        if (!r.onPath) continue;
        ++onPath;
        if (r.standingKnown && r.standing.passed) ++passed;
        else practise << QStringLiteral("«%1»").arg(plainTitle(*r.exercise));
    }
    if (onPath == 0) return tr("%1 non ha ancora esercizi nel percorso.").arg(name);
    QString list = practise.size() > 3 ? practise.mid(0, 3).join(QStringLiteral(", ")) + byCount(practise.size() - 3, QT_TR_NOOP(" e un altro"), QT_TR_NOOP(" e altri %1"))
                   : practise.size() > 1 ? practise.mid(0, practise.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + practise.last()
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

namespace {
template <class Paint>
bool paintOnePage(QPagedPaintDevice& device, Paint paint) {
    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    const Mm mm{device.logicalDpiX() / 25.4};
    paint(p, QRectF(0, 0, device.width(), device.height()), mm);
    return p.end();
}

// Whole or not at all: the PDF is made in memory, then written to a temporary file beside the
// target that replaces it only once every byte is on the disk (writeWholeBytes, which also takes
// the temporary file away when a share refuses it for a moment); a full disk leaves the earlier
// report as it was.
template <class Paint>
bool writePdf(const QString& file, const QPageLayout& layout, const QString& documentTitle, QString* error, Paint paint) {
    QBuffer made;
    bool ok = made.open(QIODevice::WriteOnly);
    if (ok) {
        QPdfWriter writer(&made);
        writer.setResolution(300);
        writer.setPageLayout(layout);
        writer.setCreator(QStringLiteral("Contalino"));
        writer.setTitle(documentTitle);
        ok = paint(writer);
    }
    made.close();
    if (ok) {
        try {
            writeWholeBytes(pathOf(file), made.data().toStdString());
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok && error) *error = tr("Non riesco a scrivere il resoconto in %1.").arg(file);
    return ok;
}
}  // namespace

bool paintReport(QPagedPaintDevice& device, const DiskReport& report, const QDate& date) {
    return paintOnePage(device, [&](QPainter& p, const QRectF& page, const Mm& mm) { paintChildPage(p, page, report, date, mm); });
}

bool paintClassReport(QPagedPaintDevice& device, const ClassReport& report, const QDate& date, bool allExercises) {
    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    const Mm mm{device.logicalDpiX() / 25.4};
    const QRectF page(0, 0, device.width(), device.height());
    const std::vector<std::size_t> columns = report.columns(allExercises);
    // As many rows as fit below the title, the legend and the column titles, page after page.
    p.setFont(font(8.5));
    const double legend = p.boundingRect(QRectF(page.left(), 0, page.width(), page.height()), Qt::TextWordWrap, classLegend()).height() + mm(2);
    const double available = page.bottom() - mm(4) - (page.top() + mm(11)) - legend - mm(34);
    const std::size_t perPage = std::max<std::size_t>(1, std::size_t(available / classRowHeight(mm)));
    const std::size_t total = report.children.size();
    const int pages = int(std::max<std::size_t>(1, (total + perPage - 1) / perPage));
    for (int n = 0; n < pages; ++n) {
        if (n > 0 && !device.newPage()) return false;
        paintClassPage(p, page, report, columns, std::size_t(n) * perPage, perPage, n + 1, pages, date, mm);
    }
    return p.end();
}

bool writeClassPdf(const QString& file, const ClassReport& report, const QDate& date, QString* error, bool allExercises) {
    return writePdf(file, classReportLayout(), tr("Contalino — la classe"), error,
                    [&](QPagedPaintDevice& d) { return paintClassReport(d, report, date, allExercises); });
}

bool writeReportPdf(const QString& file, const DiskReport& report, const QDate& date, QString* error) {
    return writePdf(file, reportLayout(), tr("Contalino — resoconto di %1").arg(oneLine(report.studentName)), error,
                    [&](QPagedPaintDevice& d) { return paintReport(d, report, date); });
}

bool writeReportsPdf(const QString& file, const std::vector<const DiskReport*>& reports, const QDate& date, const QString& title, QString* error) {
    return writePdf(file, reportLayout(), title, error, [&](QPagedPaintDevice& d) {
        QPainter p;
        if (!p.begin(&d)) return false;
        p.setRenderHint(QPainter::Antialiasing);
        const Mm mm{d.logicalDpiX() / 25.4};
        for (std::size_t i = 0; i < reports.size(); ++i) {
            if (i > 0 && !d.newPage()) return false;
            paintChildPage(p, QRectF(0, 0, d.width(), d.height()), *reports[i], date, mm);
        }
        return p.end();
    });
}

}  // namespace contalino::teacher
