// How a cell of the class table is painted, and the laid-out texts it keeps.
#include "teacher/class/celldelegate.h"

#include <QPainter>

namespace contalino::teacher {

void PlainCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->fillRect(option.rect, background.isValid() ? background.value<QColor>() : option.palette.base().color());
    if (option.state & QStyle::State_Selected) {
        QColor tint = option.palette.highlight().color();
        tint.setAlpha(110);
        painter->fillRect(option.rect, tint);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        constexpr int kPadding = 4;
        const int width = option.rect.width() - 2 * kPadding;
        const bool centred = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter;
        const QStringList lines = text.split(QLatin1Char('\n'));
        const qreal lineHeight = option.fontMetrics.height();
        qreal y = option.rect.y() + (option.rect.height() - lineHeight * qreal(lines.size())) / 2;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(Qt::black);
        painter->setClipRect(option.rect);
        for (const QString& line : lines) {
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
