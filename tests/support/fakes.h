// Test doubles of the platform services and a ready-made program context.
#pragma once

#include "core/app.h"
#include "navigation/screens.h"

#include <QTemporaryDir>

#include <deque>
#include <ostream>
#include <map>
#include <optional>
#include <memory>
#include <vector>

namespace contalino::test {

struct Box {
    QString text;
    BoxIcon icon;
    BoxButtons buttons;
};

// Records every box; answers Yes/No questions from a script (No when the script is empty).
class FakeDialogs : public Dialogs {
public:
    BoxAnswer message(const QString& text, BoxIcon icon, BoxButtons buttons) override;
    std::vector<Box> boxes;
    std::deque<BoxAnswer> answers;
    std::function<void(const Box&)> onBox;  // runs while the box "is open"
};

class FakeSound : public Sound {
public:
    std::vector<QString> played;

protected:
    void start(const QString& path) override { played.push_back(path); }
};

class FakeClock : public Clock {
public:
    double secondsSinceMidnight() override { return now; }
    // Runs forward with `now`; a test that crosses midnight adds a day here as `now` restarts.
    double runningSeconds() override { return now + dayOffset; }
    QString shortDate() override { return date; }
    double now = 36000.0;
    double dayOffset = 0;
    QString date = QStringLiteral("14/12/2024");
};

// Hands out the scripted r values in order; once the script runs out, draws of a fixed-seed
// generator (counted in `exhausted`), so that redraw loops always end.
class ScriptedRandom : public Random {
public:
    double next() override;
    void seed(std::uint64_t) override {}
    std::deque<double> script;
    int exhausted = 0;
    StdRandom fallback;
    // The r that draws `value` from n values starting at k.
    static double r(int value, int n, int k) { return (value - k + 0.5) / n; }
    void drawValue(int value, int n, int k) { script.push_back(r(value, n, k)); }
};

// A program context with fakes, a temporary student disk and the generated assets.
class TestApp {
public:
    TestApp();
    ~TestApp();

    FakeDialogs dialogs;
    FakeSound sound;
    FakeClock clock;
    ScriptedRandom random;
    QTemporaryDir disk;
    std::unique_ptr<Drive> drive;
    std::unique_ptr<App> app;
    std::unique_ptr<ScreenNavigator> navigator;
    bool quitCalled = false;
    std::optional<GuidedRun> nextRun;

    AppState& state() { return app->state; }
    Screen* current() const { return navigator->current(); }
    template <class S>
    S& screen() const {
        auto* s = dynamic_cast<S*>(navigator->current());
        if (!s) throw std::runtime_error("the current screen is not of the expected kind");
        return *s;
    }
    // Shows a screen as the program would; leaves the previous one to be deleted.
    void show(ScreenId id);
    // The next exercise shown runs in the guided path, as a progress page would open it: the
    // required count, a time limit (none when negative), the student's name from the state and
    // the exercise's own result file.
    void guideNextExercise(int requiredCount, int timeLimitSeconds = -1);
    // Writes a file on the disk (CR LF line ends, Windows-1252).
    void writeDiskFile(const QString& relative, const QByteArray& bytes);
    QByteArray readDiskFile(const QString& relative) const;
    // A student disk with the signature and a name.
    void makeStudentDisk(const QString& name = QStringLiteral("Anna"));
    void writeSettings(int pageDigit, int index, const QString& timeField, int required, int pass);
    void writeResults(int pageDigit, int index, const std::vector<std::array<int, 3>>& records);
};

QString programFolder();
// Every file below a folder (hidden ones too) with its bytes: what a step must leave as it was.
std::map<QString, QByteArray> filesIn(const QString& folder);

}  // namespace contalino::test

// GoogleTest shows a QString as its text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
