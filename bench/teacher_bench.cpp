// What the teacher waits for: the window opening a disk whose result files are large, up to the
// readers' limit (a 60 MiB file of 2.2 million runs). A class is measured by class_bench.cpp.
#include "support/fakes.h"
#include "path/studentdisk.h"
#include "teacher/window/teacherwindow.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace contalino;
using teacher::TeacherWindow;

namespace {

long peakResidentKiB() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A student disk with Form00 on the path and `runs` records in its result file.
struct LargeDisk {
    test::TestApp t;
    explicit LargeDisk(std::int64_t runs) {
        t.makeStudentDisk(QStringLiteral("Giulia"));
        t.writeSettings(0, 0, QStringLiteral("Tempo non attivato"), 10, 80);
        QFile f(t.disk.path() + QStringLiteral("/eseguito00.kvr"));
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the result file");
        const QByteArray record = " 10 \r\n 2 \r\n 95 \r\n14/12/2024\r\n";
        QByteArray block;
        for (int i = 0; i < 4096; ++i) block += record;
        for (std::int64_t done = 0; done < runs; done += 4096) {
            const std::int64_t n = std::min<std::int64_t>(4096, runs - done);
            f.write(block.constData(), n * record.size());
        }
    }
};

void BM_OpenLargeDisk(benchmark::State& state) {
    LargeDisk disk(state.range(0));
    for (auto _ : state) {
        TeacherWindow w([] { return std::vector<std::filesystem::path>{}; });
        w.openFolder(disk.t.disk.path());
        w.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.report().exercises[0].runCount);
    }
    state.counters["peak_MiB"] = double(peakResidentKiB()) / 1024.0;
}
BENCHMARK(BM_OpenLargeDisk)->Arg(200)->Arg(100000)->Arg(2200000)->Unit(benchmark::kMillisecond);

}  // namespace
