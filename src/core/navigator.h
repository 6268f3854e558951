// How screens reach each other: by id, never by including one another.
#pragma once

#include "core/guidedrun.h"
#include "core/screenid.h"

namespace contalino {

class Screen;

class Navigator {
public:
    virtual ~Navigator() = default;
    // Creates the screen fresh from its design, shows it (Load, then Activate) and then closes
    // the screen that was current. Exactly one screen stays visible.
    virtual void show(ScreenId id) = 0;
    // The same for the exercise of a guided run, which the new screen owns.
    virtual void showGuided(const GuidedRun& run) = 0;
    // Ends the program: every screen closes and no further handler runs.
    virtual void quit() = 0;
    // The aids that apply changed (a child was chosen or left): the screen shown follows them.
    virtual void aidsChanged() {}
    virtual Screen* current() const = 0;
    virtual ScreenId currentId() const = 0;
};

}  // namespace contalino
