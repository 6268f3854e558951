/*
 * Takes the time of day and the date from the local system clock, and durations from steady_clock,
 * whose readings mean something only as differences.
 */
#include "platform/clock.h"

#include <QDate>
#include <QTime>

#include <chrono>

namespace contalino {

double SystemClock::secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

double SystemClock::runningSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

QString SystemClock::shortDate() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace contalino
