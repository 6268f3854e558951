#include "platform/clock.h"

#include <QDate>
#include <QTime>

namespace contalino {

double SystemClock::secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

QString SystemClock::shortDate() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace contalino
