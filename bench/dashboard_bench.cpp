// What a teacher waits for while finding her way in a school of 600: a keystroke in the class
// tab's search to the filtered table drawn, and a change of order to the reordered table drawn,
// the class already read (nothing here reads the class's files again). The class is made once in
// CONTALINO_BENCH_CLASSES (default /tmp/contalino-bench) and kept.
#include "teacher/class/classfilter.h"
#include "teacher/class/classview.h"
#include "teacher/window/teacherwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <fstream>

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
