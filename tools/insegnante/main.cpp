// contalino-insegnante: the teacher's window. Opens the disk or class named on the command line,
// or by CONTALINO_DISK as for the program, or the class set for this PC, or the first removable
// volume that holds a student disk.
#include "path/classfolder.h"
#include "platform/paths.h"
#include "platform/commandline.h"
#include "platform/dialogs.h"
#include "teacher/window/teacherwindow.h"

#include "core/language.h"

#include <QApplication>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    // A file-size limit or a full disk ends a write with a message, not with the window killed.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Answered before any window or display is needed.
    if (contalino::answerHelpOrVersion(argc, argv, "contalino-insegnante", CONTALINO_VERSION,
                                       QT_TRANSLATE_NOOP("contalino",
                                       "Uso: contalino-insegnante [CARTELLA]\n"
                                       "Apre la finestra dell'insegnante di Contalino sul dischetto di un alunno (una chiavetta o una\n"
                                       "cartella) o sulla cartella di una classe: obiettivi, risultati, nuova settimana, resoconto in\n"
                                       "PDF o stampato, foglio di calcolo. Senza CARTELLA apre quella indicata da CONTALINO_DISK, la\n"
                                       "classe impostata per il computer o la prima chiavetta con il file dell'alunno.\n"),
                                       [] { contalino::language::useThisPcs(); }))
        return 0;
    QApplication app(argc, argv);
    contalino::language::useThisPcs();
    QApplication::setApplicationName(contalino::tr("Contalino per l'insegnante"));
    QApplication::setDesktopFileName(QStringLiteral("org.contalino.insegnante"));
    const QStringList args = app.arguments().mid(1);
    contalino::teacher::TeacherWindow window;
    QString folder = args.value(0);
    if (folder.isEmpty()) folder = qEnvironmentVariable("CONTALINO_DISK");
    if (folder.isEmpty())
        if (const auto configured = contalino::classroom::configuredClass()) folder = contalino::textOf(*configured);
    if (folder.isEmpty())
        if (const auto last = contalino::teacher::TeacherWindow::lastClass()) folder = contalino::textOf(*last);
    if (!folder.isEmpty()) window.openFolder(folder);
    else window.refreshVolumes();
    window.show();
    return QApplication::exec();
}
