// The report's font, title line, paragraphs and fitted text, shared by the child's page and the class's.
#include "teacher/reports/pdfdrawing.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

namespace contalino::teacher::pdf {

QFont font(double points, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // No ligatures: a teacher searching or copying the PDF's text finds "file", not "ﬁle".
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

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

double paintParagraph(QPainter& p, const QRectF& page, double y, const QString& text, const QFont& f, const QColor& ink) {
    p.setFont(f);
    p.setPen(ink);
    const QRectF box(page.left(), y, page.width(), page.bottom() - y);
    const QRectF used = p.boundingRect(box, Qt::TextWordWrap, text);
    p.drawText(box, Qt::TextWordWrap, text);
    return used.bottom();
}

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


}  // namespace contalino::teacher::pdf
