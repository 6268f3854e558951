// What the teacher waits for: the window opening a disk whose result files are large, up to the
// readers' limit (a 60 MiB file of 2.2 million runs), and a class of 30 or a school of 600
// children with 48 exercises of 200 runs each (generated in a temporary folder).
#include "support/fakes.h"
#include "path/studentdisk.h"
#include "teacher/classreport.h"
#include "teacher/teacherwindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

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

// A class of `children`, each with all 48 exercises on the path and `runs` records in each.
struct GeneratedClass {
    QTemporaryDir dir;
    GeneratedClass(int children, int runs) {
        const std::filesystem::path folder = dir.path().toStdString();
        QByteArray records;
        for (int i = 0; i < runs; ++i) records += " 7 \r\n 2 \r\n 95 \r\n14/12/2024\r\n";
        for (int c = 0; c < children; ++c) {
            const std::filesystem::path child = folder / QStringLiteral("Bambino %1").arg(c + 1).toStdString();
            std::filesystem::create_directories(child);
            disk::writeStudent(Drive::at(child), QStringLiteral("Bambino %1").arg(c + 1));
            for (int e = 0; e < 48; ++e) {
                const QString key = disk::fileKey(e / 10, e % 10);
                disk::writeSettings(Drive::at(child), key, {.requiredCount = 10, .passPercentage = 80});
                QFile f(QString::fromStdString((child / ("eseguito" + key.toStdString())).string()));
                if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write a result file");
                f.write(records);
            }
        }
    }
};

// What the teacher waits for when opening a class: every child's disk read and the table made.
void BM_OpenClass(benchmark::State& state) {
    GeneratedClass generated(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        const teacher::ClassReport r = teacher::readClassReport(generated.dir.path().toStdString());
        benchmark::DoNotOptimize(teacher::classTableLines(r, false).size());
    }
    state.counters["peak_MiB"] = double(peakResidentKiB()) / 1024.0;
}
BENCHMARK(BM_OpenClass)->Args({30, 200})->Args({600, 200})->Unit(benchmark::kMillisecond);

}  // namespace
