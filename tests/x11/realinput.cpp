/*
 * Sends scripted keys and mouse actions as XTEST requests over an X connection opened for each
 * run. Each fake event is followed by a round trip to the server, and sleeps between events set
 * the rhythm of taps, holds and double clicks. Those sleeps block the thread running the script,
 * so play gives it a worker while the caller keeps handling Qt events; playOn runs it on the
 * calling thread.
 */
#include "x11/realinput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QElapsedTimer>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace contalino::test {

void RealInput::play(const std::function<void(RealInput&)>& script, int settleMs) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) throw std::runtime_error("no X display for real input");
    // Atomic because the worker sets it while the calling thread polls it.
    std::atomic<bool> done = false;
    std::thread worker([&] {
        RealInput input(d);
        script(input);
        input.sync();
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < settleMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Only after the join: the worker's RealInput borrows this connection and does not own it.
    XCloseDisplay(d);
}

void RealInput::playOn(const QString& display, const std::function<void(RealInput&)>& script) {
    Display* d = XOpenDisplay(display.toLocal8Bit().constData());
    if (!d) throw std::runtime_error("no X display " + display.toStdString());
    RealInput input(d);
    script(input);
    input.sync();
    XCloseDisplay(d);
}

void RealInput::key(const char* keysym, bool down) {
    const KeySym sym = XStringToKeysym(keysym);
    if (sym == NoSymbol) throw std::runtime_error(std::string("unknown key ") + keysym);
    // A keycode names a physical key, so "A" and "a" send the same one; Shift has to be pressed
    // separately.
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, sym), down ? True : False, CurrentTime);
    sync();
}

// Waits until the server has processed the requests, not until the program has read the resulting
// events.
void RealInput::sync() { XSync(display_, False); }

void RealInput::keyDown(const char* keysym) { key(keysym, true); }
void RealInput::keyUp(const char* keysym) { key(keysym, false); }

void RealInput::tap(const char* keysym, std::initializer_list<const char*> modifiers) {
    for (const char* m : modifiers) keyDown(m);
    keyDown(keysym);
    pause(30);
    keyUp(keysym);
    for (const char* m : modifiers) keyUp(m);
    pause(60);
}

void RealInput::type(const char* text) {
    for (const char* c = text; *c; ++c) {
        const char sym[2] = {*c, 0};
        if (*c >= 'A' && *c <= 'Z')
            tap(sym, {"Shift_L"});
        else
            tap(sym);
    }
}

// Sends a single press; the repeats come from the server while the key stays down.
void RealInput::hold(const char* keysym, int ms) {
    keyDown(keysym);
    pause(ms);
    keyUp(keysym);
}

void RealInput::moveTo(QPoint p) {
    XTestFakeMotionEvent(display_, -1, p.x(), p.y(), CurrentTime);
    sync();
    pause(30);
}

void RealInput::click(QPoint p, int button) {
    moveTo(p);
    XTestFakeButtonEvent(display_, unsigned(button), True, CurrentTime);
    sync();
    pause(20);
    XTestFakeButtonEvent(display_, unsigned(button), False, CurrentTime);
    sync();
    pause(60);
}

// The second press follows the first by about 80 ms (20 held, 60 released), with no pointer move
// between them.
void RealInput::doubleClick(QPoint p) {
    moveTo(p);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        sync();
        pause(20);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        sync();
        pause(60);
    }
}

void RealInput::pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

QPoint centreOf(const QWidget& w) { return w.mapToGlobal(w.rect().center()); }

void presentToChild(QWidget& window) {
    RealInput::play([&](RealInput& in) { in.moveTo(window.mapToGlobal(QPoint(5, 5))); }, 100);
    QApplication::setActiveWindow(&window);
    [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&window, 2000);
}

}  // namespace contalino::test
