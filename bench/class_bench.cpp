// What a teacher waits for with a class on the school's file server: the window opening a class
// to its first drawn table (30 children and a school of 600, each with 48 exercises of 200 runs),
// the longest stall of the window's thread meanwhile and the memory it holds; a quiet poll; the
// memory of contalino-disco classe. The classes are made once in CONTALINO_BENCH_CLASSES (default
// /tmp/contalino-bench) and kept; point it at a mounted share to measure the share.
//
// Runs on the platform Qt is given (xcb under Xvfb for what a teacher sees; offscreen otherwise).
#include "teacher/class/classreport.h"
#include "teacher/reports/spreadsheet.h"
#include "teacher/reports/odsfile.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <fstream>
#include <thread>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace contalino;
namespace fs = std::filesystem;

namespace {

fs::path classesRoot() {
    const QByteArray root = qgetenv("CONTALINO_BENCH_CLASSES");
    return root.isEmpty() ? fs::path("/tmp/contalino-bench") : fs::path(root.toStdString());
}

// A class of `children`, each with all 48 exercises on the path and `runs` records in each, made
// once (a file "pronta" says it is whole).
fs::path generatedClass(int children, int runs = 200) {
    const fs::path folder = classesRoot() / ("classe-" + std::to_string(children));
    if (fs::exists(folder / ".pronta")) return folder / "classe";
    fs::remove_all(folder);
    std::string records;
    for (int i = 0; i < runs; ++i) records += " 7 \r\n 2 \r\n 95 \r\n14/12/2026\r\n";
    for (int c = 1; c <= children; ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "Bambino %03d", c);
        const fs::path child = folder / "classe" / name;
        fs::create_directories(child / "Impostazionikvr");
        std::ofstream(child / "Impostazionikvr" / "alunno.kvr", std::ios::binary) << "\"Contalinokvr\",\"" << name << "\"\r\n";
        std::ofstream(child / "figura.txt", std::ios::binary) << ((c - 1) % 20 + 1) << "\r\n";
        for (int e = 0; e < 48; ++e) {
            const std::string key = std::to_string(e / 10) + std::to_string(e % 10) + ".kvr";
            std::ofstream(child / "Impostazionikvr" / ("impostazioni" + key), std::ios::binary) << "\"Tempo non attivato\"\r\n10\r\n80\r\n";
            std::ofstream(child / ("eseguito" + key), std::ios::binary) << records;
        }
    }
    std::ofstream(folder / ".pronta") << "sì\n";
    return folder / "classe";
}

double statusMiB(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024.0;
    return 0;
}

// Notes when the table's viewport is painted after the class was read.
class PaintWatch : public QObject {
public:
    bool read = false, drawn = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && read) drawn = true;
        return false;
    }
};

// From "Apri la classe" to the first table drawn with every child, and the longest time the
// window's thread did not come back to its event loop meanwhile (a 1 ms timer's longest gap),
// the window already on the screen (its first showing, fonts and style, is the program's start:
// first_show_ms). Run with a CPU-bound process beside it, as on a teacher's busy PC:
// bench/class-under-load.sh.
void BM_WindowDrawsClass(benchmark::State& state) {
    const fs::path folder = generatedClass(int(state.range(0)));
    double stallMs = 0, rssMiB = 0, firstShowMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        teacher::TeacherWindow w([] { return std::vector<fs::path>{}; });
        w.resize(1920, 1080);
        PaintWatch watch;
        w.classView().table().viewport()->installEventFilter(&watch);
        w.show();
        while (!w.windowHandle() || !w.windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        firstShowMs = std::max(firstShowMs, double(clock.elapsed()));
        // The first drawing done, and whatever the showing left queued.
        while (clock.elapsed() < firstShowMs + 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        clock.restart();
        QObject::connect(&w.classView(), &teacher::ClassView::classRead, &watch, [&] {
            watch.read = true;
            w.classView().table().viewport()->update();
        });
        QElapsedTimer gap;
        qint64 longest = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, gap.restart());
        });
        w.openClass(QString::fromStdString(folder.string()));
        gap.start();
        tick.start();
        while (!watch.drawn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest, gap.elapsed());
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (w.classView().report().children.size() != std::size_t(state.range(0))) state.SkipWithError("not every child was read");
        stallMs = std::max(stallMs, double(longest));
        rssMiB = statusMiB("VmRSS:");
    }
    state.counters["gui_stall_ms"] = stallMs;
    state.counters["first_show_ms"] = firstShowMs;
    state.counters["rss_MiB"] = rssMiB;
    state.counters["peak_MiB"] = statusMiB("VmHWM:");
}
BENCHMARK(BM_WindowDrawsClass)->Arg(30)->Arg(600)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A poll of a class where nothing changed (the window does one every 15 s while visible). Each
// poll comes over a second after the last, when a share's client no longer trusts what it read.
void BM_QuietPoll(benchmark::State& state) {
    const fs::path folder = generatedClass(int(state.range(0)));
    teacher::ClassReport report = teacher::readClassReport(folder);
    std::vector<teacher::ChildWatch> watch;
    for (const teacher::ChildReport& c : report.children) watch.push_back(teacher::watchOf(c));
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        state.ResumeTiming();
        const teacher::ClassPoll poll = teacher::pollClass(report.folder, report.folderStamp, report.onFat, watch);
        if (poll.classChanged || !poll.reread.empty()) state.SkipWithError("a quiet class read something again");
    }
}
BENCHMARK(BM_QuietPoll)->Arg(30)->Arg(600)->Iterations(4)->Unit(benchmark::kMillisecond);

// contalino-disco classe on a class: its peak memory (from the system's account of the child).
void BM_DiscoClass(benchmark::State& state) {
    const fs::path folder = generatedClass(int(state.range(0)));
    long peakKiB = 0;
    for (auto _ : state) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (quiet >= 0) ::dup2(quiet, STDOUT_FILENO);
            ::execl(CONTALINO_DISCO_TOOL, "contalino-disco", "classe", folder.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("contalino-disco classe failed");
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    state.counters["peak_MiB"] = double(peakKiB) / 1024.0;
}
BENCHMARK(BM_DiscoClass)->Arg(30)->Arg(600)->Iterations(2)->Unit(benchmark::kMillisecond);

// "Esporta il foglio di calcolo…" with a class open: the class read from the folders at that
// moment, then the .ods written; the teacher waits for both.
void BM_ClassSpreadsheet(benchmark::State& state) {
    const fs::path folder = generatedClass(int(state.range(0)));
    const QString file = QString::fromStdString((classesRoot() / "classe.ods").string());
    for (auto _ : state) {
        const teacher::ClassReport report = teacher::readClassReport(folder);
        QString error;
        if (!teacher::writeOds(file, teacher::classWorkbook(report, false), &error)) state.SkipWithError(qPrintable(error));
    }
    state.counters["ods_KiB"] = double(QFile(file).size()) / 1024.0;
}
BENCHMARK(BM_ClassSpreadsheet)->Arg(30)->Arg(600)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
