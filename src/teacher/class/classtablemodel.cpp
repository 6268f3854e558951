// What the class table shows in each cell and title: texts, colours and tooltips.
#include "teacher/class/classtablemodel.h"
#include "platform/texts.h"

#include "teacher/class/childpicture.h"
#include "teacher/class/classnextstep.h"

#include <QPainter>
#include <QRegularExpression>

namespace contalino::teacher {

namespace {

QString tooltipOf(const ExerciseReport& r) {
    QStringList lines{exerciseName(*r.exercise)};
    if (!r.onPath) lines << tr("non nel percorso");
    else lines << tr("Obiettivo: ") + targetText(r);
    if (r.runCount > 0) {
        lines << tr("Fatto %1").arg(runsText(r.runCount));
        lines << tr("L'ultima volta: %1 — %2").arg(resultText(r.records.back()), r.records.back().date);
    }
    if (r.onPath && r.standingKnown) lines << tr("Barra %1%: %2").arg(barPercent(r)).arg(verdict(r));
    lines << r.problems;
    return lines.join(QLatin1Char('\n'));
}

// The help cell: the first exercises where the child is stuck, one a line, and how many more
// (the tooltip lists them all), so that a child stuck everywhere keeps a row of a few lines.
QStringList shownHelp(const QStringList& help) {
    constexpr qsizetype kLines = 3;
    if (help.size() <= kLines + 1) return help;
    return help.mid(0, kLines) << tr("… e altri %1").arg(help.size() - kLines);
}

// A column title on short lines, so that many columns fit side by side.
QString wrapped(const QString& title, int width = 14) {
    QStringList lines{QString()};
    // "Conta fino a 9 - 1°": the number and the dash stay with what follows.
    QString kept = title.simplified();
    kept.replace(QRegularExpression(QStringLiteral("(\\d) - ")), QStringLiteral("\\1\u00A0-\u00A0"));
    for (const QString& word : kept.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.back().isEmpty() && lines.back().size() + 1 + word.size() > width) lines << QString();
        lines.back() += (lines.back().isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return lines.join(QLatin1Char('\n'));
}

// A child's picture with the mark of a next step waiting: a blue dot with an arrow, in the
// picture's corner, or alone where the child has no picture.
QPixmap withWaitingMark(QPixmap picture) {
    const bool alone = picture.isNull();
    if (alone) {
        picture = QPixmap(20, 20);
        picture.fill(Qt::transparent);
    }
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = picture.width() / picture.devicePixelRatio(), h = picture.height() / picture.devicePixelRatio();
    const qreal side = std::min(w, h) * (alone ? 0.85 : 0.6);
    const QRectF dot = alone ? QRectF((w - side) / 2, (h - side) / 2, side, side) : QRectF(w - side, h - side, side, side);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0x1E, 0x5A, 0xC8));
    p.drawEllipse(dot);
    p.setPen(QPen(Qt::white, 1.6));
    const QPointF c = dot.center();
    const qreal a = side * 0.22;
    p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
    p.drawLine(QPointF(c.x() + a * 0.2, c.y() - a * 0.8), QPointF(c.x() + a, c.y()));
    p.drawLine(QPointF(c.x() + a * 0.2, c.y() + a * 0.8), QPointF(c.x() + a, c.y()));
    return picture;
}

}  // namespace

QString shortCellText(const ExerciseReport& r) {
    switch (cellOf(r)) {
    case Cell::Passed: return QStringLiteral("\u2713 %1%").arg(barPercent(r));
    case Cell::Stuck:
    case Cell::Far:
    case Cell::Nearly: return QStringLiteral("%1%").arg(barPercent(r));
    default: return cellText(r);
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount()) return {};
        const ChildReport& c = report_->children[std::size_t(section)];
        const auto waiting = waiting_ ? waiting_->find(c.child.folder) : decltype(waiting_->end()){};
        const bool marked = waiting_ && waiting != waiting_->end() && !waiting->second.isEmpty();
        if (role == Qt::DisplayRole) return oneLine(c.child.name, disk::kMaxNameLength);
        if (role == Qt::ToolTipRole) return marked ? c.child.name + QStringLiteral("\n\n") + waitingTip(waiting->second) : c.child.name;
        if (role == Qt::DecorationRole) return marked ? withWaitingMark(childPicture(c.child.picture, 20)) : childPicture(c.child.picture, 20);
        return {};
    }
    if (role != Qt::DisplayRole) return {};
    if (section == 0) return tr("Da aiutare");
    if (section - 1 >= int(columns_.size())) return {};
    const Exercise& e = catalogue::all()[columns_[std::size_t(section - 1)]];
    // No line break inside "(pag. 1)" nor inside a title's "9 - 1°".
    return tr("%1\n(pag. %2)").arg(wrapped(title(e), titleWidth_)).arg(e.page);  // a no-break space after "pag."
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const ChildReport& c = report_->children[std::size_t(index.row())];
    if (index.column() == 0) {
        switch (role) {
        case Qt::DisplayRole: return shownHelp(c.helpNeeded()).join(QLatin1Char('\n'));
        case Qt::BackgroundRole:
            return !c.child.problem.isEmpty() ? QVariant(cellColour(Cell::Problem)) : c.needsHelp() ? QVariant(cellColour(Cell::Stuck)) : QVariant();
        case Qt::ToolTipRole: {
            const QStringList help = c.helpNeeded();
            return help.isEmpty() ? tr("Nessun esercizio fermo") : help.join(QLatin1Char('\n'));
        }
        default: return {};
        }
    }
    if (!c.child.problem.isEmpty()) return {};
    const ExerciseReport& r = c.disk.exercises[columns_[std::size_t(index.column() - 1)]];
    switch (role) {
    case Qt::DisplayRole: return cellText(r);
    case kShortTextRole: return shortCellText(r);
    case Qt::BackgroundRole: return cellColour(cellOf(r));
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::ToolTipRole: return tooltipOf(r);
    default: return {};
    }
}

}  // namespace contalino::teacher
