// Runs the real-input tests inside a QApplication on the X server named by DISPLAY (or, under
// run-on-weston.sh, as a Wayland client of a weston on that X server), with the program's input
// rules installed as the program installs them.
#include "platform/inputrules.h"
#include "support/settings.h"

#include <QApplication>

#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qgetenv("QT_QPA_PLATFORM") != "wayland") qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    contalino::installInputRules(app);
    contalino::test::useOwnSettings();  // and the programs it starts
    std::fprintf(stderr, "Real input on the %s platform\n", qPrintable(QGuiApplication::platformName()));
    return RUN_ALL_TESTS();
}
