// The one place that knows every screen: turns a screen id into a new screen, and shows
// screens one at a time.
#pragma once

#include "core/app.h"
#include "core/guidedrun.h"
#include "core/navigator.h"
#include "platform/forms.h"

#include <functional>
#include <memory>

namespace contalino {

// A new screen built from its design. An exercise given a guided run owns it; without one it
// runs as free practice.
std::unique_ptr<Screen> makeScreen(App& app, ScreenId id, const GuidedRun* run = nullptr);

// Shows screens as real top-level windows: the next one first, then the current one closes.
class Scanner;

class ScreenNavigator : public Navigator {
public:
    using Factory = std::function<std::unique_ptr<Screen>(App&, ScreenId, const GuidedRun*)>;
    ScreenNavigator(App& app, std::function<void()> onQuit, bool fullScreen = true, Factory factory = makeScreen);
    ~ScreenNavigator() override;
    void show(ScreenId id) override;
    void showGuided(const GuidedRun& run) override;
    void quit() override;
    void aidsChanged() override;
    Screen* current() const override { return current_.get(); }
    ScreenId currentId() const override { return currentId_; }
    bool quitRequested() const { return quit_; }
    // Out of full screen (a window on a desktop, the tests), the size screens open at; the
    // design area at the program's zoom unless set.
    void setWindowSize(QSize size) { windowSize_ = size; }
    // The switch scanning of the screens shown (idle when no aid asks for it).
    const Scanner& scanner() const { return *scanner_; }

private:
    void open(ScreenId id, const GuidedRun* run);
    // Hides a screen that is no longer current; it is deleted once its handlers have returned.
    static void retire(std::unique_ptr<Screen> screen);

    App& app_;
    std::function<void()> onQuit_;
    bool fullScreen_;
    QSize windowSize_;
    Factory factory_;
    std::unique_ptr<Screen> current_;
    ScreenId currentId_ = ScreenId::FormAvvio;
    bool quit_ = false;
    std::unique_ptr<Scanner> scanner_;
};

}  // namespace contalino
