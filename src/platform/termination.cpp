#include "platform/termination.h"

#include <QCoreApplication>

#ifdef _WIN32
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace contalino {

#ifdef _WIN32
namespace {
std::function<void()>& quitAction() {
    static std::function<void()> quit;
    return quit;
}

// A console's Ctrl+C, or its window closed, a log-off or a shutdown while a terminal program
// runs: the quit runs on the event loop's thread. Windows ends the process when this returns
// from the last three, so the loop is given a moment to finish (it has five seconds in all).
BOOL WINAPI onConsoleEvent(DWORD event) {
    QMetaObject::invokeMethod(qApp, [] { quitAction()(); }, Qt::QueuedConnection);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) Sleep(2000);
    return TRUE;
}
}  // namespace

// A window's log-off and shutdown reach Qt as WM_QUERYENDSESSION and WM_ENDSESSION: Qt emits
// aboutToQuit there, which the program answers by giving back what it holds.
void quitOnTerminationSignals(std::function<void()> quit) {
    quitAction() = std::move(quit);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void endProgram() { QCoreApplication::quit(); }
#elif !defined(__EMSCRIPTEN__)

namespace {
int pipeEnds[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Only what is safe in a signal handler: one write to a pipe the event loop watches.
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
}
}  // namespace

void quitOnTerminationSignals(std::function<void()> quit) {
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    // Owned by the application, so it goes with it at the end (nothing left for a leak check).
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        char bytes[16];
        while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
        }
        quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &action, nullptr);
}

void endProgram() { QCoreApplication::quit(); }

#endif

}  // namespace contalino
