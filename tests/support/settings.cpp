// A settings folder for this test process alone.
#include "support/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace contalino::test {

void useOwnSettings() {
    // In the test folder of the user's settings rather than the temporary folder, which a test
    // may point at a share under test.
    QStandardPaths::setTestModeEnabled(true);
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(root);
    static const std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>(root + QStringLiteral("/contalino-tests-XXXXXX"));
    if (!folder->isValid()) {
        std::fprintf(stderr, "No settings folder of the test's own in %s\n", qPrintable(root));
        std::abort();
    }
    qputenv("CONTALINO_SETTINGS", QDir::toNativeSeparators(folder->path()).toLocal8Bit());
    // Anything that still asks Qt for the desktop's store by name lands there too (Linux only:
    // the registry has no path).
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder->path());
}

}  // namespace contalino::test
