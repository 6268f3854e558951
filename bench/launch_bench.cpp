// Launch to first painted frame: the program's start screen against a bare Qt Widgets window with
// a few dozen controls and a menu. Run as `contalino-launch-bench program|bare`; it prints the
// milliseconds from process start to the end of the first paint and exits.
#include "navigation/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {
double msSinceProcessStart() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // /proc/self/stat's start time in clock ticks since boot; compare with the boot time.
    FILE* f = std::fopen("/proc/self/stat", "r");
    unsigned long long start = 0;
    if (f) {
        char buf[2048];
        const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        buf[n] = 0;
        std::fclose(f);
        const char* p = strrchr(buf, ')');
        for (int field = 2; p && field < 22; ++field) p = strchr(p + 1, ' ');
        if (p) start = strtoull(p + 1, nullptr, 10);
    }
    timespec up{};
    clock_gettime(CLOCK_BOOTTIME, &up);
    const double uptimeMs = up.tv_sec * 1000.0 + up.tv_nsec / 1e6;
    return uptimeMs - start * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

class PaintProbe : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done) {
            done = true;
            QTimer::singleShot(0, [] {
                std::printf("%.1f\n", msSinceProcessStart());
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }
    bool done = false;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PaintProbe probe;
    app.installEventFilter(&probe);
    const bool bare = argc > 1 && QByteArray(argv[1]) == "bare";
    if (bare) {
        auto* w = new QWidget;
        auto* grid = new QGridLayout(w);
        auto* bar = new QMenuBar(w);
        bar->addAction(QStringLiteral("Azzera conteggio"));
        bar->addAction(QStringLiteral("Informazioni"));
        bar->addAction(QStringLiteral("Esci"));
        grid->setMenuBar(bar);
        for (int i = 0; i < 36; ++i) {
            if (i % 2) grid->addWidget(new QPushButton(QStringLiteral("Bottone %1").arg(i)), i / 6, i % 6);
            else grid->addWidget(new QLabel(QStringLiteral("Etichetta %1").arg(i)), i / 6, i % 6);
        }
        w->showFullScreen();
        return QApplication::exec();
    }
    contalino::Program program;
    program.start();
    return QApplication::exec();
}
