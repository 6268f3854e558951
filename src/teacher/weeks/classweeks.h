// A class's weeks as a chart's numbers: for each exercise of the plan, the share of the children
// who passed it, week by week, from every child's archive of past weeks plus this week. A week in
// which nobody worked is a gap (no value), never a zero.
#pragma once

#include "teacher/child/diskreport.h"

#include <QDate>
#include <QString>

#include <atomic>
#include <filesystem>
#include <optional>
#include <vector>

namespace contalino::teacher {

struct ClassReport;

// One of a child's weeks as read: the day it was closed (invalid for this week), its title and
// its results against the targets the child has now.
struct ReadWeek {
    QDate closed;
    QString title;
    DiskReport disk;
};
// A child's weeks, oldest first, this week last; with `since`, the weeks closed before that day
// are not read.
std::vector<ReadWeek> readChildWeeks(const std::filesystem::path& childFolder, std::size_t keepRuns = kRecentRuns, const QDate& since = {});

struct ClassWeekPoint {
    QString title;  // "settimana chiusa il 11/12/2026", "questa settimana"
    // Per exercise of ClassWeeks::exercises, the share 0..1 of the children with it on their path
    // who worked that week and passed it; none: nobody ran it that week (nobody came, or nobody
    // had got to it yet).
    std::vector<std::optional<double>> passed;
    int worked = 0;  // how many children worked that week
};
struct ClassWeeks {
    QString whose;                       // "la classe 1A", "il gruppo «lunedì»"
    std::vector<std::size_t> exercises;  // catalogue indexes, catalogue order
    std::vector<ClassWeekPoint> weeks;   // oldest first, this week last
};

// The weeks of children already read. The weeks closed in one calendar week (a group's new week
// on Friday, another's on Monday after) are one week of the class; this week is the last.
ClassWeeks classWeeksOf(const std::vector<std::vector<ReadWeek>>& children, const std::vector<std::size_t>& exercises);
// The weeks of these rows of a class (all of them when `rows` is empty), each child's archive read
// once; the exercises on the path of any of them ("whose" says the class when `rows` is empty).
// Stops early (with what it has) when `stop` is set.
ClassWeeks readClassWeeks(const ClassReport& report, const std::vector<int>& rows, const std::atomic<bool>* stop = nullptr);

}  // namespace contalino::teacher
