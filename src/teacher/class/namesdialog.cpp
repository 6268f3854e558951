// The box of the children's names, wide enough for a name of sixty letters on one line.
#include "teacher/class/namesdialog.h"
#include "platform/texts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace contalino::teacher {

std::optional<QString> askChildNames(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Aggiungi bambini"));
    auto* label = new QLabel(tr("Scrivi o incolla i nomi dei bambini, uno per riga:"));
    auto* names = new QPlainTextEdit;
    names->setAccessibleName(tr("Nomi dei bambini"));
    names->setTabChangesFocus(true);
    names->setLineWrapMode(QPlainTextEdit::NoWrap);
    label->setBuddy(names);
    // Sixty letters of the widest kind a name has, and a dozen names, before it scrolls.
    const QFontMetrics m(names->font());
    names->setMinimumSize(m.horizontalAdvance(QString(60, QLatin1Char('m'))) + 2 * names->frameWidth() + 24, m.lineSpacing() * 12);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Aggiungi"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Annulla"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(names, 1);
    layout->addWidget(buttons);
    names->setFocus();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return names->toPlainText();
}

}  // namespace contalino::teacher
