// The one program-wide record every screen reads and writes.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace contalino {

struct AppState {
    std::int16_t correctCount = 0;
    std::int16_t errorCount = 0;
    std::int16_t currentAnswer = 0;
    QString studentName;
    std::int16_t requiredCount = 0;
    std::array<std::int16_t, 11> passThresholds{};
    QString resultFileKey;
    double startTime = 0;
    double endTime = 0;
    std::int16_t elapsedSeconds = 0;
    std::int16_t timeLimitSeconds = 0;
    bool timeLimitActive = false;
    std::array<QString, 31> numberWords{};
    bool pathMode = false;
};

}  // namespace contalino
