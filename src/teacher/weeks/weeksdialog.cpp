// The weeks dialog: a list of what to draw and the chart of it.
#include "teacher/weeks/weeksdialog.h"
#include "platform/texts.h"

#include "teacher/weeks/weekschart.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace contalino::teacher {

WeeksDialog::WeeksDialog(const QString& childName, std::vector<WeekPoint> weeks, QWidget* parent) : QDialog(parent), weeks_(std::move(weeks)) {
    setWindowTitle(tr("Settimane di %1").arg(childName));
    layout_ = new QVBoxLayout(this);
    shown_ = new QComboBox;
    shown_->setAccessibleName(tr("Che cosa disegnare"));
    shown_->addItem(tr("Tutto il percorso"), -1);
    // The exercises the child worked on in some week.
    for (std::size_t i = 0; i < catalogue::all().size(); ++i)
        for (const WeekPoint& w : weeks_)
            if (i < w.answers.size() && w.answers[i]) {
                shown_->addItem(exerciseName(catalogue::all()[i]), int(i));
                break;
            }
    layout_->addWidget(shown_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout_->addWidget(buttons);
    connect(shown_, &QComboBox::currentIndexChanged, this, &WeeksDialog::draw);
    draw();
    resize(720, 480);
}

void WeeksDialog::draw() {
    delete chart_;
    const int exercise = shown_->currentData().toInt();
    chart_ = makeWeeksChart(weeks_, exercise < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(exercise)), this);
    if (chart_) layout_->insertWidget(1, chart_, 1);
}

}  // namespace contalino::teacher
