// The weeks drawn: a child's share of the path passed week by week (a gap where the child did not
// work) or one exercise's right and wrong answers over the weeks; a class's share of children who
// passed each exercise of the plan, week by week. Drawn with Qt Charts, in the window and as a
// picture for a page; a build without it (Windows' static Qt) offers no chart and no picture.
#pragma once

#include "teacher/weeks/classweeks.h"
#include "teacher/weeks/weekseries.h"

#include <QImage>
#include <QSize>

#include <optional>

class QWidget;

namespace contalino::teacher {

// Whether this build draws charts.
bool weeksChartsBuilt();
// The chart of the share of the path passed; with `exercise`, that exercise's answers instead.
// None when this build draws no charts.
QWidget* makeWeeksChart(const std::vector<WeekPoint>& weeks, std::optional<std::size_t> exercise, QWidget* parent = nullptr);
// The class's chart: a line per exercise of the plan, or with `exercise` (an index into
// ClassWeeks::exercises) that one alone. None when this build draws no charts.
QWidget* makeClassWeeksChart(const ClassWeeks& weeks, std::optional<std::size_t> exercise, QWidget* parent = nullptr);
// The same charts drawn offscreen into a picture of `size` pixels, for a page: the child's share
// of the path, the class's every exercise. A null image when this build draws no charts.
QImage weeksPicture(const std::vector<WeekPoint>& weeks, QSize size);
QImage classWeeksPicture(const ClassWeeks& weeks, QSize size);

}  // namespace contalino::teacher
