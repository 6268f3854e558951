#include "teacher/child/newdiskdialog.h"
#include "platform/texts.h"
#include "platform/paths.h"

#include "path/studentdisk.h"
#include "platform/textfile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace contalino::teacher {

NewDiskDialog::NewDiskDialog(const QString& folder, std::function<bool(const QString&)> confirm, QWidget* parent)
    : QDialog(parent), confirm_(std::move(confirm)) {
    setWindowTitle(tr("Nuovo dischetto"));
    auto* intro = new QLabel(tr("Scegli il dischetto o la chiavetta del bambino e scrivi il suo nome. "
                                            "Contalino lo saluterà con questo nome."));
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);

    folder_ = new QLineEdit(folder);
    folder_->setAccessibleName(tr("Cartella del dischetto"));
    auto* choose = new QPushButton(tr("S&cegli…"));
    choose->setAccessibleName(tr("Scegli la cartella del dischetto"));
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Cartella del dischetto"), folder_->text());
        if (!chosen.isEmpty()) folder_->setText(chosen);
    });
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(choose);

    name_ = new QLineEdit;
    name_->setMaxLength(disk::kMaxNameLength);
    name_->setAccessibleName(tr("Nome dell'alunno"));
    name_->setPlaceholderText(tr("per esempio Giulia"));

    auto* form = new QFormLayout;
    auto* folderLabel = new QLabel(tr("&Cartella del dischetto:"));
    folderLabel->setBuddy(folder_);
    form->addRow(folderLabel, folderRow);
    auto* nameLabel = new QLabel(tr("&Nome dell'alunno:"));
    nameLabel->setBuddy(name_);
    form->addRow(nameLabel, name_);

    problem_ = new QLabel;
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* buttons = new QDialogButtonBox;
    prepare_ = buttons->addButton(tr("&Prepara il dischetto"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Annulla"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &NewDiskDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewDiskDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    connect(name_, &QLineEdit::textChanged, this, &NewDiskDialog::check);
    connect(folder_, &QLineEdit::textChanged, this, &NewDiskDialog::check);
    name_->setFocus();
    check();
    resize(560, sizeHint().height());
}

QString NewDiskDialog::folder() const { return folder_->text().trimmed(); }
QString NewDiskDialog::name() const { return name_->text().trimmed(); }

void NewDiskDialog::check() {
    QString problem;
    if (folder().isEmpty()) problem = tr("Scegli la cartella del dischetto.");
    else if (!name_->text().isEmpty()) problem = disk::nameProblem(name());
    if (!problem.isEmpty()) problem[0] = problem[0].toUpper();
    problem_->setText(problem);
    prepare_->setEnabled(problem.isEmpty() && !name().isEmpty());
}

void NewDiskDialog::accept() {
    check();
    if (!prepare_->isEnabled()) return;
    const std::filesystem::path where = pathOf(folder());
    std::error_code ec;
    if (!std::filesystem::is_directory(where, ec)) {
        problem_->setText(tr("La cartella %1 non c'è.").arg(this->folder()));
        return;
    }
    const Drive drive = Drive::at(where);
    try {
        if (drive.fileExists(disk::studentPath())) {
            QString before;
            try {
                before = disk::readStudent(drive).name;
            } catch (const std::exception&) {
            }
            const QString question = before.isEmpty()
                                         ? tr("Su questo dischetto c'è già un file dell'alunno. Vuoi sostituirlo? I risultati restano.")
                                         : tr("Questo è già il dischetto di %1. Vuoi che diventi il dischetto di %2? "
                                                          "Obiettivi e risultati restano.")
                                               .arg(before, name());
            if (confirm_ && !confirm_(question)) return;
        }
        disk::writeStudent(drive, name());
    } catch (const std::exception& e) {
        problem_->setText(tr("Non sono riuscito a scrivere sul dischetto: %1.").arg(failureReason(e)));
        return;
    }
    QDialog::accept();
}

}  // namespace contalino::teacher
