// The class's results for a span of dates, not only this week: each child's records of those days,
// from this week's files and the archive of past weeks, against the targets the child has now, so
// that the table's colours, counts and the children to help are those of the span.
#pragma once

#include "teacher/class/classreport.h"
#include "teacher/weeks/classweeks.h"

#include <QDate>
#include <QString>

#include <atomic>
#include <utility>
#include <vector>

namespace contalino::teacher {

// The days from `from` to `to`, both in.
struct DateSpan {
    QDate from, to;
    bool operator==(const DateSpan&) const = default;
};
// "Le ultime 4 settimane": the 28 days up to today.
DateSpan lastWeeks(int weeks, const QDate& today);
// "dal 01/12/2026 al 15/12/2026".
QString spanText(const DateSpan& span);

// How many of an exercise's runs a week's reading keeps for a span: the runs are counted by day.
inline constexpr std::size_t kSpanRuns = 1000;

// A child's results for the span: its weeks as read (this week last, whose targets count), each
// exercise's runs those dated within the span (the last of them makes the bar, as on the child's
// page); a run whose date cannot be read is in no span.
DiskReport spanOf(const std::vector<ReadWeek>& weeks, const DateSpan& span);

// These rows of a class read for the span (each child's folder and archive read once), each
// with its row; a child whose folder cannot be read stays as it was. Stops early when `stop` is set.
std::vector<std::pair<std::size_t, ChildReport>> readSpan(const ClassReport& report, const std::vector<std::size_t>& rows, const DateSpan& span,
                                                          const std::atomic<bool>* stop = nullptr);

}  // namespace contalino::teacher
