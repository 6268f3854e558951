// Runs the real-input tests inside a QApplication on the X server named by DISPLAY, with the
// program's input rules installed as the program installs them.
#include "platform/inputrules.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    contalino::installInputRules(app);
    return RUN_ALL_TESTS();
}
