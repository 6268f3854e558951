// The clock used for timing runs, and the date written into result records.
#pragma once

#include <QString>

namespace contalino {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;  // with fraction
    virtual QString shortDate() = 0;            // dd/MM/yyyy
};

class SystemClock : public Clock {
public:
    double secondsSinceMidnight() override;
    QString shortDate() override;
};

}  // namespace contalino
