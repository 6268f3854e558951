// Contalino: builds the platform services, starts the program and runs the event loop.
#include "core/app.h"
#include "core/designs.h"
#include "core/modulo1.h"
#include "navigation/screens.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drive.h"
#include "platform/forms.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/sound.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Contalino"));
    QApplication::setQuitOnLastWindowClosed(false);
    contalino::installItalianTranslation();

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->geometry().size();
        contalino::zoom::set(contalino::zoom::fitting(size.width(), size.height()));
    }
    contalino::designs::installCustomCursor();

    contalino::QtDialogs dialogs;
    contalino::QtSound sound;
    contalino::SystemClock clock;
    contalino::StdRandom random;
    contalino::Drive drive = contalino::Drive::system();
    contalino::App app{.dialogs = dialogs, .sound = sound, .clock = clock, .random = random, .drive = drive,
                       .folder = contalino::ProgramFolder(contalino::executableFolder())};
    contalino::ScreenNavigator navigator(app, [] { QCoreApplication::quit(); });
    app.navigator = &navigator;

    contalino::AvviaProgramma(app);
    return QApplication::exec();
}
