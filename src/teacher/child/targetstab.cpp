#include "teacher/child/targetstab.h"
#include "platform/texts.h"

#include "teacher/child/targetsmodel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace contalino::teacher {

TargetsTab::TargetsTab(TargetsModel& targets, QWidget* parent) : QWidget(parent), targets_(targets) {
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("Spunta «Nel percorso» per gli esercizi che il bambino deve fare, poi scrivi quante risposte "
                                           "esatte servono, la soglia per passare alla pagina dopo e, se vuoi, il tempo massimo. "
                                           "Alla fine premi «Salva gli obiettivi»."));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    table_ = new QTableView;
    table_->setModel(&targets_);
    auto* delegate = new TargetDelegate(table_);
    delegate->refused = [this](const QString& why) { emit refused(why); };
    table_->setItemDelegate(delegate);
    table_->setAccessibleName(tr("Obiettivi degli esercizi"));
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Arrows move between cells; typing a number, F2, or a click on the chosen cell edits it.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setTabKeyNavigation(false);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(TargetsModel::Title, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(TargetsModel::Note, QHeaderView::Stretch);
    layout->addWidget(table_, 1);
    auto* row = new QHBoxLayout;
    save_ = new QPushButton(tr("&Salva gli obiettivi"));
    save_->setAccessibleName(tr("Salva gli obiettivi del bambino"));
    revert_ = new QPushButton(tr("Annulla le &modifiche"));
    revert_->setAccessibleName(tr("Annulla le modifiche agli obiettivi"));
    row->addStretch(1);
    row->addWidget(revert_);
    row->addWidget(save_);
    layout->addLayout(row);
    connect(save_, &QPushButton::clicked, this, &TargetsTab::saveRequested);
    connect(revert_, &QPushButton::clicked, &targets_, &TargetsModel::revert);
    connect(&targets_, &TargetsModel::modifiedChanged, this, &TargetsTab::updateButtons);
    updateButtons();
}

void TargetsTab::setDiskOpen(bool open) {
    open_ = open;
    updateButtons();
}

void TargetsTab::updateButtons() {
    save_->setEnabled(open_ && targets_.modified());
    revert_->setEnabled(targets_.modified());
    table_->setEnabled(open_);
}

}  // namespace contalino::teacher
