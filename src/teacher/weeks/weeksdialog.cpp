// The weeks dialog: a list of what to draw and the chart of it.
#include "teacher/weeks/weeksdialog.h"
#include "platform/texts.h"

#include "teacher/weeks/weekschart.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace contalino::teacher {

WeeksDialog::WeeksDialog(const QString& childName, std::vector<WeekPoint> weeks, QWidget* parent) : QDialog(parent), weeks_(std::move(weeks)) {
    // The exercises the child worked on in some week.
    std::vector<std::pair<QString, int>> items;
    for (std::size_t i = 0; i < catalogue::all().size(); ++i)
        for (const WeekPoint& w : weeks_)
            if (i < w.answers.size() && w.answers[i]) {
                items.emplace_back(exerciseName(catalogue::all()[i]), int(i));
                break;
            }
    setUp(tr("Settimane di %1").arg(childName), tr("Tutto il percorso"), items,
          [this](std::optional<std::size_t> e) { return makeWeeksChart(weeks_, e, this); });
}

WeeksDialog::WeeksDialog(ClassWeeks weeks, QWidget* parent) : QDialog(parent), classWeeks_(std::move(weeks)) {
    std::vector<std::pair<QString, int>> items;
    for (std::size_t e = 0; e < classWeeks_.exercises.size(); ++e) items.emplace_back(exerciseName(catalogue::all()[classWeeks_.exercises[e]]), int(e));
    setUp(tr("Settimane: %1").arg(classWeeks_.whose), tr("Tutti gli esercizi del piano"), items,
          [this](std::optional<std::size_t> e) { return makeClassWeeksChart(classWeeks_, e, this); });
}

void WeeksDialog::setUp(const QString& title, const QString& whole, const std::vector<std::pair<QString, int>>& items,
                        std::function<QWidget*(std::optional<std::size_t>)> make) {
    make_ = std::move(make);
    setWindowTitle(title);
    layout_ = new QVBoxLayout(this);
    shown_ = new QComboBox;
    shown_->setAccessibleName(tr("Che cosa disegnare"));
    shown_->addItem(whole, -1);
    for (const auto& [name, data] : items) shown_->addItem(name, data);
    layout_->addWidget(shown_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout_->addWidget(buttons);
    connect(shown_, &QComboBox::currentIndexChanged, this, &WeeksDialog::draw);
    draw();
    resize(900, 560);
}

void WeeksDialog::draw() {
    delete chart_;
    const int shown = shown_->currentData().toInt();
    chart_ = make_(shown < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(shown)));
    if (chart_) layout_->insertWidget(1, chart_, 1);
}

}  // namespace contalino::teacher
