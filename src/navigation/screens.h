// The one place that knows every screen: turns a screen id into a new screen.
#pragma once

#include "core/app.h"
#include "core/navigator.h"
#include "platform/forms.h"

#include <functional>
#include <memory>

namespace contalino {

// A new screen built from its design, or nullptr when this build has no such screen.
std::unique_ptr<Screen> makeScreen(App& app, ScreenId id);
bool screenExists(ScreenId id);

// Shows screens as real top-level windows: the next one first, then the current one closes.
class ScreenNavigator : public Navigator {
public:
    ScreenNavigator(App& app, std::function<void()> onQuit, bool fullScreen = true);
    ~ScreenNavigator() override;
    void show(ScreenId id) override;
    void quit() override;
    bool canShow(ScreenId id) const override { return screenExists(id); }
    Screen* current() const override { return current_; }
    ScreenId currentId() const override { return currentId_; }
    bool quitRequested() const { return quit_; }

private:
    App& app_;
    std::function<void()> onQuit_;
    bool fullScreen_;
    Screen* current_ = nullptr;
    ScreenId currentId_ = ScreenId::FormAvvio;
    bool quit_ = false;
};

}  // namespace contalino
