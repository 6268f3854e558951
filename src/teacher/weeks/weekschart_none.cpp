// A build without Qt Charts: no chart is offered and the pages show none.
#include "teacher/weeks/weekschart.h"

namespace contalino::teacher {

bool weeksChartsBuilt() { return false; }
QWidget* makeWeeksChart(const std::vector<WeekPoint>&, std::optional<std::size_t>, QWidget*) { return nullptr; }
QWidget* makeClassWeeksChart(const ClassWeeks&, std::optional<std::size_t>, QWidget*) { return nullptr; }
QImage weeksPicture(const std::vector<WeekPoint>&, QSize) { return {}; }
QImage classWeeksPicture(const ClassWeeks&, QSize) { return {}; }

}  // namespace contalino::teacher
