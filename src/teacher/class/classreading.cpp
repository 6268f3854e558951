// A class read or polled off the window's thread.
#include "teacher/class/classreading.h"

#include "platform/threadpriority.h"

namespace contalino::teacher {

std::unique_ptr<ClassReading> ClassReading::ofWhole(const std::filesystem::path& folder) {
    auto job = std::make_unique<ClassReading>();
    job->whole = true;
    job->folder = folder;
    return job;
}

std::unique_ptr<ClassReading> ClassReading::doing(std::function<void(ClassReading&)> work) {
    auto job = std::make_unique<ClassReading>();
    job->whole = false;
    job->work = std::move(work);
    return job;
}

std::unique_ptr<ClassReading> ClassReading::pollOf(const ClassReport& report) {
    auto job = std::make_unique<ClassReading>();
    job->whole = false;
    job->folder = report.folder;
    job->classStamp = report.folderStamp;
    job->others = report.others;
    job->onFat = report.onFat;
    job->watch.reserve(report.children.size());
    for (const ChildReport& c : report.children) job->watch.push_back(watchOf(c));
    return job;
}

void ClassReading::start(std::function<void()> finished) {
    thread = std::thread([this, finished = std::move(finished)] {
        // The reading yields the processor to the window (the threads it starts inherit this):
        // on a local disk it is busy, and the window must still answer at once.
        lowerThisThreadsPriority();
        if (work) {
            work(*this);
        } else if (whole) {
            report = readClassReport(folder, [this](int d, int t) {
                done = d;
                total = t;
                return !stop.load();
            });
        } else {
            poll = pollClass(folder, classStamp, onFat, watch, others);
        }
        finished();
    });
}

void ClassReading::stopAndJoin() {
    stop = true;
    if (thread.joinable()) thread.join();
}

ClassReading::~ClassReading() { stopAndJoin(); }

}  // namespace contalino::teacher
