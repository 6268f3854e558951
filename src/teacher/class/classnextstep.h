// Which children of the class table have a next step waiting: worked out on a thread of its own
// from the class as the table read it (this week's runs and the targets), with each child's past
// weeks read once per reading of the class and kept; nothing is read again for a keystroke.
#pragma once

#include "core/proposals.h"
#include "teacher/class/classreport.h"

#include <QDate>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace contalino::teacher {

// The runs of each child's past weeks, by child folder, as read so far.
using PastRuns = std::map<std::filesystem::path, std::vector<nextstep::Run>>;

struct ClassNextSteps {
    // What it starts from, copied from the report on the window's thread.
    struct Child {
        std::filesystem::path folder;
        bool usable = false;
        std::vector<nextstep::Run> thisWeek;
        nextstep::Goals goals{};
    };
    std::vector<Child> children;
    long long today = 0;
    PastRuns past;  // what is known already; the thread adds the children it had to read
    // What it found: by child folder, what each waiting proposal does ("Aggiungi «…»: 10 esatti, 70 %").
    std::map<std::filesystem::path, QStringList> waiting;
    std::atomic<bool> stop{false};
    std::thread thread;

    static std::unique_ptr<ClassNextSteps> of(const ClassReport& report, const PastRuns& known, const QDate& today);
    // Works on a thread of its own; `finished` is called on that thread.
    void start(std::function<void()> finished);
    ~ClassNextSteps();
};

// A child's mark in the class table's tooltip: the proposals waiting, in a teacher's words.
QString waitingTip(const QStringList& waiting);

}  // namespace contalino::teacher
