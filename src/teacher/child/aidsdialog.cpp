#include "teacher/child/aidsdialog.h"
#include "platform/texts.h"
#include "core/language.h"

#include "core/homelanguages.h"

#include "path/classhistory.h"
#include "path/namerecording.h"
#include "platform/drive.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace contalino::teacher {

AidsDialog::AidsDialog(const QString& child, const Aids& a, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Aiuti di %1").arg(child));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("Gli aiuti valgono per %1 quando lavora sul percorso. Spenti, Contalino è come sempre.").arg(child));
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* form = new QFormLayout;
    voice_ = new QCheckBox(tr("Leggi ad alta &voce i testi (per chi non sa ancora leggere)"));
    voice_->setChecked(a.voice);
    form->addRow(voice_);
    scan_ = new QComboBox;
    scan_->addItems({tr("No"), tr("Con un sensore (la luce va avanti da sola)"), tr("Con due sensori (Spazio va avanti, Invio sceglie)")});
    scan_->setCurrentIndex(int(a.scan));
    form->addRow(tr("&Scansione:"), scan_);
    step_ = new QDoubleSpinBox;
    step_->setLocale(QLocale(QLocale::Italian));
    step_->setRange(Aids::kFastestStep, Aids::kSlowestStep);
    step_->setSingleStep(0.1);
    step_->setDecimals(1);
    step_->setSuffix(QStringLiteral(" s"));
    step_->setValue(a.stepSeconds);
    form->addRow(tr("Un &passo ogni:"), step_);
    keys_ = new QComboBox;
    keys_->addItems({tr("Spazio"), tr("Invio"), tr("Qualunque tasto")});
    keys_->setCurrentIndex(int(a.keys));
    form->addRow(tr("Il sensore è il &tasto:"), keys_);
    cue_ = new QComboBox;
    cue_->addItems({tr("Niente"), tr("Un suono"), tr("La voce dice che cosa è illuminato")});
    cue_->setCurrentIndex(int(a.cue));
    form->addRow(tr("A ogni &passo:"), cue_);
    auto seconds = [](double high, double value) {
        auto* box = new QDoubleSpinBox;
        box->setLocale(QLocale(QLocale::Italian));
        box->setRange(0, high);
        box->setSingleStep(0.1);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" s"));
        box->setSpecialValueText(tr("subito"));
        box->setValue(value);
        return box;
    };
    accept_ = seconds(Aids::kLongestAccept, a.acceptSeconds);
    accept_->setToolTip(tr("Una pressione più breve non conta: per chi tocca il sensore senza volerlo."));
    form->addRow(tr("Il sensore conta se premuto per &almeno:"), accept_);
    ignore_ = seconds(Aids::kLongestIgnore, a.ignoreSeconds);
    ignore_->setSpecialValueText(tr("mai"));
    ignore_->setToolTip(tr("Le pressioni che seguono una pressione entro questo tempo non contano: per chi trema o fa rimbalzare il sensore."));
    form->addRow(tr("Dopo una pressione, le altre non contano per:"), ignore_);
    // The numbers also in the language the child speaks at home.
    home_ = new QComboBox;
    home_->addItem(tr("Solo italiano"), QString());
    for (const HomeLanguage& l : kHomeLanguages) home_->addItem(tr("Anche in %1").arg(tr(l.name)), QLatin1String(l.code));
    home_->setCurrentIndex(std::max(0, home_->findData(a.homeLanguage)));
    home_->setToolTip(tr("Dopo il numero in italiano, Contalino lo dice nella lingua che il bambino parla a casa, con un'altra voce."));
    form->addRow(tr("I &numeri detti:"), home_);
    homeWhen_ = new QComboBox;
    homeWhen_->addItems({tr("Ogni volta"), tr("Solo dopo una risposta sbagliata")});
    homeWhen_->setCurrentIndex(int(a.homeWhen));
    form->addRow(tr("Nella lingua di &casa:"), homeWhen_);
    // The language the program shows and says its texts in, for this child.
    language_ = new QComboBox;
    language_->addItem(tr("Quella del computer"), QString());
    for (const QString& code : language::available(QCoreApplication::applicationDirPath()))
        language_->addItem(language::ownName(code), code);
    language_->setCurrentIndex(std::max(0, language_->findData(a.language)));
    form->addRow(tr("La &lingua del programma:"), language_);
    connect(home_, &QComboBox::currentIndexChanged, this, &AidsDialog::follow);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(scan_, &QComboBox::currentIndexChanged, this, &AidsDialog::follow);
    follow();
}

void AidsDialog::follow() {
    // The pace is the single switch's; the keys and the cue are for either.
    step_->setEnabled(scan_->currentIndex() == int(Aids::Scan::OneSwitch));
    keys_->setEnabled(scan_->currentIndex() == int(Aids::Scan::OneSwitch));  // two switches: Space moves, Enter chooses
    cue_->setEnabled(scan_->currentIndex() != int(Aids::Scan::Off));
    accept_->setEnabled(scan_->currentIndex() != int(Aids::Scan::Off));
    ignore_->setEnabled(scan_->currentIndex() != int(Aids::Scan::Off));
    homeWhen_->setEnabled(home_->currentIndex() > 0);
}

Aids AidsDialog::aids() const {
    Aids a;
    a.voice = voice_->isChecked();
    a.scan = Aids::Scan(scan_->currentIndex());
    a.stepSeconds = step_->value();
    a.keys = Aids::Keys(keys_->currentIndex());
    a.cue = Aids::StepCue(cue_->currentIndex());
    a.acceptSeconds = accept_->value();
    a.ignoreSeconds = ignore_->value();
    a.homeLanguage = home_->currentData().toString();
    a.homeWhen = Aids::HomeWhen(homeWhen_->currentIndex());
    a.language = language_->currentData().toString();
    return a;
}

QString saveAids(const std::filesystem::path& childFolder, const Aids& aids, const QString& childName) {
    // In a class, one entry of its history: aiuti.txt before and after; a Language when the
    // program's language is all that changed.
    Aids before = readAids(Drive::at(childFolder));
    const bool languageAlone = before.language != aids.language && (before.language = aids.language, before == aids);
    std::optional<classroom::HistoryCapture> history =
        classroom::captureForChild(childFolder, languageAlone ? classroom::ChangeKind::Language : classroom::ChangeKind::Aids, childName);
    if (history) history->watch(classroom::childPath(childFolder, kAidsFile));
    try {
        writeAids(childFolder, aids);
    } catch (const std::exception& e) {
        return tr("Non riesco a scrivere gli aiuti nella cartella %1 (%2).").arg(shownPath(childFolder), failureReason(e));
    }
    if (aids.voice) recordClassNames(childFolder);
    return history ? history->record() : QString();
}

}  // namespace contalino::teacher
