// Runs the tests headless inside a QApplication.
#include "platform/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings the tests write (the teacher's last class) go to a test folder, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // ... and to a folder of this process's own, in the test folder of the user's settings (the
    // temporary folder may be a share under test): CTest runs test programs side by side, and
    // one program's "last class" must not become another's.
    const QString settingsRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(settingsRoot);
    const QTemporaryDir settings(settingsRoot + QStringLiteral("/contalino-tests-XXXXXX"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
