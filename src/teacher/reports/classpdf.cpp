// The class table on paper: a row per child with what the child needs in the words the window
// uses, a column per exercise in the colour of the child's progress page, in type a teacher reads
// (10 pt); rows as tall as their words, and the exercises that do not fit across on further pages.
#include "teacher/reports/reportpdf.h"
#include "platform/texts.h"

#include "core/catalogue.h"
#include "teacher/class/classreport.h"
#include "teacher/reports/pdfdrawing.h"
#include "teacher/weeks/weekschart.h"

#include <algorithm>

namespace contalino::teacher {

using namespace pdf;

namespace {

constexpr double kPoints = 10;  // every text of the table
constexpr double kNameMm = 42, kHelpMm = 80, kCellMm = 14, kWidestCellMm = 20, kHeaderMm = 38, kPadMm = 1.2;

QString classLegend() {
    QStringList ranks;
    for (const CellMeaning& m : cellMeanings()) ranks << QStringLiteral("%1: %2").arg(m.colour, m.words);
    return barRule() + tr(" Legenda: ") + ranks.join(QStringLiteral("; ")) + tr("; «fatto»: barra piena.");
}

// What the child needs, as the window's column says it: the first exercises where the child is
// stuck with how often and how far ("…: 3 volte, 0%"), and how many more; or the folder's problem.
QString helpShown(const ChildReport& child) {
    constexpr qsizetype kLines = 3;
    QStringList help = child.helpNeeded();
    if (help.size() > kLines + 1) help = help.mid(0, kLines) << tr("… e altri %1").arg(help.size() - kLines);
    // The figures after the last colon stay together on one line ("3 volte, 0%").
    for (QString& line : help)
        if (const qsizetype colon = line.lastIndexOf(QStringLiteral(": ")); colon >= 0)
            line = line.left(colon + 2) + line.mid(colon + 2).replace(QLatin1Char(' '), QChar(0x00A0));
    return help.join(QLatin1Char('\n'));
}

struct Layout {
    QRectF page;
    Mm mm;
    double top = 0;         // where the column titles start
    double cellWidth = 0;
    std::size_t across = 1;  // exercise columns on a page

    double rowHeight(QPainter& p, const ChildReport& child) const {
        p.setFont(font(kPoints));
        const double line = p.fontMetrics().lineSpacing();
        double words = line;
        if (child.needsHelp())
            words = p.boundingRect(QRectF(0, 0, mm(kHelpMm) - 2 * mm(kPadMm), 1e6), Qt::TextWordWrap, helpShown(child)).height();
        return std::max({words, p.boundingRect(QRectF(0, 0, mm(kNameMm) - 2 * mm(kPadMm), 1e6), Qt::TextWordWrap, oneLine(child.child.name, 60)).height(),
                         line}) + 2 * mm(kPadMm);
    }
};

void paintHeadings(QPainter& p, const Layout& l, const std::vector<std::size_t>& columns) {
    const Mm& mm = l.mm;
    const double y = l.top, x0 = l.page.left() + mm(kNameMm) + mm(kHelpMm);
    p.setPen(Qt::black);
    p.setFont(font(kPoints, true));
    p.drawText(QRectF(l.page.left() + mm(kPadMm), y, mm(kNameMm), mm(kHeaderMm) - mm(kPadMm)), Qt::AlignLeft | Qt::AlignBottom, tr("Bambino"));
    p.drawText(QRectF(l.page.left() + mm(kNameMm) + mm(kPadMm), y, mm(kHelpMm), mm(kHeaderMm) - mm(kPadMm)), Qt::AlignLeft | Qt::AlignBottom,
               tr("Da aiutare"));
    // Headings turned upright: the title on the lines the column holds, its page on a line of its
    // own, so that a title cut short still says which one it is.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Exercise& e = catalogue::all()[columns[c]];
        p.save();
        p.translate(x0 + l.cellWidth * double(c) + l.cellWidth / 2, y + mm(kHeaderMm) - mm(1));
        p.rotate(-90);
        const QRectF box(0, -l.cellWidth / 2 + mm(0.5), mm(kHeaderMm) - mm(1), l.cellWidth - mm(1));
        p.setFont(font(kPoints));
        const double line = p.fontMetrics().lineSpacing();
        const QRectF titleBox(box.left(), box.top(), box.width(), std::max(line, box.height() - line));
        const int lines = std::max(1, int(titleBox.height() / line));
        // "grafema - 1" stays on one line: the number after the dash tells the columns apart.
        const QString kept = title(e).replace(QStringLiteral(" - "), QStringLiteral("\u00A0-\u00A0"));
        const double used = fitText(p, titleBox, kept, kPoints, kPoints - 1, lines, Qt::AlignLeft | Qt::AlignBottom);
        p.setFont(font(used));
        p.drawText(QRectF(box.left(), titleBox.bottom(), box.width(), box.height() - titleBox.height()), Qt::AlignLeft | Qt::AlignTop,
                   tr("(pag. %1)").arg(e.page));
        p.restore();
    }
}

void paintRow(QPainter& p, const Layout& l, const ChildReport& child, const std::vector<std::size_t>& columns, double y, double height) {
    const Mm& mm = l.mm;
    const double left = l.page.left(), x0 = left + mm(kNameMm) + mm(kHelpMm);
    // The fills edge to edge and without smoothing, the rules drawn over them: no specks where
    // two cells meet.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (child.needsHelp())
        p.fillRect(QRectF(left + mm(kNameMm), y, mm(kHelpMm), height), cellColour(child.child.problem.isEmpty() ? Cell::Stuck : Cell::Problem));
    for (std::size_t c = 0; c < columns.size() && child.child.problem.isEmpty(); ++c)
        p.fillRect(QRectF(x0 + l.cellWidth * double(c), y, l.cellWidth, height), cellColour(cellOf(child.disk.exercises[columns[c]])));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::black);
    p.setFont(font(kPoints));
    const QRectF name(left + mm(kPadMm), y + mm(kPadMm), mm(kNameMm) - 2 * mm(kPadMm), height - 2 * mm(kPadMm));
    p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, oneLine(child.child.name, 60));
    if (child.needsHelp())
        p.drawText(QRectF(left + mm(kNameMm) + mm(kPadMm), y + mm(kPadMm), mm(kHelpMm) - 2 * mm(kPadMm), height - 2 * mm(kPadMm)),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, helpShown(child));
    for (std::size_t c = 0; c < columns.size() && child.child.problem.isEmpty(); ++c) {
        const ExerciseReport& r = child.disk.exercises[columns[c]];
        const Cell state = cellOf(r);
        // One meaning per mark, as in the window: "—" off the path, "da fare" never tried.
        const QString text = state == Cell::Done       ? tr("fatto")
                             : state == Cell::NotTried ? tr("da fare")
                             : state == Cell::OffPath  ? QStringLiteral("—")
                             : state == Cell::Problem  ? QStringLiteral("!")
                                                       : QStringLiteral("%1%").arg(barPercent(r));
        const QRectF cell(x0 + l.cellWidth * double(c), y, l.cellWidth, height);
        // A cell too narrow for its word stays in its colour, as the legend says, rather than cut.
        if (p.fontMetrics().horizontalAdvance(text) <= cell.width() - mm(0.6)) p.drawText(cell, Qt::AlignCenter, text);
    }
}

void paintGrid(QPainter& p, const Layout& l, std::size_t columns, double top, double bottom, const std::vector<double>& rowLines) {
    const Mm& mm = l.mm;
    p.setPen(QPen(kRule, mm(0.25)));
    const double x0 = l.page.left() + mm(kNameMm);
    std::vector<double> xs{x0, x0 + mm(kHelpMm)};
    for (std::size_t c = 1; c <= columns; ++c) xs.push_back(xs[1] + l.cellWidth * double(c));
    for (double x : xs) p.drawLine(QPointF(x, top), QPointF(x, bottom));
    for (double y : rowLines) p.drawLine(QPointF(l.page.left(), y), QPointF(xs.back(), y));
    p.setPen(QPen(Qt::black, mm(0.35)));
    p.drawLine(QPointF(l.page.left(), top), QPointF(xs.back(), top));
}

}  // namespace

bool paintClassReport(QPagedPaintDevice& device, const ClassReport& report, const QDate& date, bool allExercises, const ClassWeeks* weeks) {
    QPainter p;
    if (!p.begin(&device)) return false;
    Layout l{QRectF(0, 0, device.width(), device.height()), Mm{device.logicalDpiX() / 25.4}};
    const Mm& mm = l.mm;
    const std::vector<std::size_t> columns = report.columns(allExercises);
    const double room = l.page.width() - mm(kNameMm) - mm(kHelpMm);
    l.across = std::max<std::size_t>(1, std::size_t(room / mm(kCellMm)));
    const std::size_t groups = std::max<std::size_t>(1, (columns.size() + l.across - 1) / l.across);
    const std::size_t perGroup = std::max<std::size_t>(1, (columns.size() + groups - 1) / groups);  // even groups
    l.cellWidth = std::min(mm(kWidestCellMm), room / double(std::max<std::size_t>(perGroup, 1)));
    p.setFont(font(9));
    const double legend = p.boundingRect(QRectF(0, 0, l.page.width(), l.page.height()), Qt::TextWordWrap, classLegend()).height() + mm(2);
    l.top = l.page.top() + mm(11) + legend;
    const double bodyTop = l.top + mm(kHeaderMm), bodyBottom = l.page.bottom() - mm(2);
    // The children's rows page by page, each as tall as its words.
    std::vector<std::pair<std::size_t, std::size_t>> rowPages;  // first, count
    std::vector<double> heights;
    for (const ChildReport& c : report.children) heights.push_back(std::min(l.rowHeight(p, c), bodyBottom - bodyTop));
    for (std::size_t i = 0; i < heights.size() || rowPages.empty();) {
        double used = 0;
        std::size_t n = 0;
        while (i + n < heights.size() && (n == 0 || used + heights[i + n] <= bodyBottom - bodyTop)) used += heights[i + n++];
        rowPages.emplace_back(i, n);
        i += n;
        if (n == 0) break;
    }
    const int pages = int(rowPages.size() * groups);
    int pageNumber = 0;
    const QString who = byCount(qsizetype(report.children.size()), QT_TR_NOOP("%1 bambino"), QT_TR_NOOP("%1 bambini"));
    for (const auto& [first, count] : rowPages)
        for (std::size_t g = 0; g < groups; ++g) {
            if (pageNumber++ > 0 && !device.newPage()) return false;
            const std::vector<std::size_t> shown(columns.begin() + std::ptrdiff_t(std::min(columns.size(), g * perGroup)),
                                                 columns.begin() + std::ptrdiff_t(std::min(columns.size(), (g + 1) * perGroup)));
            QString note = pages > 1 ? tr(", pagina %1 di %2").arg(pageNumber).arg(pages) : QString();
            if (groups > 1) note += tr("; esercizi %1-%2 di %3").arg(g * perGroup + 1).arg(g * perGroup + shown.size()).arg(columns.size());
            paintTitle(p, l.page, tr("Contalino — la classe %1 (%2%3)").arg(shownPath(report.folder.filename()), who, note), date, mm);
            paintParagraph(p, l.page, l.page.top() + mm(11), classLegend(), font(9), kGrey);
            paintHeadings(p, l, shown);
            double y = bodyTop;
            std::vector<double> rules{y};
            for (std::size_t i = first; i < first + count; ++i) {
                paintRow(p, l, report.children[i], shown, y, heights[i]);
                y += heights[i];
                rules.push_back(y);
            }
            paintGrid(p, l, shown.size(), bodyTop, y, rules);
        }
    // The class's weeks on a page of their own, when some week had work.
    const bool anyWork = weeks && !weeks->exercises.empty() &&
                         std::any_of(weeks->weeks.begin(), weeks->weeks.end(), [](const ClassWeekPoint& w) { return w.worked > 0; });
    if (anyWork && weeksChartsBuilt()) {
        if (!device.newPage()) return false;
        const double top = paintTitle(p, l.page, tr("Contalino — le settimane della classe %1").arg(shownPath(report.folder.filename())), date, mm);
        const QRectF box(l.page.left(), top + mm(2), l.page.width(), l.page.bottom() - top - mm(2));
        const QImage picture = classWeeksPicture(*weeks, QSize(int(box.width() / mm(1) * 3.5), int(box.height() / mm(1) * 3.5)));
        if (!picture.isNull()) p.drawImage(box, picture);
    }
    return p.end();
}

bool writeClassPdf(const QString& file, const ClassReport& report, const QDate& date, QString* error, bool allExercises, const ClassWeeks* weeks) {
    return writePdf(file, classReportLayout(), tr("Contalino — la classe %1").arg(shownPath(report.folder.filename())), error,
                    [&](QPagedPaintDevice& d) { return paintClassReport(d, report, date, allExercises, weeks); });
}

}  // namespace contalino::teacher
