#include "navigation/screens.h"

#include "core/routines.h"
#include "navigation/cataloguepage.h"
#include "navigation/exercisetable.h"
#include "navigation/startscreens.h"
#include "path/classscreen.h"
#include "navigation/scanning.h"
#include "path/progresspage.h"

#include <QTimer>

namespace contalino {

std::unique_ptr<Screen> makeScreen(App& app, ScreenId id, const GuidedRun* run) {
    if (id == ScreenId::FormAvvio) return std::make_unique<FormAvvio>(app);
    if (id == ScreenId::FormMenu) return std::make_unique<FormMenu>(app);
    if (id == ScreenId::FormChiSei) return std::make_unique<ClassScreen>(app);
    if (isCataloguePage(id)) return std::make_unique<CataloguePage>(app, pageOf(id));
    if (isProgressPage(id)) return std::make_unique<ProgressPage>(app, pageOf(id));
    // An id not matched above is taken for an exercise, so a new kind of screen needs its own test
    // before this line.
    std::unique_ptr<ExerciseScreen> exercise = exerciseMaker(id)(app, id);
    // The run is handed over before open() calls load(), so the exercise already has it while
    // loading.
    if (run) exercise->beginGuidedRun(*run);
    return exercise;
}

ScreenNavigator::ScreenNavigator(App& app, std::function<void()> onQuit, bool fullScreen, Factory factory)
    : app_(app), onQuit_(std::move(onQuit)), fullScreen_(fullScreen), factory_(std::move(factory)), scanner_(std::make_unique<Scanner>(app)) {}

ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::show(ScreenId id) { open(id, nullptr); }

void ScreenNavigator::showGuided(const GuidedRun& run) { open(run.exercise, &run); }

void ScreenNavigator::retire(std::unique_ptr<Screen> screen) {
    // The first screen opened has no predecessor, so null is accepted.
    if (!screen) return;
    screen->hide();
    screen.release()->deleteLater();
}

void ScreenNavigator::open(ScreenId id, const GuidedRun* run) {
    if (quit_) return;
    // A child's own language lasts while the child is on the path: its pages and the exercises
    // opened from them. Any other screen (the menu, a catalogue page after a path exercise left
    // half done, the start) is made in the PC's language, for whoever comes next.
    if (!run && !isProgressPage(id)) childLanguageEnds(app_);
    std::unique_ptr<Screen> next = factory_(app_, id, run);
    if (!next) return;
    std::unique_ptr<Screen> previous = std::move(current_);
    current_ = std::move(next);
    currentId_ = id;
    Screen* shown = current_.get();
    const unsigned long long soundsBefore = app_.sound.requests();
    shown->load();
    // A Load that moved on (or ended the program) already closed this screen; the one before it
    // closes all the same.
    if (quit_ || current_.get() != shown) {
        retire(std::move(previous));
        return;
    }
    if (fullScreen_)
        shown->showFullScreenOnPrimary();
    else {
        shown->resize(windowSize_.isValid() ? windowSize_ : QSize(zoom::px(12000), zoom::px(9000)));
        shown->show();
    }
    shown->raise();
    shown->activateWindow();
    shown->activate();
    if (current_.get() == shown) shown->opened();
    if (current_.get() == shown && (app_.spokenTexts() || (shown->speaksAnyway && app_.speech))) {
        shown->speak = [this](const QString& text) {
            if (app_.speech) app_.speech->say(text, app_.homeLanguageNow());
        };
        // The instruction, unless the screen played a sound of its own as it opened (the number
        // a voice exercise asks for comes first).
        if (app_.sound.requests() == soundsBefore && !shown->instruction().isEmpty()) shown->speak(shown->instruction());
        QTimer::singleShot(0, shown, [shown] { shown->sayFocusFromNowOn(); });
    }
    // A child who uses switches: the new screen is scanned.
    if (current_.get() == shown)
        scanner_->attach(shown, app_.scanRules());
    retire(std::move(previous));
}

void ScreenNavigator::aidsChanged() {
    if (current_ && !quit_) scanner_->attach(current_.get(), app_.scanRules());
}

void ScreenNavigator::quit() {
    // Set first, so that an open() called from here on does nothing. The scanner lets go of the
    // screen before it is retired.
    quit_ = true;
    scanner_->detach();
    retire(std::move(current_));
    if (onQuit_) onQuit_();
}

}  // namespace contalino
