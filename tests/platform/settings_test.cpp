// What the programs remember on a PC stays in the folder CONTALINO_SETTINGS names: two test
// processes with folders of their own never read each other's last class, under Wine too, where
// the desktop's store is one registry for all of them.
#include "platform/settings.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace contalino {
namespace {

// Points CONTALINO_SETTINGS at a folder for the life of the object, then back.
class SettingsIn {
public:
    explicit SettingsIn(const QString& folder) : before_(qgetenv("CONTALINO_SETTINGS")) {
        qputenv("CONTALINO_SETTINGS", QDir::toNativeSeparators(folder).toLocal8Bit());
    }
    ~SettingsIn() { qputenv("CONTALINO_SETTINGS", before_); }

private:
    QByteArray before_;
};

TEST(Settings, EachFolderKeepsItsOwnAndNoneFallsBackToTheDesktops) {
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    {
        const SettingsIn in(first.path());
        openSettings(QStringLiteral("insegnante"))->setValue(QStringLiteral("ultima/classe"), QStringLiteral("C:/scuola/1A"));
        EXPECT_EQ(openSettings(QStringLiteral("insegnante"))->value(QStringLiteral("ultima/classe")).toString(), QStringLiteral("C:/scuola/1A"));
        EXPECT_FALSE(openSettings(QStringLiteral("Contalino"))->contains(QStringLiteral("ultima/classe"))) << "each program has its own";
    }
    EXPECT_TRUE(QFileInfo::exists(first.filePath(QStringLiteral("Contalino/insegnante.ini"))));
    {
        const SettingsIn in(second.path());
        EXPECT_FALSE(openSettings(QStringLiteral("insegnante"))->contains(QStringLiteral("ultima/classe")));
    }
}

TEST(Settings, EveryTestProcessHasAFolderOfItsOwn) {
    // The harness gave this process a new folder: a class another test remembered is never this
    // one's, and what this one remembers stays in that folder (and in no registry).
    const QString folder = textOf(pathFromEnvironment("CONTALINO_SETTINGS"));
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QDir(folder).isEmpty()) << folder.toStdString();
    openSettings(QStringLiteral("insegnante"))->setValue(QStringLiteral("ultima/classe"), folder);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Contalino/insegnante.ini")));
}

}  // namespace
}  // namespace contalino
