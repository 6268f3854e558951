// What a teacher waits for while finding her way in a school of 600: a keystroke in the class
// tab's search to the filtered table drawn, and a change of order to the reordered table drawn,
// the class already read (nothing here reads the class's files again); the class's history of
// 1000 changes opened; a child's chart of 30 weeks drawn; the class's chart of 30 weeks of 600
// children drawn. The class is made once in
// CONTALINO_BENCH_CLASSES (default /tmp/contalino-bench) and kept.
#include "path/classhistory.h"
#include "teacher/class/classfilter.h"
#include "teacher/weeks/weekschart.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <numeric>

using namespace contalino;
namespace fs = std::filesystem;

namespace {

// 600 children with ten exercises on the path and a few runs of each, told apart by their
// results and days, so that every order moves rows.
fs::path dashboardClass(int children) {
    const QByteArray root = qgetenv("CONTALINO_BENCH_CLASSES");
    const fs::path folder = (root.isEmpty() ? fs::path("/tmp/contalino-bench") : fs::path(root.toStdString())) / ("cruscotto-" + std::to_string(children));
    if (fs::exists(folder / ".pronta")) return folder / "classe";
    fs::remove_all(folder);
    const char* first[] = {"Giulia", "Luca", "Anna", "Niccolò", "Zoe", "Bruno", "Marta", "Pietro", "Şerban", "Jiayi"};
    const char* last[] = {"Rossi", "De Luca", "Bianchi", "Zeta", "Romano", "Neri", "Hoxha", "Popescu", "Zhang", "Costa"};
    for (int c = 0; c < children; ++c) {
        const std::string name = std::string(first[c % 10]) + ' ' + last[(c / 10) % 10] + ' ' + std::to_string(c);
        const fs::path child = folder / "classe" / ("Bambino " + std::to_string(c));
        fs::create_directories(child / "Impostazionikvr");
        std::ofstream(child / "Impostazionikvr" / "alunno.kvr", std::ios::binary) << "\"Contalinokvr\",\"" << name << "\"\r\n";
        for (int e = 0; e < 10; ++e) {
            const std::string key = std::to_string(e / 10) + std::to_string(e % 10) + ".kvr";
            std::ofstream(child / "Impostazionikvr" / ("impostazioni" + key), std::ios::binary) << "\"Tempo non attivato\"\r\n10\r\n80\r\n";
            std::ofstream runs(child / ("eseguito" + key), std::ios::binary);
            for (int r = 0; r < (c + e) % 5; ++r) runs << ' ' << (c * 7 + e) % 11 << " \r\n 2 \r\n 95 \r\n" << (1 + (c + r) % 28) << "/12/2026\r\n";
        }
    }
    std::ofstream(folder / ".pronta") << "sì\n";
    return folder / "classe";
}

// Notes when the table's viewport is painted.
class PaintWatch : public QObject {
public:
    bool drawn = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) drawn = true;
        return false;
    }
};

struct OpenClass {
    explicit OpenClass(const fs::path& folder) : w([] { return std::vector<fs::path>{}; }) {
        w.resize(1366, 768);
        w.show();
        while (!w.windowHandle() || !w.windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        w.openClass(QString::fromStdString(folder.string()));
        w.classView().waitUntilRead(600000);
        QCoreApplication::processEvents();
        w.classView().table().viewport()->installEventFilter(&watch);
    }
    // Runs `change` and waits for the table drawn after it.
    void untilDrawn(const std::function<void()>& change) {
        watch.drawn = false;
        change();
        while (!watch.drawn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    teacher::TeacherWindow w;
    PaintWatch watch;
};

void BM_SearchKeystroke(benchmark::State& state) {
    OpenClass open(dashboardClass(int(state.range(0))));
    teacher::ClassView& t = open.w.classView();
    if (int(t.report().children.size()) != state.range(0)) state.SkipWithError("not every child was read");
    QLineEdit& search = t.searchField();
    // The teacher types "ross" a letter at a time, and takes the letters back.
    const QString word = QStringLiteral("ross");
    int typed = 0, shown = 0;
    for (auto _ : state) {
        typed = (typed + 1) % (word.size() + 1);
        open.untilDrawn([&] { search.setText(word.left(typed)); });
        shown = t.shownRows();
    }
    state.counters["rows_shown_last"] = shown;
    if (t.childrenReread() != 0 || t.isReading()) state.SkipWithError("the search read the class again");
}
BENCHMARK(BM_SearchKeystroke)->Arg(600)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State& state) {
    OpenClass open(dashboardClass(int(state.range(0))));
    teacher::ClassView& t = open.w.classView();
    QComboBox& box = t.orderChoice();
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % box.count();
        open.untilDrawn([&] {
            box.setCurrentIndex(next);
            emit box.activated(next);
        });
    }
    if (t.childrenReread() != 0 || t.isReading()) state.SkipWithError("the sort read the class again");
}
BENCHMARK(BM_Sort)->Arg(600)->Iterations(20)->Unit(benchmark::kMillisecond);

// The history of 1000 changes opened: the list the Edit menu's "Storia delle modifiche…" shows,
// and what Ctrl+Z would undo. The mix of a school year: targets of 25 children, pictures, aids,
// new weeks of 25 children (ten result files each into the archive), children taken out and
// moved to another class (an entry of both classes).
void BM_HistoryOpened(benchmark::State& state) {
    const fs::path folder = dashboardClass(600);
    const fs::path history = folder / classroom::kHistoryFile;
    const fs::path otherClass = folder.parent_path() / "altra-classe";
    const std::vector<classroom::HistoryEntry> kept = classroom::readHistory(folder);
    const bool mixed =
        std::any_of(kept.begin(), kept.end(), [](const classroom::HistoryEntry& e) { return e.kind == classroom::ChangeKind::Move; });
    if (kept.size() < std::size_t(state.range(0)) || !mixed) {
        fs::remove(history);
        fs::create_directories(otherClass);
        fs::remove(otherClass / classroom::kHistoryFile);
        const classroom::ChangeKind kinds[] = {classroom::ChangeKind::Targets, classroom::ChangeKind::Picture, classroom::ChangeKind::Week,
                                               classroom::ChangeKind::Aids,    classroom::ChangeKind::Removal, classroom::ChangeKind::Move};
        for (int i = 0; i < state.range(0); ++i) {
            const classroom::ChangeKind kind = kinds[i % 6];
            const std::string child = "Bambino " + std::to_string(i % 600);
            classroom::HistoryCapture change(folder, kind);
            change.addChild(QString::fromStdString(child));
            // A change made and taken back at once leaves the class as it was for the other
            // benchmarks: a picture, aids, or a settings file no exercise reads for 25 children.
            std::vector<fs::path> files;
            switch (kind) {
            case classroom::ChangeKind::Targets:
                for (int c = 0; c < 25; ++c) {
                    const std::string other = "Bambino " + std::to_string((i + c) % 600);
                    change.watchChild(other);
                    files.push_back(folder / other / "Impostazionikvr" / "impostazioni49.kvr");
                }
                break;
            case classroom::ChangeKind::Picture:
                change.watch(child + "/" + classroom::kPictureFile);
                files.push_back(folder / child / classroom::kPictureFile);
                break;
            case classroom::ChangeKind::Aids:
                change.watch(child + "/aiuti.txt");
                files.push_back(folder / child / "aiuti.txt");
                break;
            case classroom::ChangeKind::Week:
                // Named as moved; nothing moves (the entry is all this benchmark reads).
                for (int c = 0; c < 25; ++c)
                    for (int e = 0; e < 10; ++e) {
                        const std::string other = "Bambino " + std::to_string((i + c) % 600),
                                          file = "eseguito0" + std::to_string(e) + ".kvr";
                        change.renamed(other + "/" + file, other + "/archivio/2026-12-" + std::to_string(10 + i % 18) + "/" + file);
                    }
                break;
            case classroom::ChangeKind::Removal: change.renamed(child, "Bambini tolti/2026-12-01 " + child); break;
            default:
                change.setOtherClass(otherClass);
                change.renamed(child, child, false, true);
                break;
            }
            for (const fs::path& f : files) std::ofstream(f) << (i % 100 + 1) << "\r\n";
            change.record();
            for (const fs::path& f : files) fs::remove(f);
        }
    }
    OpenClass open(folder);
    teacher::ClassView& t = open.w.classView();
    qsizetype lines = 0;
    for (auto _ : state) {
        lines = t.historyLines().size();
        benchmark::DoNotOptimize(classroom::nextUndo(folder));
    }
    state.counters["entries"] = double(lines);
    state.counters["history_KiB"] = double(fs::file_size(history)) / 1024.0;
}
BENCHMARK(BM_HistoryOpened)->Arg(1000)->Iterations(10)->Unit(benchmark::kMillisecond);

// A child's chart of 30 weeks drawn (the numbers already read, as the dialog has them): from
// making the chart to its first painting.
void BM_WeeksChartDrawn(benchmark::State& state) {
    std::vector<teacher::WeekPoint> weeks;
    for (int w = 0; w < state.range(0); ++w) {
        teacher::WeekPoint p{QStringLiteral("settimana %1").arg(w), std::nullopt, std::vector<std::optional<std::pair<int, int>>>(48)};
        if (w % 7 != 3) p.passed = double((w * 37) % 100) / 100;  // a week in seven without work
        weeks.push_back(std::move(p));
    }
    for (auto _ : state) {
        std::unique_ptr<QWidget> chart(teacher::makeWeeksChart(weeks, std::nullopt));
        if (!chart) {
            state.SkipWithError("this build draws no charts");
            break;
        }
        chart->resize(720, 420);
        PaintWatch watch;
        // A chart view paints on its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(chart.get())) area->viewport()->installEventFilter(&watch);
        else chart->installEventFilter(&watch);
        chart->show();
        while (!watch.drawn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
BENCHMARK(BM_WeeksChartDrawn)->Arg(30)->Iterations(20)->Unit(benchmark::kMillisecond);

// The class's chart of 30 weeks drawn for 600 children, every child's weeks already read (as the
// reading off the window's thread hands them over): from the children's weeks to the class's
// numbers, the chart made and its first painting. Ten exercises on the plan; a week in seven
// nobody worked.
void BM_ClassWeeksChartDrawn(benchmark::State& state) {
    const int children = int(state.range(0)), weeks = 30;
    std::vector<std::vector<teacher::ReadWeek>> read{std::size_t(children)};
    for (int c = 0; c < children; ++c)
        for (int w = 0; w < weeks; ++w) {
            teacher::ReadWeek week{w + 1 == weeks ? QDate() : QDate(2026, 1, 9).addDays(7 * w), QStringLiteral("settimana"), teacher::noDisk()};
            for (std::size_t e = 0; e < 10; ++e) {
                teacher::ExerciseReport& r = week.disk.exercises[e];
                r.onPath = true;
                r.standingKnown = true;
                if (w % 7 == 3) continue;
                r.runCount = std::size_t((c + e + std::size_t(w)) % 4);
                r.standing.passed = (c * 3 + int(e) + w) % 5 < w % 5 + 1;
            }
            read[std::size_t(c)].push_back(std::move(week));
        }
    std::vector<std::size_t> exercises(10);
    std::iota(exercises.begin(), exercises.end(), std::size_t(0));
    std::size_t points = 0;
    for (auto _ : state) {
        const teacher::ClassWeeks numbers = teacher::classWeeksOf(read, exercises);
        points = numbers.weeks.size();
        std::unique_ptr<QWidget> chart(teacher::makeClassWeeksChart(numbers, std::nullopt));
        if (!chart) {
            state.SkipWithError("this build draws no charts");
            break;
        }
        chart->resize(900, 560);
        PaintWatch watch;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(chart.get())) area->viewport()->installEventFilter(&watch);
        else chart->installEventFilter(&watch);
        chart->show();
        while (!watch.drawn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.counters["weeks"] = double(points);
}
BENCHMARK(BM_ClassWeeksChartDrawn)->Arg(600)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
