// The one program-wide record every screen reads and writes.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace contalino {

// What a progress page hands to the exercise it opens (required count, time limit, result-file
// key) is not kept here but in the exercise's own GuidedRun (core/guidedrun.h), so no other
// screen can change it under a running exercise.
struct AppState {
    std::int16_t correctCount = 0;
    std::int16_t errorCount = 0;
    std::int16_t currentAnswer = 0;
    QString studentName;
    std::array<std::int16_t, 11> passThresholds{};
    double startTime = 0;  // readings of Clock::runningSeconds(), which never runs backwards
    double endTime = 0;
    std::int16_t elapsedSeconds = 0;
    std::array<QString, 31> numberWords{};
    bool pathMode = false;
};

}  // namespace contalino
