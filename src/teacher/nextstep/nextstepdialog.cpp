// The proposals' window: one branch per child, one ticked line per proposal it accepts.
#include "teacher/nextstep/nextstepdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace contalino::teacher {

namespace {
constexpr int kChildRole = Qt::UserRole + 1, kProposalRole = Qt::UserRole + 2;

// Only the numbers change: the required answers and the percentage, each in its range.
class NumbersOnly : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() != NextStepDialog::Required && index.column() != NextStepDialog::Pass) return nullptr;
        if (!index.data(Qt::EditRole).isValid() || index.data(Qt::EditRole).toString().isEmpty()) return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* box = qobject_cast<QSpinBox*>(editor)) {
            const bool required = index.column() == NextStepDialog::Required;
            box->setRange(required ? kMinRequired : kMinPass, required ? kMaxRequired : kMaxPass);
        }
        return editor;
    }
};
}  // namespace

NextStepDialog::NextStepDialog(const std::filesystem::path& folder, QWidget* parent, std::vector<std::filesystem::path> only)
    : QDialog(parent), folder_(folder), only_(std::move(only)) {
    setWindowTitle(tr("Il passo successivo"));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setTextFormat(Qt::PlainText);  // names come from the children's disks
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    tree_ = new QTreeWidget(this);
    tree_->setColumnCount(4);
    tree_->setHeaderLabels({tr("Proposta"), tr("Esatti"), tr("Percentuale"), tr("Perché")});
    tree_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    tree_->header()->setSectionResizeMode(What, QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(true);
    tree_->setItemDelegate(new NumbersOnly(tree_));
    layout->addWidget(tree_, 1);
    // The chosen line's reason, whole: the column shows as much as fits.
    reasonShown_ = new QLabel(this);
    reasonShown_->setTextFormat(Qt::PlainText);
    reasonShown_->setWordWrap(true);
    layout->addWidget(reasonShown_);
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now) { reasonShown_->setText(now ? now->text(Why) : QString()); });
    auto* buttons = new QDialogButtonBox(this);
    all_ = buttons->addButton(tr("Scegli &tutte"), QDialogButtonBox::ActionRole);
    QPushButton* none = buttons->addButton(tr("&Nessuna"), QDialogButtonBox::ActionRole);
    accept_ = buttons->addButton(tr("&Accetta le scelte"), QDialogButtonBox::ApplyRole);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    connect(all_, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(accept_, &QPushButton::clicked, this, [this] { acceptTicked(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(1000, 600);
    read();
}

void NextStepDialog::read() {
    steps_ = readNextSteps(folder_, QDate::currentDate());
    tree_->clear();
    for (std::size_t i = 0; i < steps_.children.size(); ++i) {
        const ChildNextStep& c = steps_.children[i];
        if (c.proposals.empty()) continue;
        if (!only_.empty() && std::find(only_.begin(), only_.end(), c.folder) == only_.end()) continue;
        auto* child = new QTreeWidgetItem(tree_, {oneLine(c.name, disk::kMaxNameLength)});
        child->setFlags(child->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        child->setCheckState(What, Qt::Unchecked);
        child->setData(What, kChildRole, int(i));
        for (std::size_t k = 0; k < c.proposals.size(); ++k) {
            const nextstep::Proposal& p = c.proposals[k];
            auto* line = new QTreeWidgetItem(child, {what(p), QString(), QString(), reason(c.name, p)});
            line->setFlags(line->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
            line->setCheckState(What, Qt::Unchecked);
            line->setData(What, kProposalRole, int(k));
            line->setToolTip(Why, reason(c.name, p));
            if (p.goal.onPath) {
                // Changeable before accepting: a double click edits the number.
                line->setData(Required, Qt::EditRole, p.goal.required);
                line->setData(Pass, Qt::EditRole, p.goal.pass);
            }
        }
        child->setExpanded(true);
    }
    const int waiting = tree_->topLevelItemCount();
    summary_->setText(waiting == 0 ? tr("Nessuna proposta: gli obiettivi vanno bene come sono.")
                                   : byCount(waiting, QT_TR_NOOP("Una proposta per %1 bambino: scegli quelle da accettare, cambiale se vuoi."),
                                             QT_TR_NOOP("Proposte per %1 bambini: scegli quelle da accettare, cambiale se vuoi.")));
    accept_->setEnabled(waiting > 0);
}

void NextStepDialog::tickAll(bool ticked) {
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) tree_->topLevelItem(i)->setCheckState(What, ticked ? Qt::Checked : Qt::Unchecked);
}

nextstep::Proposal NextStepDialog::asEdited(const QTreeWidgetItem& item, nextstep::Proposal p) const {
    if (!p.goal.onPath) return p;
    bool ok = false;
    const int required = item.data(Required, Qt::EditRole).toInt(&ok);
    if (ok) p.goal.required = std::clamp(required, kMinRequired, kMaxRequired);
    const int pass = item.data(Pass, Qt::EditRole).toInt(&ok);
    if (ok) p.goal.pass = std::clamp(pass, kMinPass, kMaxPass);
    return p;
}

QStringList NextStepDialog::acceptTicked() {
    std::vector<teacher::Accepted> accepted;
    int count = 0;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* child = tree_->topLevelItem(i);
        teacher::Accepted a{std::size_t(child->data(What, kChildRole).toInt()), {}};
        const ChildNextStep& c = steps_.children[a.child];
        for (int k = 0; k < child->childCount(); ++k) {
            const QTreeWidgetItem* line = child->child(k);
            if (line->checkState(What) != Qt::Checked) continue;
            a.proposals.push_back(asEdited(*line, c.proposals[std::size_t(line->data(What, kProposalRole).toInt())]));
        }
        count += int(a.proposals.size());
        if (!a.proposals.empty()) accepted.push_back(std::move(a));
    }
    if (accepted.empty()) return {tr("Nessuna proposta scelta.")};
    int changed = 0;
    QStringList lines = acceptNextSteps(steps_, accepted, &changed);
    lines.prepend(tr("%1 per %2: «Annulla l'ultima modifica degli obiettivi» le toglie tutte.")
                      .arg(byCount(count, QT_TR_NOOP("Accettata %1 proposta"), QT_TR_NOOP("Accettate %1 proposte")),
                           byCount(changed, QT_TR_NOOP("%1 bambino"), QT_TR_NOOP("%1 bambini"))));
    read();
    emit targetsChanged(lines);
    return lines;
}

}  // namespace contalino::teacher
