// The built program as a PC of the room runs it, on an X server of the test's own, driven with
// real keys: each key that changes what is shown waits for that change (see Pc::steps).
#pragma once

#include "x11/realinput.h"

#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace contalino::test {

// An X server of the test's own.
class XServer {
public:
    XServer() {
        server_.setProgram(QStringLiteral("Xvfb"));
        server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        server_.start();
        // -noreset: an X server resets itself when its last client leaves (the probe below, a
        // program that ended), and a program that connected during the reset, long on a loaded
        // machine, found no server ("could not connect to display"). The number comes once the
        // server listens; the tests begin once it answers, up to a minute.
        if (!server_.waitForReadyRead(60000)) return;
        const QString display = QStringLiteral(":") + QString::fromLatin1(server_.readLine()).trimmed();
        if (QTest::qWaitFor([&] { return server_.state() != QProcess::Running || answers(display); }, 60000) && answers(display)) display_ = display;
        else std::fprintf(stderr, "Xvfb %s %s: %s\n", qPrintable(display), server_.state() == QProcess::Running ? "does not answer" : "ended",
                          server_.readAllStandardError().constData());
    }
    ~XServer() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    const QString& display() const { return display_; }

private:
    static bool answers(const QString& display) {
        QProcess probe;
        probe.start(QStringLiteral("xdpyinfo"), {QStringLiteral("-display"), display});
        return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }
    QProcess server_;
    QString display_;
};

// The program as a PC of the room runs it: its class named by CONTALINO_DISK. What it shows is
// read from its X server (its windows are titled "Contalino"), so each step waits for what the
// key brings, however slowly a loaded machine answers, instead of a fixed pause: a key sent
// before the screen it is meant for has the keyboard goes to the screen that is closing.
class Pc {
public:
    using Press = std::pair<const char*, const char*>;  // a key and the modifier held around it
    static constexpr int kDeadlineMs = 60000;

    Pc(const XServer& x, const QString& classFolder) : display_(x.display()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("CONTALINO_DISK"), classFolder);
        program_.setProcessEnvironment(env);
        program_.start(QStringLiteral(CONTALINO_PROGRAM), {});
        program_.waitForStarted(10000);
        // The start screen is up and has the keyboard (a test that finds it not running says so).
        [[maybe_unused]] const bool up = QTest::qWaitFor([&] { return !running() || (windowsShown() > 0 && windows().contains(focus())); }, kDeadlineMs);
        if (!running()) std::fprintf(stderr, "The program on %s ended at once: %s\n", qPrintable(display_), program_.readAllStandardError().constData());
    }
    ~Pc() { crash(); }
    qint64 pid() const { return program_.processId(); }
    // Keys that stay on the screen that has the keyboard (an answer, a move of the frame): sent
    // one after the other, in the order the screen handles them.
    void keys(std::initializer_list<Press> presses) {
        RealInput::playOn(display_, [&](RealInput& in) {
            for (const auto& [key, modifier] : presses) {
                tap(in, key, modifier);
                in.pause(900);
            }
        });
    }
    // Keys each of which changes what is shown (a new screen, a box that opens or closes, the
    // program's end): each waits until that change has come and the keyboard is on it.
    bool steps(std::initializer_list<Press> presses) {
        for (const auto& [key, modifier] : presses) {
            const QSet<QString> before = windows();
            RealInput::playOn(display_, [&](RealInput& in) { tap(in, key, modifier); });
            QSet<QString> now;
            QString focused;
            // Done when what is shown changed and the keyboard has left what closed, and, when a
            // window opened, the windows that were there before (on no window, X gives the
            // keyboard to the one under the pointer: the newest, full screen or in the middle).
            const bool changed = QTest::qWaitFor(
                [&] {
                    if (!running()) return true;
                    now = windows();
                    focused = focus();
                    // Between a screen that closes and the next, or before the program ends, no
                    // window may show for a moment: that is no step done.
                    if (now == before || now.isEmpty()) return false;
                    const QSet<QString> kept = now & before;
                    return !(before - now).contains(focused) && (now == kept || !kept.contains(focused));
                },
                kDeadlineMs);
            if (!changed) {
                ADD_FAILURE() << "the key " << key << " changed nothing that is shown: windows " << QStringList(now.begin(), now.end()).join(u' ').toStdString()
                              << ", before " << QStringList(before.begin(), before.end()).join(u' ').toStdString() << ", keyboard on " << focused.toStdString();
                return false;
            }
        }
        return true;
    }
    void crash() {
        if (program_.state() == QProcess::NotRunning) return;
        program_.kill();
        program_.waitForFinished(5000);
    }
    bool running() const { return program_.state() == QProcess::Running; }
    void signal(int sig) const { ::kill(pid_t(program_.processId()), sig); }
    bool waitForExit(int ms) { return program_.state() == QProcess::NotRunning || program_.waitForFinished(ms); }
    // How it ended: its exit code (-1 for a crash) and what it wrote on its error output.
    int exitCode() const { return program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1; }
    QString errors() { return QString::fromLocal8Bit(program_.readAllStandardError()); }
    // The program's windows on show: its screen, and a message box when one is open.
    int windowsShown() const { return int(windows().size()); }

private:
    static void tap(RealInput& in, const char* key, const char* modifier) {
        if (modifier)
            in.tap(key, {modifier});
        else
            in.tap(key);
    }
    QString xdotool(const QStringList& arguments) const {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(5000);
        return QString::fromLatin1(tool.readAllStandardOutput());
    }
    QSet<QString> windows() const {
        const QStringList ids =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^Contalino$")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return QSet<QString>(ids.begin(), ids.end());
    }
    QString focus() const { return xdotool({QStringLiteral("getwindowfocus")}).trimmed(); }

    QString display_;
    QProcess program_;
};

}  // namespace contalino::test
