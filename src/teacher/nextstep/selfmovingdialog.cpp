// One tick and one number: whether the child's path moves on by itself, and how far in a week.
#include "teacher/nextstep/selfmovingdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace contalino::teacher {

SelfMovingDialog::SelfMovingDialog(const QString& childName, const SelfMoving& now, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Il percorso che va avanti da solo"));
    auto* form = new QFormLayout(this);
    auto* about = new QLabel(tr("Quando %1 supera un esercizio, il programma aggiunge al percorso il successivo proposto e glielo dice. "
                                "Ogni aggiunta si può annullare come le altre modifiche degli obiettivi.")
                                 .arg(childName),
                             this);
    about->setTextFormat(Qt::PlainText);  // the name comes from the child's disk
    about->setWordWrap(true);
    form->addRow(about);
    on_ = new QCheckBox(tr("&Va avanti da solo"), this);
    on_->setChecked(now.on);
    form->addRow(on_);
    newAWeek_ = new QSpinBox(this);
    newAWeek_->setRange(1, kMaxNewAWeek);
    newAWeek_->setValue(now.newAWeek);
    form->addRow(tr("Esercizi &nuovi a settimana, al massimo:"), newAWeek_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

SelfMoving SelfMovingDialog::chosen() const { return {on_->isChecked(), newAWeek_->value()}; }

}  // namespace contalino::teacher
