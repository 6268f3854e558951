// A monkey soak: seeded random clicks on enabled controls, keys (held ones too), drags and menu
// commands on the real screens, answering every message box at random, in free practice and on
// the guided path of a disk made in a temporary folder. After every event:
//   - exactly one screen is visible;
//   - the counters shown are the counts of the run, and the wrong ones are the wrong verdicts
//     heard (one "no" sound each) since the run started or was reset;
//   - a result record is written only by the exercise a progress page opened, into its own
//     file, and every record on the disk is whole.
// CONTALINO_SOAK_EVENTS and CONTALINO_SOAK_SEED set the length and the seed (6 000 and 1 here).
#include "core/catalogue.h"
#include "core/numbertext.h"
#include "exercises/counting/countingscreen.h"
#include "exercises/frame/exercisescreen.h"
#include "support/fakes.h"
#include "support/gui.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>

namespace contalino {
namespace {

int envInt(const char* name, int fallback) {
    const QByteArray v = qgetenv(name);
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : rng_(seed) {
        t_.random.fallback.seed(seed);
        t_.makeStudentDisk(QStringLiteral("Soak"));
        for (const Exercise& e : catalogue::all()) {
            const bool timed = pick(4) == 0;
            t_.writeSettings(e.page - 1, e.index, timed ? QString::number(20 + pick(100)) : QStringLiteral("Tempo non attivato"), 1 + pick(2),
                             pick(101));
        }
        t_.dialogs.onBox = [this](const test::Box& b) {
            ++boxes_;
            if (b.buttons != BoxButtons::YesNo) return;
            // Never "Sì" to leaving the program: the soak goes on.
            const bool yes = b.text != QLatin1String("Vuoi uscire dal programma?") && pick(3) == 0;
            t_.dialogs.answers.push_front(yes ? BoxAnswer::Yes : BoxAnswer::No);
        };
        t_.show(ScreenId::FormAvvio);
        beginRun();
    }

    // The guided path: from the main menu, "&Percorso" with the disk in place.
    void enterThePath() {
        guided_ = true;
        t_.show(ScreenId::FormMenu);
        for (const auto& c : t_.current()->controls())
            if (c->name() == QLatin1String("Command9")) test::click(*c);
        test::settle();
    }

    void run(int events) {
        for (int e = 0; e < events; ++e) {
            before_ = t_.current();
            beforeRun_ = runOf(before_);
            const std::size_t soundsBefore = t_.sound.played.size();
            t_.clock.now += std::uniform_real_distribution<double>(0.0, 2.0)(rng_);
            if (t_.clock.now >= 86400) t_.clock.now -= 86400, t_.clock.dayOffset += 86400;
            act();
            test::settle();
            ++events_;
            screens_[t_.navigator->currentId()]++;
            check(soundsBefore);
            if (::testing::Test::HasFatalFailure()) return;
            if (t_.dialogs.boxes.size() > 1000) t_.dialogs.boxes.clear();
        }
    }

    int events() const { return events_; }
    std::size_t screensVisited() const { return screens_.size(); }
    int records() const { return records_; }
    int boxes() const { return boxes_; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // A copy: the screen may be gone after the event.
    static std::optional<GuidedRun> runOf(Screen* s) {
        auto* ex = dynamic_cast<ExerciseScreen*>(s);
        return ex ? ex->guidedRun() : std::nullopt;
    }

    std::vector<Control*> usable(Screen& s, bool draggable = false) {
        std::vector<Control*> out;
        for (const auto& c : s.controls())
            if (c->widget().isVisibleTo(&s) && c->isEnabled() && (!draggable || c->dragAutomatic())) out.push_back(c.get());
        return out;
    }

    void act() {
        Screen& s = *t_.current();
        const int what = pick(100);
        if (what < 45) {
            const auto cs = usable(s);
            if (!cs.empty()) test::click(*cs[std::size_t(pick(int(cs.size())))]);
        } else if (what < 70) {
            static const Qt::Key keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7,
                                           Qt::Key_8, Qt::Key_9, Qt::Key_A, Qt::Key_E, Qt::Key_O, Qt::Key_Return, Qt::Key_Tab,
                                           Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_Backspace};
            const Qt::Key key = keys[pick(int(std::size(keys)))];
            QString text;
            if (key >= Qt::Key_0 && key <= Qt::Key_9) text = QString(QChar('0' + (key - Qt::Key_0)));
            else if (key >= Qt::Key_A && key <= Qt::Key_Z) text = QString(QChar('a' + (key - Qt::Key_A)));
            else if (key == Qt::Key_Return) text = QStringLiteral("\r");
            else if (key == Qt::Key_Space) text = QStringLiteral(" ");
            QWidget* target = QApplication::focusWidget();
            if (!target || target->window() != &s) target = &s;
            test::holdKey(*target, key, text, pick(4) == 0 ? 1 + pick(20) : 0);
        } else if (what < 82) {
            const auto from = usable(s, true);
            const auto to = usable(s);
            if (!from.empty() && !to.empty()) test::drag(*from[std::size_t(pick(int(from.size())))], *to[std::size_t(pick(int(to.size())))]);
        } else if (what < 87) {
            std::vector<MenuCommand*> menus;
            for (const char* name : {"MenuAzzera", "MenuInformazioni", "mnuEsci"})
                if (MenuCommand* m = s.menu(QString::fromLatin1(name)); m && m->isVisible()) menus.push_back(m);
            if (!menus.empty()) {
                MenuCommand* m = menus[std::size_t(pick(int(menus.size())))];
                m->trigger();
                if (m->name() == QLatin1String("MenuAzzera")) resetVerdicts();
            }
        } else if (what < 97) {
            if (auto* counting = dynamic_cast<CountingScreen*>(&s); counting && counting->cellCount() == 0)
                for (int i = 0; i < 20; ++i) {
                    t_.clock.now += 0.1;
                    counting->Timer2().tick();
                }
        } else {
            // Now and then the child goes back to a page of the exercises: a catalogue page in
            // free practice, a progress page on the guided path.
            t_.show(guided_ ? progressPage(1 + pick(kPageCount)) : cataloguePage(1 + pick(kPageCount)));
        }
    }

    void beginRun() {
        run_ = t_.current();
        resetVerdicts();
    }
    void resetVerdicts() { wrongHeard_ = 0; }

    void check(std::size_t soundsBefore) {
        // Exactly one screen is visible.
        int visible = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Screen*>(w) && w->isVisible()) ++visible;
        ASSERT_EQ(visible, 1) << "after event " << events_ << " on " << screenName(t_.navigator->currentId()).toStdString();

        if (t_.current() != run_) beginRun();  // a new screen: a new run
        for (std::size_t i = soundsBefore; i < t_.sound.played.size(); ++i)
            if (t_.sound.played[i].endsWith(QLatin1String("/suoni/no.wav"))) ++wrongHeard_;
        if (auto* ex = dynamic_cast<ExerciseScreen*>(t_.current())) {
            const AppState& st = t_.state();
            const auto shown = [](const Label& l, int count) { return l.caption() == (count == 0 ? QStringLiteral("0") : signText(count)) || l.caption() == signText(count); };
            ASSERT_TRUE(shown(ex->EtichettaEsatti(), st.correctCount)) << screenName(t_.navigator->currentId()).toStdString() << " shows "
                                                                      << ex->EtichettaEsatti().caption().toStdString() << " for " << st.correctCount;
            ASSERT_TRUE(shown(ex->EtichettaErrati(), st.errorCount)) << screenName(t_.navigator->currentId()).toStdString();
            ASSERT_EQ(st.errorCount, wrongHeard_) << "wrong verdicts on " << screenName(t_.navigator->currentId()).toStdString();
        }

        // Records: only the guided exercise that was running writes, into its own file, whole.
        QDir root(t_.disk.path());
        for (const QFileInfo& f : root.entryInfoList({QStringLiteral("eseguito*")}, QDir::Files)) {
            const qint64 size = f.size();
            qint64& known = sizes_[f.fileName()];
            if (size == known) continue;
            ASSERT_TRUE(beforeRun_) << f.fileName().toStdString() << " written outside the guided path";
            ASSERT_EQ(QStringLiteral("eseguito") + beforeRun_->resultFileKey, f.fileName()) << "a record in another exercise's file";
            known = size;
            ++records_;
            QFile file(f.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = file.readAll().split('\n');
            ASSERT_EQ((lines.size() - 1) % 4, 0) << "a record cut short in " << f.fileName().toStdString();
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                ASSERT_TRUE(lines[i].endsWith('\r'));
                if (i % 4 < 3) {
                    bool ok = false;
                    lines[i].trimmed().toInt(&ok);
                    ASSERT_TRUE(ok) << "line " << i << " of " << f.fileName().toStdString();
                }
            }
        }
    }

    bool guided_ = false;
    std::mt19937 rng_;
    test::TestApp t_;
    Screen* before_ = nullptr;
    std::optional<GuidedRun> beforeRun_;
    Screen* run_ = nullptr;
    int wrongHeard_ = 0;
    int events_ = 0, records_ = 0, boxes_ = 0;
    std::map<ScreenId, int> screens_;
    std::map<QString, qint64> sizes_;
};

TEST(MonkeySoak, RandomEventsKeepEveryRuleOfTheProgram) {
    const int events = envInt("CONTALINO_SOAK_EVENTS", 6000);
    const unsigned seed = unsigned(envInt("CONTALINO_SOAK_SEED", 1));
    Monkey monkey(seed);
    monkey.run(events / 2);  // free practice
    if (::testing::Test::HasFatalFailure()) return;
    monkey.enterThePath();
    monkey.run(events - events / 2);
    std::printf("soak: %d events, %zu screens visited, %d records written, %d message boxes answered (seed %u)\n", monkey.events(),
                monkey.screensVisited(), monkey.records(), monkey.boxes(), seed);
    EXPECT_EQ(monkey.events(), events);
}

}  // namespace
}  // namespace contalino
