// A settings folder for each test alone.
#include "support/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace contalino::test {
namespace {

void pointSettingsAt(const QString& folder) {
    qputenv("CONTALINO_SETTINGS", QDir::toNativeSeparators(folder).toLocal8Bit());
    // Anything that still asks Qt for the desktop's store by name lands there too (Linux only:
    // the registry has no path).
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// A test that keeps a choice (the class last opened, the order of the table) must not hand it
// to the next test of the same process: each starts from settings never written.
class SettingsPerTest : public ::testing::EmptyTestEventListener {
public:
    explicit SettingsPerTest(QString root) : root_(std::move(root)) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        const QString folder = root_ + QStringLiteral("/test-%1").arg(++count_);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "No settings folder of the test's own in %s\n", qPrintable(root_));
            std::abort();
        }
        pointSettingsAt(folder);
    }

private:
    QString root_;
    int count_ = 0;
};

}  // namespace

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
    pointSettingsAt(folder->path());
    ::testing::UnitTest::GetInstance()->listeners().Append(new SettingsPerTest(folder->path()));
}

}  // namespace contalino::test
