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
    // The lines a cell's text is drawn on at this width: each of its own lines, wrapped between
    // words where it is wider ("da superare 40%" on two lines in a narrow column).
    static QStringList linesOf(const QString& text, const QFontMetrics& metrics, int width);
    static constexpr int kPadding = 4;

private:
    const QStaticText& laidOut(const QString& text, int width, const QStyleOptionViewItem& option) const;

    mutable QHash<QString, QStaticText> laidOut_;
    mutable QHash<QString, QStringList> wrapped_;
    mutable QFont font_;
};

}  // namespace contalino::teacher
