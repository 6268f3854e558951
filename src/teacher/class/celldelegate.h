// The class table's cells drawn plainly: colour, text laid out once and kept, selection, focus.
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace contalino::teacher {

// The table's cells drawn plainly: their colour, their text (laid out once per text and width
// and kept, as a class shows the same few texts in hundreds of cells), the selection and the
// focus. The style's own item drawing lays out and elides every cell's text each time it draws,
// which made the first drawing of a large class the window's longest wait.
class PlainCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text, int width, const QStyleOptionViewItem& option) const;

    mutable QHash<QString, QStaticText> laidOut_;
    mutable QFont font_;
};

}  // namespace contalino::teacher
