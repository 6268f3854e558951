// A child's weeks drawn: the share of the path passed week by week (a gap where the child did not
// work), and one exercise's right and wrong answers over the weeks. Drawn with Qt Charts; a build
// without it (Windows' static Qt) offers no chart.
#pragma once

#include "teacher/weeks/weekseries.h"

#include <optional>

class QWidget;

namespace contalino::teacher {

// Whether this build draws charts.
bool weeksChartsBuilt();
// The chart of the share of the path passed; with `exercise`, that exercise's answers instead.
// None when this build draws no charts.
QWidget* makeWeeksChart(const std::vector<WeekPoint>& weeks, std::optional<std::size_t> exercise, QWidget* parent = nullptr);

}  // namespace contalino::teacher
