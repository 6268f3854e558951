// How a cell of the class table is painted, and the laid-out texts it keeps.
#include "teacher/class/celldelegate.h"

#include "teacher/class/classtablemodel.h"

#include <QPainter>
#include <QStringList>

namespace contalino::teacher {

void PlainCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->fillRect(option.rect, background.isValid() ? background.value<QColor>() : option.palette.base().color());
    if (option.state & QStyle::State_Selected) {
        QColor tint = option.palette.highlight().color();
        tint.setAlpha(110);
        painter->fillRect(option.rect, tint);
    }
    QString text = index.data(Qt::DisplayRole).toString();
    const int width = option.rect.width() - 2 * kPadding;
    // A narrow column: the cell's short text, when it has one and the whole one does not fit.
    if (const QVariant brief = index.data(kShortTextRole); brief.isValid() && option.fontMetrics.horizontalAdvance(text) > width)
        text = brief.toString();
    if (!text.isEmpty()) {
        const bool centred = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter;
        const QString key = QString::number(width) + QLatin1Char('\x1f') + text;
        if (font_ != option.font) wrapped_.clear();  // laidOut takes the new font
        auto lines = wrapped_.find(key);
        if (lines == wrapped_.end()) {
            if (wrapped_.size() > 4000) wrapped_.clear();
            lines = wrapped_.insert(key, linesOf(text, option.fontMetrics, width));
        }
        const qreal lineHeight = option.fontMetrics.height();
        qreal y = option.rect.y() + (option.rect.height() - lineHeight * qreal(lines->size())) / 2;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(Qt::black);
        painter->setClipRect(option.rect);
        for (const QString& line : *lines) {
            const QStaticText& shown = laidOut(line, width, option);
            const qreal x = centred ? option.rect.x() + (option.rect.width() - shown.size().width()) / 2 : option.rect.x() + kPadding;
            painter->drawStaticText(QPointF(x, y), shown);
            y += lineHeight;
        }
        painter->restore();
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->save();
        painter->setPen(QPen(option.palette.highlight().color(), 2));
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

QStringList PlainCellDelegate::linesOf(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& given : text.split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(given) <= width) {
            lines << given;
            continue;
        }
        QString line;
        for (const QString& word : given.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

const QStaticText& PlainCellDelegate::laidOut(const QString& text, int width, const QStyleOptionViewItem& option) const {
    if (laidOut_.size() > 4000 || font_ != option.font) {
        laidOut_.clear();
        font_ = option.font;
    }
    const QString key = QString::number(width) + QLatin1Char('\x1f') + text;
    auto it = laidOut_.find(key);
    if (it == laidOut_.end()) {
        QStaticText shown(option.fontMetrics.elidedText(text, Qt::ElideRight, width));
        shown.setTextFormat(Qt::PlainText);
        shown.prepare(QTransform(), option.font);
        it = laidOut_.insert(key, shown);
    }
    return *it;
}

}  // namespace contalino::teacher
