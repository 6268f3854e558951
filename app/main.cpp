// Contalino: starts the program and runs the event loop.
#include "core/language.h"
#include "navigation/program.h"
#include "path/childlock.h"
#include "platform/commandline.h"
#include "platform/termination.h"
#include "teacher/nextstep/selfmoving.h"

#include <cstdlib>

#include <QApplication>

int main(int argc, char** argv) {
    // Answered before any window or display is needed.
    if (contalino::answerHelpOrVersion(argc, argv, "contalino", CONTALINO_VERSION,
                                       QT_TRANSLATE_NOOP("contalino",
                                       "Uso: contalino [--help] [--version]\n"
                                       "Contalino: esercizi a tutto schermo con i numeri fino a 9 per i bambini dai quattro ai sette anni.\n"
                                       "Si usa con il mouse e la tastiera; \"Percorso\" legge il dischetto dell'alunno (la cartella indicata\n"
                                       "da CONTALINO_DISK o la prima chiavetta con il file dell'alunno) oppure la classe impostata\n"
                                       "per il computer (chiave classe/cartella delle impostazioni di Contalino).\n"),
                                       [] { contalino::language::useThisPcs(); }))
        return 0;
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Contalino"));
    QApplication::setQuitOnLastWindowClosed(false);
    // A logout, a shutdown or Ctrl+C ends the program as "Esci" does; an exit that skips the
    // destructors (the display's connection lost) still gives back the child's lock.
    std::atexit([] { contalino::ChildLock::releaseAll(); });
    contalino::quitOnTerminationSignals([] { QCoreApplication::quit(); });
    // On Windows a log-off or a shutdown ends the process right after aboutToQuit: the lock goes
    // back there (elsewhere it goes back as the program ends, a moment later).
    QObject::connect(&qapp, &QCoreApplication::aboutToQuit, [] { contalino::ChildLock::releaseAll(); });
    // A child whose teacher turned it on finds the next exercise on the path after a passed run.
    contalino::teacher::installSelfMovingPath();
    contalino::Program program;
    program.start();
    return QApplication::exec();
}
