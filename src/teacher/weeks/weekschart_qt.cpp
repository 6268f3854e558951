// The weeks drawn with Qt Charts: lines broken where a week had no work, bars of right and wrong,
// in a view for the window or rendered offscreen into a picture for a page.
#include "teacher/weeks/weekschart.h"
#include "platform/texts.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace contalino::teacher {

bool weeksChartsBuilt() { return true; }

namespace {

QBarCategoryAxis* weeksAxis(QChart& chart, std::size_t count) {
    QStringList categories;
    for (std::size_t w = 0; w < count; ++w) categories << (w + 1 == count ? tr("ora") : QString::number(w + 1));
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(tr("settimane (la più vecchia a sinistra)"));
    chart.addAxis(x, Qt::AlignBottom);
    return x;
}

QValueAxis* shareAxis(QChart& chart) {
    auto* y = new QValueAxis;
    // A little room above 100% and below 0%, so that a dot there is drawn whole; ticks every 25%.
    y->setRange(-4, 104);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(25);
    y->setLabelFormat(QStringLiteral("%d%%"));
    chart.addAxis(y, Qt::AlignLeft);
    return y;
}

// Shares week by week as a line with a dot on each week: one line for each run of weeks with a
// value, so that a week without one is a gap. Only the first piece is named in the legend.
void addBrokenLine(QChart& chart, QAbstractAxis* x, QAbstractAxis* y, const std::vector<std::optional<double>>& shares, const QColor& colour,
                   const QString& name) {
    const auto attach = [&](QXYSeries* s, bool named) {
        s->setColor(colour);
        s->setName(name);
        chart.addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
        if (!named)
            for (QLegendMarker* m : chart.legend()->markers(s)) m->setVisible(false);
    };
    QLineSeries* line = nullptr;
    bool named = false;
    auto* dots = new QScatterSeries;
    dots->setMarkerSize(9);
    for (std::size_t w = 0; w < shares.size(); ++w) {
        if (!shares[w]) {
            line = nullptr;
            continue;
        }
        if (!line) {
            line = new QLineSeries;
            attach(line, !named);
            named = true;
        }
        line->append(qreal(w), *shares[w] * 100);
        dots->append(qreal(w), *shares[w] * 100);
    }
    attach(dots, false);
}

QChart* childChart(const std::vector<WeekPoint>& weeks, std::optional<std::size_t> exercise) {
    auto* chart = new QChart;
    chart->legend()->setVisible(exercise.has_value());
    QBarCategoryAxis* x = weeksAxis(*chart, weeks.size());
    if (!exercise) {
        chart->setTitle(tr("Esercizi del percorso superati, settimana per settimana"));
        std::vector<std::optional<double>> shares;
        for (const WeekPoint& w : weeks) shares.push_back(w.passed);
        addBrokenLine(*chart, x, shareAxis(*chart), shares, QColor(0x00, 0x90, 0x00), QString());
        return chart;
    }
    auto* y = new QValueAxis;
    chart->addAxis(y, Qt::AlignLeft);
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
    return chart;
}

// Colours that tell a dozen lines apart, on screen and on paper.
QColor lineColour(std::size_t i) {
    static constexpr std::array<QRgb, 10> kColours{0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd,
                                                   0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};
    return QColor::fromRgb(kColours[i % kColours.size()]);
}

QChart* classChart(const ClassWeeks& weeks, std::optional<std::size_t> exercise) {
    auto* chart = new QChart;
    chart->setTitle(weeks.whose.isEmpty() ? tr("Bambini che hanno superato gli esercizi del piano, settimana per settimana")
                                          : tr("Bambini che hanno superato gli esercizi del piano (%1), settimana per settimana").arg(weeks.whose));
    chart->legend()->setAlignment(Qt::AlignRight);
    QBarCategoryAxis* x = weeksAxis(*chart, weeks.weeks.size());
    QValueAxis* y = shareAxis(*chart);
    for (std::size_t e = 0; e < weeks.exercises.size(); ++e) {
        if (exercise && *exercise != e) continue;
        std::vector<std::optional<double>> shares;
        for (const ClassWeekPoint& w : weeks.weeks) shares.push_back(e < w.passed.size() ? w.passed[e] : std::nullopt);
        addBrokenLine(*chart, x, y, shares, lineColour(e), exerciseName(catalogue::all()[weeks.exercises[e]]));
    }
    return chart;
}

QWidget* viewOf(QChart* chart, QWidget* parent) {
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(480, 320);
    return view;
}

// A chart laid out at `size` in a scene of its own and painted into a white picture, its title
// in larger type than on screen: on paper the picture is smaller than a window.
// Qt Charts' items need a widgets application: elsewhere (a tool on no screen) no picture.
QImage pictureOf(QChart* chart, QSize size) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        delete chart;
        return {};
    }
    QFont title = chart->titleFont();
    title.setPointSizeF(title.pointSizeF() * 1.4);
    title.setBold(true);
    chart->setTitleFont(title);
    QGraphicsScene scene;
    scene.addItem(chart);  // the scene owns it from here
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->resize(size);
    chart->layout()->activate();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    scene.render(&p, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    p.end();
    return image;
}

}  // namespace

QWidget* makeWeeksChart(const std::vector<WeekPoint>& weeks, std::optional<std::size_t> exercise, QWidget* parent) {
    return viewOf(childChart(weeks, exercise), parent);
}

QWidget* makeClassWeeksChart(const ClassWeeks& weeks, std::optional<std::size_t> exercise, QWidget* parent) {
    return viewOf(classChart(weeks, exercise), parent);
}

QImage weeksPicture(const std::vector<WeekPoint>& weeks, QSize size) { return pictureOf(childChart(weeks, std::nullopt), size); }

QImage classWeeksPicture(const ClassWeeks& weeks, QSize size) { return pictureOf(classChart(weeks, std::nullopt), size); }

}  // namespace contalino::teacher
