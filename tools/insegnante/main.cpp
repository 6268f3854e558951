// contalino-insegnante: the teacher's window. Opens the disk or class named on the command line,
// or by CONTALINO_DISK as for the program, or the class set for this PC, or the first removable
// volume that holds a student disk.
#include "path/classfolder.h"
#include "platform/dialogs.h"
#include "teacher/teacherwindow.h"

#include <QApplication>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    // A file-size limit or a full disk ends a write with a message, not with the window killed.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Contalino per l'insegnante"));
    QApplication::setDesktopFileName(QStringLiteral("org.contalino.Insegnante"));
    contalino::installItalianTranslation();
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::puts("Uso: contalino-insegnante [CARTELLA]\n"
                  "Apre la finestra dell'insegnante sul dischetto di un alunno (una chiavetta o una cartella)\n"
                  "o sulla cartella di una classe.");
        return 0;
    }
    contalino::teacher::TeacherWindow window;
    QString folder = args.value(0);
    if (folder.isEmpty()) folder = qEnvironmentVariable("CONTALINO_DISK");
    if (folder.isEmpty())
        if (const auto configured = contalino::classroom::configuredClass()) folder = QString::fromStdString(configured->string());
    if (!folder.isEmpty()) window.openFolder(folder);
    else window.refreshVolumes();
    window.show();
    return QApplication::exec();
}
