// Contalino: starts the program and runs the event loop.
#include "navigation/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Contalino"));
    QApplication::setQuitOnLastWindowClosed(false);
    contalino::Program program;
    program.start();
    return QApplication::exec();
}
