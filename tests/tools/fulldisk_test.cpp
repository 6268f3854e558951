// "aggiungi" on a class folder whose disk is full: it says so and leaves nothing half-made, so
// that once there is room the same child is added as if nothing had happened.
#include "support/disco.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace contalino {
namespace {

#ifndef _WIN32  // a small file system of its own: tmpfs, mounted by root

using test::ToolRun;
constexpr auto& disco = test::runDisco;

// Every entry below a folder, folders too (an empty folder left behind counts).
QStringList entriesIn(const QString& folder) {
    QStringList all;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) all << it.next().mid(folder.size());
    all.sort();
    return all;
}

// A tmpfs of 1 MiB mounted for one test, taken away with it.
class SmallDisk {
public:
    SmallDisk() {
        mounted_ = ::geteuid() == 0 && ::mount("contalino-test", at_.path().toLocal8Bit().constData(), "tmpfs", 0, "size=1m,mode=0755") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path() const { return at_.path(); }
    // Fills the disk to the last byte with one file; false when it could not be filled.
    bool fill() {
        std::ofstream out((path() + QStringLiteral("/riempitivo")).toStdString(), std::ios::binary);
        const std::vector<char> block(4096, 'x');
        for (int i = 0; i < 1024 && out; ++i) out.write(block.data(), std::streamsize(block.size()));
        out.flush();
        return !out;  // the write that failed: no room left
    }
    void makeRoom() { QFile::remove(path() + QStringLiteral("/riempitivo")); }

private:
    QTemporaryDir at_;
    bool mounted_ = false;
};

TEST(FullDisk, AddingAChildLeavesNothingHalfMade) {
    SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here (needs root)";
    const QString cls = disk.path() + QStringLiteral("/6F");
    ASSERT_TRUE(QDir().mkpath(cls));
    ASSERT_EQ(disco({QStringLiteral("aggiungi"), cls, QStringLiteral("Anna")}).exitCode, 0);
    ASSERT_TRUE(disk.fill());
    const QStringList before = entriesIn(cls);

    const ToolRun full = disco({QStringLiteral("aggiungi"), cls, QStringLiteral("Gina")});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(full.err.contains(QStringLiteral("il disco è pieno"))) << full.err.toStdString();
    EXPECT_TRUE(full.err.contains(cls + QStringLiteral("/Gina"))) << "the folder named: " << full.err.toStdString();
    EXPECT_EQ(entriesIn(cls), before) << "nothing of Gina's left behind";

    disk.makeRoom();
    const ToolRun again = disco({QStringLiteral("aggiungi"), cls, QStringLiteral("Gina")});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("Aggiunto: Gina"))) << again.out.toStdString();
    EXPECT_TRUE(QFile::exists(cls + QStringLiteral("/Gina/Impostazionikvr/alunno.kvr")));
    const ToolRun removed = disco({QStringLiteral("togli"), cls + QStringLiteral("/Gina")});
    EXPECT_EQ(removed.exitCode, 0) << removed.err.toStdString();
}

#endif

}  // namespace
}  // namespace contalino
