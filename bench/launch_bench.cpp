// Launch to first painted frame: the program's start screen against a bare Qt Widgets window with
// a few dozen controls and a menu. Run as `contalino-launch-bench program|bare`; it prints the
// milliseconds from process start to the end of the first paint and exits.
// `contalino-launch-bench visit` shows every screen of the program once and prints the peak
// memory and the controls of each screen; `contalino-launch-bench bare-visit N1 N2 ...` shows bare
// Qt windows with those numbers of labels and buttons and prints their peak memory.
#include "core/navigator.h"
#include "navigation/program.h"
#include "platform/forms.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <map>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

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

long peakRssKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The mappings holding the most resident memory now (set CONTALINO_SMAPS=1): where a peak comes from.
void printLargestMappings() {
    if (qEnvironmentVariableIsEmpty("CONTALINO_SMAPS")) return;
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly)) return;
    std::map<QString, long> byName;
    QString name;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 5 && parts[0].contains('-') && !parts[0].endsWith(':'))
            name = parts.size() >= 6 ? QString::fromLocal8Bit(parts[5]) : QStringLiteral("[anonymous]");
        else if (line.startsWith("Rss:")) byName[name] += parts.value(1).toLong();
    }
    std::vector<std::pair<long, QString>> sorted;
    for (const auto& [n, kib] : byName) sorted.emplace_back(kib, n);
    std::sort(sorted.rbegin(), sorted.rend());
    for (std::size_t i = 0; i < sorted.size() && i < 20; ++i) std::printf("%8ld KiB %s\n", sorted[i].first, qPrintable(sorted[i].second));
}

// Full screen as the program's screens are: sized to the primary screen first, which also holds
// on a display without a window manager (where showFullScreen alone keeps the default size).
void showFullScreenLikeTheProgram(QWidget& w) {
    if (QScreen* primary = QGuiApplication::primaryScreen()) w.setGeometry(primary->geometry());
    w.showFullScreen();
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int visitEveryScreen() {
    // Message boxes (a page without a disk says so) are answered as soon as they open.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    answer.start(20);
    contalino::Program program;
    contalino::App& app = program.app();
    QStringList counts;
    for (int id = int(contalino::ScreenId::FormAvvio); id <= int(contalino::ScreenId::Form47); ++id) {
        app.navigator->show(contalino::ScreenId(id));
        settle();
        // A child stays on a screen: the idle work (cards decoded ahead) is done and counts.
        while (contalino::picturesWaiting() > 0) QCoreApplication::processEvents();
        contalino::Screen* s = app.navigator->current();
        s->grab();
        counts << QString::number(s->controls().size());
    }
    std::printf("peak %ld KiB after %lld screens\ncontrols %s\n", peakRssKiB(), qlonglong(counts.size()), qPrintable(counts.join(QLatin1Char(' '))));
    printLargestMappings();
    return 0;
}

int visitBareWindows(const QStringList& counts) {
    QWidget* previous = nullptr;
    for (const QString& c : counts) {
        auto* w = new QWidget;
        auto* grid = new QGridLayout(w);
        auto* bar = new QMenuBar(w);
        for (const char* m : {"Azzera conteggio", "Informazioni", "Esci"}) bar->addAction(QString::fromLatin1(m));
        grid->setMenuBar(bar);
        const int n = c.toInt();
        for (int i = 0; i < n; ++i) {
            if (i % 2) grid->addWidget(new QPushButton(QStringLiteral("Bottone %1").arg(i)), i / 8, i % 8);
            else grid->addWidget(new QLabel(QStringLiteral("Etichetta %1").arg(i)), i / 8, i % 8);
        }
        showFullScreenLikeTheProgram(*w);
        settle();
        w->grab();
        if (previous) previous->deleteLater();
        previous = w;
    }
    settle();
    std::printf("peak %ld KiB after %lld bare windows\n", peakRssKiB(), qlonglong(counts.size()));
    printLargestMappings();
    return 0;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "visit") return visitEveryScreen();
    if (mode == "bare-visit") return visitBareWindows(app.arguments().mid(2));
    PaintProbe probe;
    app.installEventFilter(&probe);
    const bool bare = mode == "bare";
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
        showFullScreenLikeTheProgram(*w);
        return QApplication::exec();
    }
    contalino::Program program;
    program.start();
    return QApplication::exec();
}
