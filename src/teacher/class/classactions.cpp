// The class tab's actions: the rows of buttons under the table, adding children, giving the
// selected children one set of targets, a new week.
#include "teacher/class/classview.h"
#include "teacher/class/namesdialog.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "teacher/class/childactions.h"
#include "path/classhistory.h"
#include "teacher/class/classfilter.h"
#include "teacher/class/classplan.h"
#include "teacher/weeks/weekschart.h"
#include "teacher/weeks/weeksdialog.h"
#include "teacher/child/targetsmodel.h"
#include "teacher/class/classtablemodel.h"
#include "teacher/child/week.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace contalino::teacher {

void ClassView::addActionRows(QVBoxLayout& layout) {
    auto* row = new QHBoxLayout;
    onlyHelp_ = new QCheckBox(tr("Solo i bambini da a&iutare"));
    onlyHelp_->setAccessibleName(tr("Mostra solo i bambini da aiutare"));
    connect(onlyHelp_, &QCheckBox::toggled, this, [this](bool only) {
        proxy_->setOnlyToHelp(only);
        showRows();
    });
    all_ = new QCheckBox(tr("&Tutti i 48 esercizi"));
    auto* add = new QPushButton(tr("A&ggiungi bambini…"));
    add->setAccessibleName(tr("Aggiungi bambini alla classe"));
    auto* apply = new QPushButton(tr("O&biettivi ai selezionati…"));
    apply->setAccessibleName(tr("Dai gli stessi obiettivi ai bambini selezionati"));
    auto* reloadButton = new QPushButton(tr("Rileggi la &classe"));
    auto* week = new QPushButton(tr("Nuova setti&mana…"));
    week->setAccessibleName(tr("Nuova settimana per i bambini selezionati o per tutta la classe"));
    row->addWidget(all_);
    row->addWidget(onlyHelp_);
    row->addStretch(1);
    auto* classPdf = new QPushButton(tr("Resoconto della classe in P&DF…"));
    row->addWidget(classPdf);
    // The window makes the report: the class view only asks for it.
    connect(classPdf, &QPushButton::clicked, this, [this] {
        if (isOpen()) emit classPdfAsked(all_->isChecked());
    });
    auto* parents = new QPushButton(tr("Pagine per i genitori…"));
    parents->setAccessibleName(tr("Le pagine per i genitori di tutti i bambini, in un PDF o un file ciascuno"));
    row->addWidget(parents);
    connect(parents, &QPushButton::clicked, this, [this] {
        if (isOpen()) emit parentsPagesAsked();
    });
    auto* classPrint = new QPushButton(tr("Stam&pa la classe…"));
    classPrint->setAccessibleName(tr("Stampa il resoconto della classe"));
    row->addWidget(classPrint);
    connect(classPrint, &QPushButton::clicked, this, [this] {
        if (isOpen()) emit classPrintAsked(all_->isChecked());
    });
    row->addWidget(reloadButton);
    // The changes to the class on a row of their own: the two rows fit a 1024-pixel screen.
    auto* changes = new QHBoxLayout;
    changes->addWidget(add);
    childActions_ = new ChildActions(*this);
    connect(childActions_, &ChildActions::messages, this, &ClassView::messages);
    changes->addWidget(&childActions_->button());
    changes->addWidget(apply);
    auto* plan = new QPushButton(tr("Piano della classe…"));
    plan->setAccessibleName(tr("Dai un piano di esercizi alla classe, ai selezionati o al gruppo"));
    connect(plan, &QPushButton::clicked, this, &ClassView::askPlan);
    changes->addWidget(plan);
    auto* group = new QPushButton(tr("Gruppo dai selezionati…"));
    group->setAccessibleName(tr("Fai un gruppo dei bambini selezionati"));
    connect(group, &QPushButton::clicked, this, &ClassView::askGroup);
    changes->addWidget(group);
    changes->addWidget(week);
    // The selected child's weeks drawn, or the class's, where this build draws charts.
    if (weeksChartsBuilt()) {
        auto* weeks = new QPushButton(tr("Settimane…"));
        weeks->setAccessibleName(tr("Le settimane del bambino selezionato, o della classe, disegnate"));
        changes->addWidget(weeks);
        connect(weeks, &QPushButton::clicked, this, &ClassView::askWeeks);
    }
    changes->addStretch(1);
    layout.addLayout(changes);
    layout.addLayout(row);
    connect(all_, &QCheckBox::toggled, this, [this](bool all) { model_->reset(all); });
    connect(add, &QPushButton::clicked, this, &ClassView::askAddChildren);
    connect(apply, &QPushButton::clicked, this, &ClassView::askApplyTargets);
    connect(reloadButton, &QPushButton::clicked, this, [this] {
        emit messages({});  // what an earlier action said is not left over a fresh reading
        reload();
    });
    connect(week, &QPushButton::clicked, this, &ClassView::askNewWeek);

}

QStringList ClassView::addChildren(const QStringList& names) {
    const classroom::Added added = classroom::addChildren(report_.folder, names);
    QStringList lines;
    if (!added.added.isEmpty()) lines << QStringLiteral("%1: %2.").arg(byCount(added.added.size(), QT_TR_NOOP("Aggiunto %1 bambino"), QT_TR_NOOP("Aggiunti %1 bambini")), added.added.join(QStringLiteral(", ")));
    for (QString why : added.skipped) {
        while (why.endsWith(QLatin1Char('.'))) why.chop(1);  // a reason that is a sentence of its own: one full stop
        lines << tr("Non aggiunto %1.").arg(why);
    }
    if (!added.shared.isEmpty())
        lines << tr("Attenzione: le %1 figure sono già tutte di qualcuno: %2. Su «Chi sei?» questi bambini si riconoscono dal nome.")
                     .arg(classroom::kPictureCount)
                     .arg(added.shared.join(QStringLiteral("; ")));
    reload();
    return lines;
}

std::vector<int> ClassView::selectedRows() const {
    std::vector<int> rows;
    // The table shows the rows searched and ordered: each selected one is a row of the class.
    for (const QModelIndex& i : table_->selectionModel()->selectedRows()) rows.push_back(proxy_->mapToSource(i).row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QStringList ClassView::applyTargets(const std::vector<int>& rows, const std::vector<Target>& targets) {
    QStringList failures;
    // One entry of the class's history for the whole group, each child's settings before and after.
    classroom::HistoryCapture history(report_.folder, classroom::ChangeKind::Targets);
    for (int row : rows)
        if (row >= 0 && row < int(report_.children.size()) && report_.children[std::size_t(row)].child.problem.isEmpty()) {
            history.watchChild(bytesOf(report_.children[std::size_t(row)].child.folder.filename()));
            history.addChild(oneLine(report_.children[std::size_t(row)].child.name, disk::kMaxNameLength));
        }
    // One change for the group: "Annulla" undoes it for every child it touched.
    TargetsChange change = newTargetsChange();
    for (int row : rows) {
        if (row < 0 || row >= int(report_.children.size())) continue;
        const classroom::Child& child = report_.children[std::size_t(row)].child;
        if (!child.problem.isEmpty()) {
            failures << tr("%1: %2; obiettivi non scritti.").arg(oneLine(child.name, disk::kMaxNameLength), child.problem);
            continue;
        }
        const Drive drive = Drive::at(child.folder);
        // Read just before writing: what the child's PC wrote meanwhile is not undone.
        const DiskReport now = readDisk(drive, textOf(child.folder));
        bool kept = false;
        const QStringList problems = saveTargets(drive, now, targets, false, &change, &kept);
        if (kept) change.children.push_back(bytesOf(child.folder.filename()));
        if (!problems.isEmpty())
            failures << tr("%1: la cartella non si è potuta scrivere tutta (%2).").arg(oneLine(child.name, disk::kMaxNameLength), problems.join(QStringLiteral(" ")));
    }
    QString why;
    if (!change.children.empty() && !recordClassChange(report_.folder, change, &why)) failures << why;
    if (const QString unrecorded = history.record(); !unrecorded.isEmpty()) failures << unrecorded;
    reload();
    return failures;
}

QStringList ClassView::startNewWeek(const std::vector<int>& rows, const QDate& today) {
    QStringList lines, working;
    int started = 0;
    // One entry of the class's history for the whole week, every child's results moved.
    classroom::HistoryCapture history(report_.folder, classroom::ChangeKind::Week);
    for (int row : rows) {
        if (row < 0 || row >= int(report_.children.size())) continue;
        const classroom::Child& child = report_.children[std::size_t(row)].child;
        const NewWeek week = teacher::startNewWeek(child.folder, today, oneLine(child.name, disk::kMaxNameLength), &history);
        if (week.outcome == WeekOutcome::Started) ++started;
        else if (week.outcome == WeekOutcome::ChildWorking) working << oneLine(child.name, disk::kMaxNameLength);
        else if (week.outcome == WeekOutcome::Failed) lines << week.message;
    }
    lines.prepend(byCount(started, QT_TR_NOOP("Nuova settimana per %1 bambino."), QT_TR_NOOP("Nuova settimana per %1 bambini.")));
    if (!working.isEmpty())
        lines << tr("Stanno lavorando adesso, la loro settimana non è cambiata: %1.").arg(working.join(QStringLiteral(", ")));
    if (const QString unrecorded = history.record(); !unrecorded.isEmpty()) lines << unrecorded;
    reload();
    return lines;
}

void ClassView::askNewWeek() {
    if (!isOpen()) return;
    std::vector<int> rows = selectedRows();
    QString who = byCount(qsizetype(rows.size()), QT_TR_NOOP("il bambino selezionato"), QT_TR_NOOP("i %1 bambini selezionati"));
    if (rows.empty() && !shownGroup_.isEmpty()) {
        // A group in view: its week.
        rows = groupRows();
        who = tr("il gruppo «%1»").arg(shownGroup_);
    } else if (rows.empty()) {
        for (int i = 0; i < int(report_.children.size()); ++i) rows.push_back(i);
        who = tr("tutta la classe");
    }
    if (confirm && !confirm(tr("Cominciare una nuova settimana per %1? I risultati di adesso vanno nell'archivio di ogni "
                               "bambino (si possono sempre rivedere) e le barre ripartono da zero; gli obiettivi restano.\n\n"
                               "Se ti servono su carta o nel foglio di calcolo, rispondi No e prima stampa il resoconto o esportalo.")
                                .arg(who)))
        return;
    emit messages(startNewWeek(rows, QDate::currentDate()));
}

void ClassView::askAddChildren() {
    if (!isOpen()) return;
    if (const std::optional<QString> text = askChildNames(this)) emit messages(addChildren(text->split(QLatin1Char('\n'))));
}

QString ClassView::changesSummary(const std::vector<int>& rows, const std::vector<Target>& targets) const {
    QStringList lines;
    int removing = 0;
    for (int row : rows) {
        if (row < 0 || row >= int(report_.children.size())) continue;
        const ChildReport& c = report_.children[std::size_t(row)];
        if (!c.child.problem.isEmpty()) continue;
        const TargetChanges changes = changesBetween(targetsOf(c.disk), targets);
        removing += changes.removed > 0 ? 1 : 0;
        lines << QStringLiteral("%1: %2").arg(oneLine(c.child.name, disk::kMaxNameLength), describeChanges(changes));
    }
    QString text = lines.join(QLatin1Char('\n'));
    if (removing > 0)
        text += tr("\n\nAttenzione: %1. I risultati restano; con «Annulla l'ultima modifica degli obiettivi» si torna "
                   "agli obiettivi di prima.")
                    .arg(byCount(removing, QT_TR_NOOP("a 1 bambino si tolgono esercizi dal percorso"), QT_TR_NOOP("a %1 bambini si tolgono esercizi dal percorso")));
    return text;
}

void ClassView::askApplyTargets() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        emit messages({tr("Seleziona prima i bambini nella tabella (clic, Maiusc+clic o Ctrl+clic sulle righe).")});
        return;
    }
    // No source is chosen for the teacher: the first item only asks.
    QStringList sources{tr("— Scegli da dove prendere gli obiettivi —")};
    std::vector<std::vector<Target>> choices{{}};
    if (tabTargets)
        if (auto t = tabTargets()) {
            sources << (tabTargetsOwner ? tabTargetsOwner() : tr("Gli obiettivi della scheda «Obiettivi»"));
            choices.push_back(*t);
        }
    for (const ChildReport& c : report_.children) {
        if (!c.child.problem.isEmpty()) continue;
        sources << tr("Gli obiettivi di %1").arg(oneLine(c.child.name, disk::kMaxNameLength));
        choices.push_back(targetsOf(c.disk));
    }
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, tr("Obiettivi ai selezionati"),
                                                 byCount(qsizetype(rows.size()), QT_TR_NOOP("Quali obiettivi do al bambino selezionato?"),
                                                         QT_TR_NOOP("Quali obiettivi do ai %1 bambini selezionati?")),
                                                 sources, 0, false, &ok);
    const qsizetype at = sources.indexOf(chosen);
    if (!ok) return;
    if (at <= 0) {
        emit messages({tr("Nessun obiettivo cambiato: scegli da dove prendere gli obiettivi.")});
        return;
    }
    const std::vector<Target>& targets = choices[std::size_t(at)];
    if (confirm && !confirm(tr("Scelti: %1.\n\nEcco che cosa cambia:\n\n%2\n\nScrivo questi obiettivi?").arg(chosen, changesSummary(rows, targets)))) return;
    const QStringList failures = applyTargets(rows, targets);
    emit messages(failures.isEmpty() ? QStringList{byCount(qsizetype(rows.size()), QT_TR_NOOP("Obiettivi scritti per %1 bambino."), QT_TR_NOOP("Obiettivi scritti per %1 bambini."))}
                                     : failures);
}

QStringList ClassView::makeGroup(const std::vector<int>& rows, const QString& name) {
    std::vector<std::string> folders;
    for (int row : rows)
        if (row >= 0 && row < int(report_.children.size())) folders.push_back(bytesOf(report_.children[std::size_t(row)].child.folder.filename()));
    if (folders.empty()) return {tr("Seleziona prima i bambini del gruppo nella tabella.")};
    const QString why = classroom::setGroup(report_.folder, name, folders);  // one entry of the class's history
    if (!why.isEmpty()) return {why};
    shownGroup_ = name.simplified();
    reload();
    return {byCount(qsizetype(folders.size()), QT_TR_NOOP("Il gruppo ha 1 bambino."), QT_TR_NOOP("Il gruppo ha %1 bambini."))};
}

void ClassView::askGroup() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        emit messages({tr("Seleziona prima i bambini del gruppo nella tabella (clic, Maiusc+clic o Ctrl+clic sulle righe).")});
        return;
    }
    QStringList names;
    for (const classroom::Group& g : report_.groups) names << g.name;
    bool ok = false;
    const QString name = QInputDialog::getItem(this, tr("Gruppo dai selezionati"),
                                               tr("Il nome del gruppo (uno nuovo, o uno che c'è già per dargli questi bambini):"), names,
                                               std::max<int>(0, int(names.indexOf(shownGroup_))), true, &ok);
    if (ok) emit messages(makeGroup(rows, name));
}

QStringList ClassView::givePlan(const std::vector<Target>& targets, const std::vector<int>& rows) {
    std::vector<int> given;
    QStringList names;
    for (int row : rows)
        if (row >= 0 && row < int(report_.children.size()) && report_.children[std::size_t(row)].child.problem.isEmpty()) {
            given.push_back(row);
            names << oneLine(report_.children[std::size_t(row)].child.name, disk::kMaxNameLength);
        }
    if (given.empty()) return {tr("Nessun bambino a cui dare il piano.")};
    // The confirmation names the exercises and the children once, not a line per child.
    if (confirm && !confirm(tr("%1\n\nDo questo piano?").arg(planSummary(targets, names)))) return {};
    const QStringList failures = applyTargets(given, targets);
    return failures.isEmpty() ? QStringList{byCount(qsizetype(given.size()), QT_TR_NOOP("Piano dato a 1 bambino."), QT_TR_NOOP("Piano dato a %1 bambini."))} : failures;
}

void ClassView::askPlan() {
    if (!isOpen()) return;
    const std::vector<int> selected = selectedRows();
    ClassPlanDialog dialog(int(selected.size()), shownGroup_, schoolPlansFolder(report_.folder), this);
    if (dialog.exec() != QDialog::Accepted) return;
    std::vector<int> rows;
    switch (dialog.scope()) {
    case ClassPlanDialog::Scope::Selected: rows = selected; break;
    case ClassPlanDialog::Scope::Group: rows = groupRows(); break;
    case ClassPlanDialog::Scope::Class:
        for (int r = 0; r < int(report_.children.size()); ++r) rows.push_back(r);
        break;
    }
    emit messages(givePlan(dialog.model().targets(), rows));
}

}  // namespace contalino::teacher
