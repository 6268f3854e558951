// The weeks drawn with Qt Charts: a line broken where a week had no work, bars of right and wrong.
#include "teacher/weeks/weekschart.h"
#include "platform/texts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace contalino::teacher {

bool weeksChartsBuilt() { return true; }

QWidget* makeWeeksChart(const std::vector<WeekPoint>& weeks, std::optional<std::size_t> exercise, QWidget* parent) {
    auto* chart = new QChart;
    chart->legend()->setVisible(exercise.has_value());
    QStringList categories;
    for (std::size_t w = 0; w < weeks.size(); ++w) categories << (w + 1 == weeks.size() ? tr("ora") : QString::number(w + 1));
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(tr("settimane (la più vecchia a sinistra)"));
    auto* y = new QValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    if (!exercise) {
        chart->setTitle(tr("Esercizi del percorso superati, settimana per settimana"));
        y->setRange(0, 100);
        y->setLabelFormat(QStringLiteral("%d%%"));
        // One line for each run of weeks with work: a week without is a gap.
        QLineSeries* line = nullptr;
        auto* dots = new QScatterSeries;
        dots->setMarkerSize(9);
        for (std::size_t w = 0; w < weeks.size(); ++w) {
            if (!weeks[w].passed) {
                line = nullptr;
                continue;
            }
            if (!line) {
                line = new QLineSeries;
                line->setColor(QColor(0x00, 0x90, 0x00));
                chart->addSeries(line);
                line->attachAxis(x);
                line->attachAxis(y);
            }
            line->append(qreal(w), *weeks[w].passed * 100);
            dots->append(qreal(w), *weeks[w].passed * 100);
        }
        dots->setColor(QColor(0x00, 0x90, 0x00));
        chart->addSeries(dots);
        dots->attachAxis(x);
        dots->attachAxis(y);
    } else {
        chart->setTitle(tr("%1: risposte esatte ed errori, settimana per settimana").arg(exerciseName(catalogue::all()[*exercise])));
        auto* right = new QBarSet(tr("esatte"));
        auto* wrong = new QBarSet(tr("errori"));
        right->setColor(QColor(0x00, 0xC0, 0x00));
        wrong->setColor(QColor(0xFF, 0x00, 0x00));
        int most = 1;
        for (const WeekPoint& w : weeks) {
            const auto a = *exercise < w.answers.size() ? w.answers[*exercise] : std::nullopt;
            right->append(a ? a->first : 0);
            wrong->append(a ? a->second : 0);
            if (a) most = std::max({most, a->first, a->second});
        }
        auto* bars = new QBarSeries;
        bars->append(right);
        bars->append(wrong);
        chart->addSeries(bars);
        bars->attachAxis(x);
        bars->attachAxis(y);
        y->setRange(0, most);
        y->setLabelFormat(QStringLiteral("%d"));
    }
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(480, 320);
    return view;
}

}  // namespace contalino::teacher
