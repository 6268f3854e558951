#include "navigation/program.h"

#include "core/designpictures.h"
#include "core/routines.h"
#include "path/classfolder.h"
#include "platform/inputrules.h"
#include "platform/programfolder.h"
#include "platform/termination.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace contalino {

namespace {
// Runs before the services are built: the zoom and the cursor depend on the screen.
bool prepareDesktop() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) installInputRules(*app);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size();
        zoom::set(zoom::fitting(size.width(), size.height()));
    }
    Screen::setFitsContent(true);
    installCustomCursor(designs::picture("cursore"));
    return true;
}
}  // namespace

Program::Program()
    : drive_((prepareDesktop(), Drive::system())),
      app_{.dialogs = dialogs_, .sound = sound_, .clock = clock_, .random = random_, .drive = drive_,
           .folder = ProgramFolder(executableFolder())},
      speech_(app_.folder, sound_),
      navigator_(app_, [] { endProgram(); }) {
    app_.navigator = &navigator_;
    app_.speech = &speech_;
    app_.pcAids = pcAids();
    app_.pcLanguage = language::ofThisPc(app_.folder.folder());
    app_.applyLanguage();
    app_.pcSpokenTexts = app_.pcAids.voice;
    app_.classFolder = classroom::configuredClass();
}

void Program::start() { AvviaProgramma(app_); }

}  // namespace contalino
