#include "teacher/child/targetsmodel.h"
#include "platform/texts.h"

#include <QBrush>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace contalino::teacher {

TargetsModel::TargetsModel(QObject* parent) : QAbstractTableModel(parent) {
    load(std::vector<Target>(catalogue::all().size()), std::vector<QStringList>(catalogue::all().size()));
}

void TargetsModel::load(std::vector<Target> targets, std::vector<QStringList> problems) {
    beginResetModel();
    targets.resize(catalogue::all().size());
    problems.resize(targets.size());
    targets_ = std::move(targets);
    saved_ = targets_;
    problems_ = std::move(problems);
    endResetModel();
    emit modifiedChanged(false);
}

void TargetsModel::setTargets(std::vector<Target> targets) {
    targets.resize(targets_.size());
    targets_ = std::move(targets);
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit modifiedChanged(modified());
}

void TargetsModel::markSaved() {
    saved_ = targets_;
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit modifiedChanged(false);
}

void TargetsModel::revert() {
    targets_ = saved_;
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit modifiedChanged(false);
}

int TargetsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(targets_.size()); }
int TargetsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TargetsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    static const char* const kHeadings[ColumnCount] = {QT_TR_NOOP("Pagina"),        QT_TR_NOOP("Esercizio"), QT_TR_NOOP("Nel percorso"),
                                                       QT_TR_NOOP("Esatte richieste"), QT_TR_NOOP("Soglia %"),  QT_TR_NOOP("Tempo massimo"),
                                                       QT_TR_NOOP("Secondi"),       QT_TR_NOOP("Note")};
    if (role == Qt::DisplayRole) return tr(kHeadings[section]);
    if (role == Qt::ToolTipRole) {
        switch (section) {
        case Required: return tr("Quante risposte esatte il bambino deve dare per finire l'esercizio");
        case Pass: return tr("Quanta parte della barra deve essere verde per passare alla pagina dopo");
        case Timed: return tr("Se l'esercizio va fatto entro un tempo");
        default: break;
        }
    }
    return {};
}

Qt::ItemFlags TargetsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Target& t = targets_[std::size_t(index.row())];
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    switch (index.column()) {
    case OnPath: return f | Qt::ItemIsUserCheckable;
    case Required:
    case Pass: return t.onPath ? f | Qt::ItemIsEditable : Qt::ItemIsSelectable;
    case Timed: return t.onPath ? f | Qt::ItemIsUserCheckable : Qt::ItemIsSelectable;
    case Seconds: return t.onPath && t.timed ? f | Qt::ItemIsEditable : Qt::ItemIsSelectable;
    default: return f;
    }
}

QVariant TargetsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const std::size_t row = std::size_t(index.row());
    const Target& t = targets_[row];
    const Exercise& e = catalogue::all()[row];
    const int column = index.column();
    if (role == Qt::CheckStateRole) {
        if (column == OnPath) return t.onPath ? Qt::Checked : Qt::Unchecked;
        if (column == Timed) return t.timed ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (column) {
        case Page: return e.page;
        case Title: return title(e);
        case OnPath: return role == Qt::DisplayRole ? (t.onPath ? tr("sì") : tr("no")) : QVariant(t.onPath);
        case Required: return t.onPath ? QVariant(t.required) : QVariant();
        case Pass: return t.onPath ? QVariant(t.pass) : QVariant();
        case Timed: return role == Qt::DisplayRole ? (t.onPath ? (t.timed ? tr("sì") : tr("no")) : QString()) : QVariant(t.timed);
        case Seconds: return t.onPath && t.timed ? QVariant(t.seconds) : QVariant();
        case Note: {
            QStringList notes = problems_[row];
            if (rowModified(index.row())) notes.prepend(tr("da salvare"));
            return notes.join(QStringLiteral("; "));
        }
        default: return {};
        }
    }
    if (role == MinimumRole || role == MaximumRole) {
        const bool min = role == MinimumRole;
        if (column == Required) return min ? kMinRequired : kMaxRequired;
        if (column == Pass) return min ? kMinPass : kMaxPass;
        if (column == Seconds) return min ? kMinSeconds : kMaxSeconds;
        return {};
    }
    if (role == Qt::ToolTipRole && column == Note && !problems_[row].isEmpty()) return problems_[row].join(QLatin1Char('\n'));
    if (role == Qt::ForegroundRole && column == Note && !problems_[row].isEmpty()) return QBrush(QColor(0xB0, 0x00, 0x00));
    if (role == Qt::TextAlignmentRole && (column == Page || column == Required || column == Pass || column == Seconds))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool TargetsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEnabled)) return false;
    Target& t = targets_[std::size_t(index.row())];
    const int column = index.column();
    if (role == Qt::CheckStateRole && (column == OnPath || column == Timed)) {
        const bool on = value.toInt() == Qt::Checked;
        (column == OnPath ? t.onPath : t.timed) = on;
        changed(index.row());
        return true;
    }
    if (role != Qt::EditRole) return false;
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok) return false;
    const int lo = data(index, MinimumRole).toInt(), hi = data(index, MaximumRole).toInt();
    if (column != Required && column != Pass && column != Seconds) return false;
    if (n < lo || n > hi) return false;
    (column == Required ? t.required : column == Pass ? t.pass : t.seconds) = n;
    changed(index.row());
    return true;
}

void TargetsModel::changed(int row) {
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    emit modifiedChanged(modified());
}

QString outOfRange(const QString& field, long long value, int lo, int hi) {
    if (value >= lo && value <= hi) return {};
    return tr("«%1» va da %2 a %3: %4 non va bene.").arg(field).arg(lo).arg(hi).arg(value);
}

namespace {
// A cell's number editor: digits only, as many as a target can need; the first digit typed
// replaces the number, as in a spreadsheet.
QLineEdit* numberEditor(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), edit));
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}
}  // namespace

QWidget* TargetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariant lo = index.data(TargetsModel::MinimumRole);
    if (!lo.isValid()) return QStyledItemDelegate::createEditor(parent, option, index);
    QLineEdit* edit = numberEditor(parent);
    edit->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    return edit;
}

void TargetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && index.data(TargetsModel::MinimumRole).isValid()) {
        edit->setText(index.data(Qt::EditRole).toString());
        edit->selectAll();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void TargetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    const QVariant lo = index.data(TargetsModel::MinimumRole), hi = index.data(TargetsModel::MaximumRole);
    if (!edit || !lo.isValid()) return QStyledItemDelegate::setModelData(editor, model, index);
    const QString text = edit->text().trimmed();
    if (text.isEmpty() || text == index.data(Qt::EditRole).toString()) return;
    const long long value = text.toLongLong();
    const QString field = model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    if (const QString why = outOfRange(field, value, lo.toInt(), hi.toInt()); !why.isEmpty()) {
        if (refused) refused(why + tr(" È rimasto %1.").arg(index.data(Qt::EditRole).toString()));
        return;
    }
    model->setData(index, int(value), Qt::EditRole);
}

}  // namespace contalino::teacher
