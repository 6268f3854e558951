// A reading of a class on a thread of its own, below the window's priority: the whole class
// (with its progress, and a stop the teacher can ask for), or a poll of the class as it was read.
#pragma once

#include "teacher/class/classreport.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace contalino::teacher {

struct ClassReading {
    int serial = 0;  // which reading it is
    bool whole = true;
    std::filesystem::path folder;
    // A poll's: what was seen at the last reading.
    FolderStamp classStamp;
    std::vector<std::pair<std::filesystem::path, FolderStamp>> others;
    bool onFat = false;
    std::vector<ChildWatch> watch;
    ClassReport report;  // a whole reading's result
    ClassPoll poll;      // a poll's
    // A reading of something else of the class (every child's weeks for a chart): run instead of
    // the whole reading or the poll, on the same thread below the window's priority.
    std::function<void(ClassReading&)> work;
    std::atomic<bool> stop{false};
    std::atomic<int> done{0}, total{0};
    std::thread thread;

    // A whole reading of the class in `folder`.
    static std::unique_ptr<ClassReading> ofWhole(const std::filesystem::path& folder);
    // Another reading of the class, done by `work`.
    static std::unique_ptr<ClassReading> doing(std::function<void(ClassReading&)> work);
    // A poll of the class as `report` holds it.
    static std::unique_ptr<ClassReading> pollOf(const ClassReport& report);
    // Reads on a thread of its own; `finished` is called on that thread when it is done.
    void start(std::function<void()> finished);
    // Asks the reading to stop and waits for its thread.
    void stopAndJoin();
    ~ClassReading();
};

}  // namespace contalino::teacher
