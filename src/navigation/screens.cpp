#include "navigation/screens.h"

#include "core/designs.h"
#include "exercises/arithmetic/arithmeticscreen.h"
#include "exercises/comparing/comparenumbers.h"
#include "exercises/comparing/comparequantities.h"
#include "exercises/counting/countingscreen.h"
#include "exercises/ordering/orderquantities.h"
#include "exercises/pairs/pairsscreen.h"
#include "exercises/voice/voicescreen.h"
#include "navigation/cataloguepage.h"
#include "navigation/startscreens.h"
#include "path/progresspage.h"

namespace contalino {

namespace {
using ExerciseFactory = std::unique_ptr<Screen> (*)(App&, ScreenId);

template <class Family>
std::unique_ptr<Screen> variantScreen(App& app, ScreenId id) {
    return std::make_unique<Family>(app, id, Family::variantOf(id));
}

template <class Screen>
std::unique_ptr<contalino::Screen> plainScreen(App& app, ScreenId id) {
    return std::make_unique<Screen>(app, id);
}

// The exercise screens this build has, by exercise number.
ExerciseFactory exerciseFactory(int n) {
    if (n >= 0 && n <= 2) return &variantScreen<VoiceScreen>;
    if (n >= 10 && n <= 13) return &variantScreen<CountingScreen>;
    if (n == 14 || n == 15) return &variantScreen<CompareQuantitiesScreen>;
    if (n == 19 || n == 20) return &variantScreen<OrderQuantitiesScreen>;
    if (n == 21) return &plainScreen<CompareNumbersScreen>;
    if (n == 28 || n == 29 || n == 36 || n == 37) return &variantScreen<PairsScreen>;
    if (n >= 38 && n <= 44) return &variantScreen<ArithmeticScreen>;
    return nullptr;
}
}  // namespace

bool screenExists(ScreenId id) { return !isExercise(id) || exerciseFactory(exerciseNumber(id)) != nullptr; }

std::unique_ptr<Screen> makeScreen(App& app, ScreenId id) {
    if (id == ScreenId::FormAvvio) return std::make_unique<FormAvvio>(app);
    if (id == ScreenId::FormMenu) return std::make_unique<FormMenu>(app);
    if (isCataloguePage(id)) return std::make_unique<CataloguePage>(app, pageOf(id));
    if (isProgressPage(id)) return std::make_unique<ProgressPage>(app, pageOf(id));
    if (auto factory = exerciseFactory(exerciseNumber(id))) return factory(app, id);
    return nullptr;
}

ScreenNavigator::ScreenNavigator(App& app, std::function<void()> onQuit, bool fullScreen)
    : app_(app), onQuit_(std::move(onQuit)), fullScreen_(fullScreen) {}

ScreenNavigator::~ScreenNavigator() { delete current_; }

void ScreenNavigator::show(ScreenId id) {
    if (quit_) return;
    std::unique_ptr<Screen> next = makeScreen(app_, id);
    if (!next) return;
    Screen* previous = current_;
    current_ = next.release();
    currentId_ = id;
    Screen* shown = current_;
    shown->load();
    if (quit_ || current_ != shown) return;  // Load itself moved on
    if (fullScreen_)
        shown->showFullScreenOnPrimary();
    else {
        shown->resize(zoom::px(12000), zoom::px(9000));
        shown->show();
    }
    shown->raise();
    shown->activateWindow();
    shown->activate();
    if (previous && previous != current_) {
        previous->hide();
        previous->deleteLater();
    }
}

void ScreenNavigator::quit() {
    quit_ = true;
    if (current_) {
        current_->hide();
        current_->deleteLater();
        current_ = nullptr;
    }
    if (onQuit_) onQuit_();
}

}  // namespace contalino
