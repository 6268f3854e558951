// Real input through the X server (XTEST): keys and mouse buttons as a keyboard and a mouse send
// them, auto-repeat and double clicks included. A script runs on a thread of its own with its
// own X connection while the test's thread keeps the program's event loop running, so the
// program sees the input exactly as it would from a child's hands (message boxes included).
#pragma once

#include <QPoint>
#include <QString>

#include <functional>

typedef struct _XDisplay Display;

namespace contalino::test {

class RealInput {
public:
    // Runs `script` on a second thread and processes the program's events until it ends and for
    // `settleMs` after, so that every event it caused has been handled.
    static void play(const std::function<void(RealInput&)>& script, int settleMs = 300);
    // The same on another X server (":5"), for a program running there.
    static void playOn(const QString& display, const std::function<void(RealInput&)>& script);

    void keyDown(const char* keysym);
    void keyUp(const char* keysym);
    // Press and release, with modifiers held around it ("Control_L", "Alt_L", "Shift_L").
    void tap(const char* keysym, std::initializer_list<const char*> modifiers = {});
    void type(const char* text);  // digits and letters, one tap each
    void hold(const char* keysym, int ms);
    void moveTo(QPoint global);
    void click(QPoint global, int button = 1);
    void doubleClick(QPoint global);
    void pause(int ms);

private:
    explicit RealInput(Display* d) : display_(d) {}
    void key(const char* keysym, bool down);
    void sync();
    Display* display_;
};

// The middle of a widget in screen coordinates.
QPoint centreOf(const class QWidget& w);
// A window as a child finds it: the pointer over it, the window active with the keyboard.
void presentToChild(QWidget& window);

}  // namespace contalino::test
