// The class plan dialog and the named plans kept in the settings.
#include "teacher/class/classplan.h"
#include "platform/settings.h"
#include "platform/texts.h"

#include "teacher/child/diskreport.h"
#include "teacher/child/targetsmodel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace contalino::teacher {

namespace {

std::unique_ptr<QSettings> settings() { return openSettings(QStringLiteral("insegnante")); }
const QString kPlans = QStringLiteral("piani");

}  // namespace

QString planText(const std::vector<Target>& targets) {
    QStringList parts;
    for (const Target& t : targets)
        parts << QStringLiteral("%1,%2,%3,%4,%5").arg(int(t.onPath)).arg(t.required).arg(t.pass).arg(int(t.timed)).arg(t.seconds);
    return parts.join(QLatin1Char(';'));
}

std::optional<std::vector<Target>> planOfText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != qsizetype(catalogue::all().size())) return std::nullopt;
    std::vector<Target> targets;
    for (const QString& part : parts) {
        const QStringList f = part.split(QLatin1Char(','));
        if (f.size() != 5) return std::nullopt;
        bool ok[5] = {};
        Target t{f[0].toInt(&ok[0]) != 0, f[1].toInt(&ok[1]), f[2].toInt(&ok[2]), f[3].toInt(&ok[3]) != 0, f[4].toInt(&ok[4])};
        for (bool b : ok)
            if (!b) return std::nullopt;
        if (t.required < kMinRequired || t.required > kMaxRequired || t.pass < kMinPass || t.pass > kMaxPass || t.seconds < kMinSeconds ||
            t.seconds > kMaxSeconds)
            return std::nullopt;
        targets.push_back(t);
    }
    return targets;
}

std::vector<NamedPlan> savedPlans() {
    std::vector<NamedPlan> plans;
    const std::unique_ptr<QSettings> store = settings();
    QSettings& s = *store;
    s.beginGroup(kPlans);
    for (const QString& key : s.childKeys()) {
        // The key holds the name as typed (QSettings keeps keys apart only by what it can write).
        const QStringList kept = s.value(key).toStringList();
        if (kept.size() != 2) continue;
        if (const auto targets = planOfText(kept[1])) plans.push_back({kept[0], *targets});
    }
    std::sort(plans.begin(), plans.end(), [](const NamedPlan& a, const NamedPlan& b) { return a.name.localeAwareCompare(b.name) < 0; });
    return plans;
}

void savePlan(const NamedPlan& plan) {
    const std::unique_ptr<QSettings> store = settings();
    QSettings& s = *store;
    s.beginGroup(kPlans);
    const QString key = QString::fromLatin1(plan.name.simplified().toUtf8().toHex());
    s.setValue(key, QStringList{plan.name.simplified(), planText(plan.targets)});
}

std::vector<NamedPlan> offeredPlans(const std::filesystem::path& plansFolder, QStringList* damaged) {
    std::vector<NamedPlan> plans = schoolPlans(plansFolder, damaged);
    const std::size_t inSchool = plans.size();
    for (NamedPlan& p : savedPlans())
        if (std::none_of(plans.begin(), plans.begin() + std::ptrdiff_t(inSchool), [&](const NamedPlan& s) { return s.name == p.name; }))
            plans.push_back(std::move(p));
    return plans;
}

QString planSummary(const std::vector<Target>& targets, const QStringList& children) {
    QStringList onPath;
    for (std::size_t i = 0; i < targets.size() && i < catalogue::all().size(); ++i) {
        const Target& t = targets[i];
        if (!t.onPath) continue;
        const QString time = t.timed ? tr(" in %1 s").arg(t.seconds) : QString();
        onPath << tr("%1: %2 esatte%3, soglia %4%").arg(exerciseName(catalogue::all()[i])).arg(t.required).arg(time).arg(t.pass);
    }
    constexpr int kNamed = 8;
    QString who = children.mid(0, kNamed).join(QStringLiteral(", "));
    if (children.size() > kNamed) who += tr(" e altri %1").arg(children.size() - kNamed);
    const QString path = onPath.isEmpty() ? tr("Nessun esercizio nel percorso: il percorso resta vuoto.") : onPath.join(QLatin1Char('\n'));
    return tr("Il percorso:\n%1\n\nPer %2: %3.").arg(path, byCount(children.size(), QT_TR_NOOP("1 bambino"), QT_TR_NOOP("%1 bambini")), who);
}

ClassPlanDialog::ClassPlanDialog(int selected, const QString& group, const std::filesystem::path& plansFolder, QWidget* parent)
    : QDialog(parent), plansFolder_(plansFolder) {
    setWindowTitle(tr("Piano della classe"));
    auto* layout = new QVBoxLayout(this);
    auto* plansRow = new QHBoxLayout;
    plans_ = new QComboBox;
    plans_->setAccessibleName(tr("I piani salvati"));
    auto* save = new QPushButton(tr("Salva come piano…"));
    plansRow->addWidget(new QLabel(tr("Piano:")));
    plansRow->addWidget(plans_, 1);
    plansRow->addWidget(save);
    layout->addLayout(plansRow);
    notesLabel_ = new QLabel;
    notesLabel_->setTextFormat(Qt::PlainText);  // a file's name from the share, never markup
    notesLabel_->setWordWrap(true);
    layout->addWidget(notesLabel_);
    listPlans(QString());
    model_ = new TargetsModel(this);
    model_->load(std::vector<Target>(catalogue::all().size()), std::vector<QStringList>(catalogue::all().size()));
    auto* table = new QTableView;
    table->setModel(model_);
    table->setItemDelegate(new TargetDelegate(table));
    table->setAccessibleName(tr("Gli esercizi del piano"));
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(TargetsModel::Title, QHeaderView::Stretch);
    table->setColumnHidden(TargetsModel::Note, true);
    layout->addWidget(table, 1);
    auto* scopeRow = new QHBoxLayout;
    whole_ = new QRadioButton(tr("a tutta la classe"));
    selected_ = new QRadioButton(selected > 0 ? byCount(selected, QT_TR_NOOP("al bambino selezionato"), QT_TR_NOOP("ai %1 bambini selezionati"))
                                              : tr("ai bambini selezionati (nessuno ora)"));
    group_ = new QRadioButton(tr("al gruppo «%1»").arg(group));
    selected_->setEnabled(selected > 0);
    group_->setVisible(!group.isEmpty());
    (selected > 0 ? selected_ : group.isEmpty() ? whole_ : group_)->setChecked(true);
    scopeRow->addWidget(new QLabel(tr("Dallo:")));
    scopeRow->addWidget(whole_);
    scopeRow->addWidget(selected_);
    scopeRow->addWidget(group_);
    scopeRow->addStretch(1);
    layout->addLayout(scopeRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Dai il piano…"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(plans_, &QComboBox::activated, this, [this](int index) {
        if (index > 0) load(plans_->itemData(index).toString());
    });
    connect(save, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, tr("Salva come piano"), tr("Il nome del piano (per esempio «Gennaio, numeri fino a 5»):"),
                                                   QLineEdit::Normal, plans_->currentIndex() > 0 ? plans_->currentData().toString() : QString(), &ok);
        if (ok && !name.simplified().isEmpty()) saveAs(name);
    });
    resize(760, 600);
}

ClassPlanDialog::Scope ClassPlanDialog::scope() const {
    return selected_->isChecked() ? Scope::Selected : group_->isChecked() ? Scope::Group : Scope::Class;
}

void ClassPlanDialog::setScope(Scope scope) { (scope == Scope::Selected ? selected_ : scope == Scope::Group ? group_ : whole_)->setChecked(true); }

void ClassPlanDialog::listPlans(const QString& current) {
    QStringList damaged;
    offered_ = offeredPlans(plansFolder_, &damaged);
    notes_ = damaged;
    plans_->clear();
    plans_->addItem(tr("— un piano nuovo —"), QString());
    for (const NamedPlan& p : offered_) plans_->addItem(p.inSchool || plansFolder_.empty() ? p.name : tr("%1 (solo su questo PC)").arg(p.name), p.name);
    plans_->setCurrentIndex(std::max(0, plans_->findData(current)));
    notesLabel_->setText(notes_.join(QLatin1Char('\n')));
    notesLabel_->setVisible(!notes_.isEmpty());
}

QString ClassPlanDialog::notes() const { return notes_.join(QLatin1Char('\n')); }

bool ClassPlanDialog::load(const QString& name) {
    for (const NamedPlan& p : offered_)
        if (p.name == name) {
            model_->setTargets(p.targets);
            plans_->setCurrentIndex(std::max(0, plans_->findData(name)));
            return true;
        }
    return false;
}

void ClassPlanDialog::saveAs(const QString& name) {
    const NamedPlan plan{name.simplified(), model_->targets()};
    QString failed;
    if (!plansFolder_.empty()) failed = saveSchoolPlan(plan, plansFolder_);
    // Where the school's folder cannot take it, the plan is kept on this PC, and that is said.
    if (plansFolder_.empty() || !failed.isEmpty()) savePlan(plan);
    listPlans(plan.name);
    if (!failed.isEmpty()) {
        notes_ << tr("%1 È salvato solo su questo PC.").arg(failed);
        notesLabel_->setText(notes_.join(QLatin1Char('\n')));
        notesLabel_->setVisible(true);
    }
}

}  // namespace contalino::teacher
