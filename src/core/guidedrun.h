// What a progress page hands to the exercise it opens: the child, what the path requires of the
// exercise and the result file its record goes to. The opened exercise owns it for its whole
// run; an exercise opened from a catalogue page has none, runs as free practice and never
// writes a record.
#pragma once

#include "core/screenid.h"

#include <QString>

#include <cstdint>

namespace contalino {

struct GuidedRun {
    ScreenId exercise = ScreenId::Form00;
    QString studentName;
    std::int16_t requiredCount = 0;
    bool timeLimitActive = false;
    std::int16_t timeLimitSeconds = 0;
    QString resultFileKey;  // page digit, index digit, ".kvr"
};

}  // namespace contalino
