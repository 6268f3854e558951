// The running program: the real platform services, the shared state and the navigator.
#pragma once

#include "core/app.h"
#include "navigation/screens.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drive.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace contalino {

class Program {
public:
    // Needs a QApplication. Sets the zoom for the primary screen, Qt's Italian texts and the cursor.
    Program();
    // AvviaProgramma: from here on the screens' events drive the program.
    void start();
    App& app() { return app_; }

private:
    QtDialogs dialogs_;
    SystemSound sound_;
    SystemClock clock_;
    StdRandom random_;
    Drive drive_;
    App app_;
    ClipSpeech speech_;
    ScreenNavigator navigator_;
};

}  // namespace contalino
