// What the child waits for: building and painting each screen, making a task, drawing a
// progress page from the disk.
#include "exercises/frame/exercisescreen.h"
#include "navigation/screens.h"
#include "core/routines.h"
#include "path/pathentry.h"
#include "path/progresspage.h"
#include "platform/pictures.h"
#include "support/fakes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QLabel>
#include <QMenuBar>

#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>

using namespace contalino;

namespace {

// What the program's event loop does between two events: deliver what the screens posted (layout,
// update and show requests) and delete the closed screens. Without it, posted events pile up in
// Qt's queue and every show costs more than the one before.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The screens as a school's 1920 x 1080 display shows them: the program's zoom 1.8, and each
// screen zoomed to its content at the board's size, as the program shows it.
constexpr double kSchoolZoom = 1.8;

struct SchoolScreen {
    test::TestApp t;  // an empty script: the draws come from a seeded generator
    SchoolScreen() {
        zoom::set(kSchoolZoom);
        Screen::setFitsContent(true);
        t.navigator->setWindowSize(QSize(1920, 1080));
    }
    ~SchoolScreen() {
        Screen::setFitsContent(false);
        zoom::set(1.0);
    }
};

long peakRssKiB() {
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Build, show, and paint one screen (offscreen), then close it.
void BM_ShowScreen(benchmark::State& state) {
    const auto id = ScreenId(state.range(0));
    SchoolScreen school;
    test::TestApp& t = school.t;
    for (auto _ : state) {
        t.navigator->show(id);
        Screen* s = t.current();
        QImage img(s->size(), QImage::Format_ARGB32_Premultiplied);
        s->render(&img);
        benchmark::DoNotOptimize(img.bits());
        settle();
    }
    state.SetLabel(screenName(id).toStdString());
}

void screenIds(benchmark::internal::Benchmark* b) {
    for (int id = int(ScreenId::FormAvvio); id <= int(ScreenId::FormBarre4); ++id) b->Arg(id);
    for (int n = 0; n < kExerciseCount; ++n)
        b->Arg(int(exerciseScreen(n)));
}
BENCHMARK(BM_ShowScreen)->Apply(screenIds)->Unit(benchmark::kMillisecond);

// One "avanti" in free practice: the next task of each exercise screen.
void BM_NextTask(benchmark::State& state) {
    SchoolScreen school;
    test::TestApp& t = school.t;
    const auto id = ScreenId(state.range(0));
    t.show(id);
    auto& s = dynamic_cast<ExerciseScreen&>(*t.current());
    for (auto _ : state) {
        s.BottoneAvanti().setEnabled(true);
        s.BottoneAvanti().press();
        // The seconds the child spends on the task: the program is idle and does its idle work.
        if (picturesWaiting() > 0) {
            state.PauseTiming();
            while (picturesWaiting() > 0) QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.SetLabel(screenName(id).toStdString());
}

void exerciseIds(benchmark::internal::Benchmark* b) {
    for (int n = 0; n < kExerciseCount; ++n)
        b->Arg(int(exerciseScreen(n)));
}
BENCHMARK(BM_NextTask)->Apply(exerciseIds)->Unit(benchmark::kMicrosecond);

// A child is chosen: from the disk read to the first page of the path drawn, for a child in the
// program's own language (0) and for one whose program speaks English (1): the language's
// translation and voice list are loaded as the child comes.
void BM_ChildComesInTheirLanguage(benchmark::State& state) {
    SchoolScreen school;
    test::TestApp& t = school.t;
    t.makeStudentDisk();
    if (state.range(0) == 1) t.writeDiskFile(QStringLiteral("aiuti.txt"), "lingua=en\r\n");
    ClipSpeech speech(t.app->folder, t.sound);
    t.app->speech = &speech;
    for (auto _ : state) {
        state.PauseTiming();
        childLeaves(*t.app);  // the child before has gone: the PC's language again
        settle();
        state.ResumeTiming();
        checkDiskAndGreet(*t.app);
        Screen* s = t.current();
        QImage img(s->size(), QImage::Format_ARGB32_Premultiplied);
        s->render(&img);
        benchmark::DoNotOptimize(img.bits());
        settle();
    }
    childLeaves(*t.app);
    state.SetLabel(state.range(0) == 1 ? "English" : "Italian");
}
BENCHMARK(BM_ChildComesInTheirLanguage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A progress page of ten exercises whose result files hold N records each.
void BM_ProgressPage(benchmark::State& state) {
    test::TestApp t;
    t.makeStudentDisk();
    const int records = int(state.range(0));
    QByteArray bytes;
    const QByteArray record(" 7 \r\n 1 \r\n 42 \r\n14/12/2024\r\n");
    bytes.reserve(record.size() * records);
    for (int r = 0; r < records; ++r) bytes += record;
    for (int i = 0; i < 10; ++i) {
        t.writeSettings(0, i, QStringLiteral("Tempo non attivato"), 10, 80);
        t.writeDiskFile(QStringLiteral("eseguito0%1.kvr").arg(i), bytes);
    }
    for (auto _ : state) {
        t.navigator->show(ScreenId::FormBarre0);
        settle();
    }
    state.counters["records_per_file"] = records;
}
BENCHMARK(BM_ProgressPage)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same screen shown 5 000 times in a row, as a morning of practice would: the first and the
// last thousand shows must cost the same, and the memory must stop growing.
void BM_RepeatedShows(benchmark::State& state) {
    const auto id = ScreenId(state.range(0));
    test::TestApp t;
    constexpr int kShows = 5000, kBlock = 1000;
    double firstMs = 0, lastMs = 0;
    long rssAfterFirst = 0;
    for (auto _ : state) {
        for (int i = 0; i < kShows; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            t.navigator->show(id);
            QImage img(t.current()->size(), QImage::Format_ARGB32_Premultiplied);
            t.current()->render(&img);
            settle();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            if (i < kBlock) firstMs += ms;
            if (i >= kShows - kBlock) lastMs += ms;
            if (i == kBlock - 1) rssAfterFirst = peakRssKiB();
        }
    }
    state.counters["first_1000_ms_per_show"] = firstMs / kBlock;
    state.counters["last_1000_ms_per_show"] = lastMs / kBlock;
    state.counters["peak_MiB_after_1000"] = rssAfterFirst / 1024.0;
    state.counters["peak_MiB_after_5000"] = peakRssKiB() / 1024.0;
    state.SetLabel(screenName(id).toStdString());
}
BENCHMARK(BM_RepeatedShows)->Arg(int(ScreenId::Form00))->Arg(int(ScreenId::Form19))->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
