// The clock used for timing runs, and the date written into result records.
#pragma once

#include <QString>

namespace contalino {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;  // with fraction; seeds the random draws
    // Seconds from an arbitrary start that only ever run forward: what runs are timed with, so
    // that midnight or a clock change never makes a run take negative or extra time.
    virtual double runningSeconds() = 0;
    virtual QString shortDate() = 0;            // dd/MM/yyyy
};

class SystemClock : public Clock {
public:
    double secondsSinceMidnight() override;
    double runningSeconds() override;
    QString shortDate() override;
};

}  // namespace contalino
