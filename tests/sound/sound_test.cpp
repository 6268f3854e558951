// What a child hears, recorded: the program's real sound output (Qt Multimedia on a PulseAudio
// server of the test's own, tests/sound/run-with-pulse.sh) taken from the null sink's monitor
// with parec while keys go through the X server, and the sounds counted in the recording.
#include "core/app.h"
#include "core/homelanguages.h"
#include "core/speech.h"
#include "exercises/voice/voicescreen.h"
#include "navigation/screens.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drive.h"
#include "platform/forms.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "core/language.h"
#include "support/fakes.h"
#include "x11/realinput.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace contalino {
namespace {

using test::RealInput;

constexpr int kRate = 8000;           // what parec records: mono, 16 bits
constexpr int kWindow = kRate / 100;  // 10 ms
// A sound is 10 ms windows louder than about -40 dBFS; quieter gaps shorter than this are inside
// one sound (the clips of a sentence are joined with short pauses).
constexpr int kGapMs = 250;

// The onsets (ms from the start of the recording) of the sounds in a recording.
std::vector<int> soundOnsets(const QByteArray& raw) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
    const int count = int(raw.size() / 2);
    std::vector<int> onsets;
    int lastLoud = -1000000;
    for (int start = 0; start + kWindow <= count; start += kWindow) {
        double sum = 0;
        for (int i = start; i < start + kWindow; ++i) sum += double(samples[i]) * samples[i];
        const double rms = std::sqrt(sum / kWindow);
        const int ms = start * 1000 / kRate;
        if (rms < 330) continue;  // -40 dBFS
        if (ms - lastLoud > kGapMs) onsets.push_back(ms);
        lastLoud = ms;
    }
    return onsets;
}

// The sounds of a recording as spans (ms from the start): where each begins and ends.
std::vector<std::pair<int, int>> soundSpans(const QByteArray& raw) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
    const int count = int(raw.size() / 2);
    std::vector<std::pair<int, int>> spans;
    int lastLoud = -1000000;
    for (int start = 0; start + kWindow <= count; start += kWindow) {
        double sum = 0;
        for (int i = start; i < start + kWindow; ++i) sum += double(samples[i]) * samples[i];
        if (std::sqrt(sum / kWindow) < 330) continue;
        const int ms = start * 1000 / kRate;
        if (ms - lastLoud > kGapMs) spans.emplace_back(ms, ms + 10);
        else spans.back().second = ms + 10;
        lastLoud = ms;
    }
    return spans;
}

// How long the speech of a WAV clip lasts (ms), its silent lead and tail left out, as the
// recording measures it.
int speechMs(const QString& wav) {
    QProcess sox;
    sox.start(QStringLiteral("sox"), {wav, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-e"), QStringLiteral("signed"), QStringLiteral("-b"),
                                      QStringLiteral("16"), QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-r"), QString::number(kRate), QStringLiteral("-")});
    sox.waitForFinished(10000);
    const auto spans = soundSpans(sox.readAllStandardOutput());
    return spans.empty() ? 0 : spans.back().second - spans.front().first;
}

std::string describe(const std::vector<std::pair<int, int>>& spans) {
    std::string s;
    for (const auto& [from, to] : spans) s += std::to_string(from) + ".." + std::to_string(to) + " ms ";
    return s;
}

std::string describe(const std::vector<int>& onsets) {
    std::string s;
    for (int ms : onsets) s += std::to_string(ms) + " ms ";
    return s;
}

// Records the test's sink from start to stop.
class Recorder {
public:
    void start() {
        const QString sink = qEnvironmentVariable("CONTALINO_TEST_SINK");
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral("parec"), {QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
                                                 QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                                 QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=20")});
        if (!process_.waitForStarted(5000)) throw std::runtime_error("parec did not start");
        // Recording for real (a fifth of a second of the sink's silence in) before anything plays.
        QElapsedTimer waited;
        waited.start();
        while (recorded_.size() < kRate * 2 / 5 && waited.elapsed() < 10000) {
            process_.waitForReadyRead(100);
            recorded_ += process_.readAllStandardOutput();
        }
        if (recorded_.isEmpty()) throw std::runtime_error("parec records nothing");
    }
    QByteArray stop() {
        wait(800);  // the last sound's tail
        process_.terminate();
        process_.waitForFinished(5000);
        return recorded_ + process_.readAllStandardOutput();
    }
    // Runs the program's events meanwhile, taking what parec recorded.
    void wait(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            recorded_ += process_.readAllStandardOutput();
        }
    }

private:
    QProcess process_;
    QByteArray recorded_;
};

// The real sound, with the files asked for noted (which number a screen spoke).
class HeardSound : public QtSound {
public:
    QStringList played;

protected:
    void start(const QString& path) override {
        played << path;
        QtSound::start(path);
    }
};

// The program's own services, its real dialogs and sound included, on a class-less PC.
class RealSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariable("CONTALINO_TEST_SINK").isEmpty()) GTEST_SKIP() << "no sound server of the test's own (run-with-pulse.sh)";
        app.navigator = &navigator;
    }
    Screen& open(ScreenId id) {
        navigator.show(id);
        Screen* s = navigator.current();
        if (!s) throw std::runtime_error("no screen");
        test::presentToChild(*s);
        return *s;
    }

    QtDialogs dialogs;
    HeardSound sound;
    SystemClock clock;
    StdRandom random;
    QTemporaryDir disk;
    Drive drive = Drive::at(disk.path().toStdString());
    App app{.dialogs = dialogs, .sound = sound, .clock = clock, .random = random, .drive = drive,
            .folder = ProgramFolder(test::programFolder())};
    ClipSpeech speech{app.folder, sound};
    ScreenNavigator navigator{app, [] {}, false};
    Recorder recorder;
};

TEST_F(RealSoundTest, EveryWrongAnswerIsHeardHoweverOftenItComes) {
    open(ScreenId::Form00);  // "Dalla voce al grafema - 1": a digit that is not the number heard is wrong
    ASSERT_FALSE(sound.played.isEmpty());
    const QString voice = sound.played.last();
    ASSERT_TRUE(voice.contains(QStringLiteral("VOCI"))) << voice.toStdString();
    const int spoken = QFileInfo(voice).completeBaseName().toInt();
    const char wrong[2] = {char('0' + spoken % 9 + 1), 0};
    recorder.wait(1500);  // the number said as the screen opened
    constexpr int kAnswers = 25;
    recorder.start();
    RealInput::play([&](RealInput& in) {
        for (int i = 0; i < kAnswers; ++i) {
            in.tap(wrong);
            in.pause(1000);
        }
    });
    const std::vector<int> onsets = soundOnsets(recorder.stop());
    EXPECT_EQ(app.state.errorCount, kAnswers);
    EXPECT_EQ(int(onsets.size()), kAnswers) << "sounds heard at " << describe(onsets);
}

TEST_F(RealSoundTest, AQuestionAskedTenTimesIsSaidTenTimes) {
    app.speech = &speech;
    app.pcSpokenTexts = true;
    constexpr int kTimes = 10;
    int asked = 0;
    recorder.start();
    // The boxes open one after the other while the keys come: each is answered by Enter.
    QTimer::singleShot(0, [&] {
        for (; asked < kTimes; ++asked) app.say(QStringLiteral("Vuoi uscire dal programma?"), BoxIcon::Question, BoxButtons::YesNo);
    });
    // Each box stays longer than its sentence lasts (about 2 s) and than the 3 s after which the
    // same sound asked for again starts anew rather than going on.
    RealInput::play([&](RealInput& in) {
        for (int i = 0; i < kTimes; ++i) {
            in.pause(3300);
            in.tap("Return");
        }
    });
    const std::vector<int> onsets = soundOnsets(recorder.stop());
    EXPECT_EQ(asked, kTimes);
    EXPECT_EQ(int(onsets.size()), kTimes) << "sounds heard at " << describe(onsets);
}

// A child who speaks Romanian at home hears "sette" and then the Romanian seven, in another
// voice; with the home language kept for wrong answers, the number alone, and both after a wrong one.
TEST_F(RealSoundTest, AChildHearsTheNumberInItalianThenInTheLanguageOfHome) {
    app.speech = &speech;
    app.childChosen = true;
    app.aids.homeLanguage = QStringLiteral("ro");
    for (const Aids::HomeWhen when : {Aids::HomeWhen::Always, Aids::HomeWhen::AfterWrong}) {
        const bool always = when == Aids::HomeWhen::Always;
        SCOPED_TRACE(always ? "every time" : "after a wrong answer");
        app.aids.homeWhen = when;
        Recorder recording;
        recording.start();
        open(ScreenId::Form00);  // "Dalla voce al grafema - 1" says its number as it opens
        const int asked = static_cast<VoiceScreen&>(*navigator.current()).spokenNumber();
        ASSERT_GE(asked, 1);
        recording.wait(3500);
        const char wrong[2] = {char('0' + asked % 9 + 1), 0};
        RealInput::play([&](RealInput& in) { in.tap(wrong); });
        recording.wait(3000);  // the wrong answer's sound, and the number after it
        const auto spans = soundSpans(recording.stop());
        const int romanian = speechMs(app.asset(homeNumberAsset(QStringLiteral("ro"), asked)));
        ASSERT_GT(romanian, 200);
        // Every time: the Italian number, the Romanian one, the wrong answer's sound. After a
        // wrong answer only: the Italian number; then the wrong answer's sound with the Italian
        // number (one sound, their pause is short) and the Romanian one.
        ASSERT_EQ(spans.size(), 3u) << describe(spans);
        const auto& home = always ? spans[1] : spans[2];
        EXPECT_NEAR(home.second - home.first, romanian, 120) << describe(spans) << "; the Romanian clip speaks for " << romanian << " ms";
        EXPECT_GE(home.first - (always ? spans[0] : spans[1]).second, 250) << "a pause between the two: " << describe(spans);
    }
}

// A child whose program speaks English hears the number asked in English (Festival's English
// voice): the English clip, as long as its speech.
TEST_F(RealSoundTest, AChildWhoseProgramIsInEnglishHearsTheEnglishNumber) {
    app.speech = &speech;
    app.pcLanguage = QStringLiteral("en");
    app.applyLanguage();
    Recorder recording;
    recording.start();
    open(ScreenId::Form00);
    const int asked = static_cast<VoiceScreen&>(*navigator.current()).spokenNumber();
    ASSERT_GE(asked, 1);
    ASSERT_FALSE(sound.played.isEmpty());
    EXPECT_TRUE(sound.played.last().endsWith(QStringLiteral("/VOCI/en/%1.wav").arg(asked))) << sound.played.last().toStdString();
    recording.wait(2500);
    const auto spans = soundSpans(recording.stop());
    language::use(QStringLiteral("it"), app.folder.folder());
    const int english = speechMs(app.asset(QStringLiteral("\\VOCI\\en\\%1.wav").arg(asked)));
    ASSERT_GT(english, 200);
    ASSERT_EQ(spans.size(), 1u) << describe(spans);
    EXPECT_NEAR(spans[0].second - spans[0].first, english, 120) << describe(spans) << "; the English clip speaks for " << english << " ms";
}

}  // namespace
}  // namespace contalino
