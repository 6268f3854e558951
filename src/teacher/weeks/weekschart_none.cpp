// A build without Qt Charts: no chart is offered.
#include "teacher/weeks/weekschart.h"

namespace contalino::teacher {

bool weeksChartsBuilt() { return false; }
QWidget* makeWeeksChart(const std::vector<WeekPoint>&, std::optional<std::size_t>, QWidget*) { return nullptr; }

}  // namespace contalino::teacher
