// The teacher's tool, run as a teacher would: it prepares a disk the program accepts and reports
// what the child did.
#include "path/studentdisk.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace contalino {
namespace {

struct ToolRun {
    int exitCode;
    QString out, err;
};

ToolRun disco(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(CONTALINO_DISCO_TOOL), args);
    p.waitForFinished(20000);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(Disco, PreparesADiskTheProgramReads) {
    test::TestApp t;
    const QString folder = t.disk.path();
    EXPECT_EQ(disco({QStringLiteral("crea"), folder, QStringLiteral("Anna Rossi")}).exitCode, 0);
    EXPECT_EQ(disco({QStringLiteral("imposta"), folder, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("80")}).exitCode, 0);
    EXPECT_EQ(disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("60"),
                     QStringLiteral("90")})
                  .exitCode,
              0);
    const disk::Student s = disk::readStudent(*t.drive);
    EXPECT_EQ(s.signature, QStringLiteral("Contalinokvr"));
    EXPECT_EQ(s.name, QStringLiteral("Anna Rossi"));
    const disk::Settings untimed = disk::readSettings(*t.drive, disk::fileKey(2, 1), true);
    EXPECT_FALSE(untimed.timeLimitActive);
    EXPECT_EQ(untimed.requiredCount, 10);
    EXPECT_EQ(untimed.passPercentage, 80);
    const disk::Settings timed = disk::readSettings(*t.drive, disk::fileKey(0, 0), true);
    EXPECT_TRUE(timed.timeLimitActive);
    EXPECT_EQ(timed.timeLimitSeconds, 90);

    EXPECT_EQ(disco({QStringLiteral("togli"), folder, QStringLiteral("1"), QStringLiteral("0")}).exitCode, 0);
    EXPECT_FALSE(t.drive->fileExists(disk::settingsPath(disk::fileKey(0, 0))));
}

TEST(Disco, ReportsTheLastRecordAndTheBarAsThePagesDo) {
    test::TestApp t;
    const QString folder = t.disk.path();
    disco({QStringLiteral("crea"), folder, QStringLiteral("Luca")});
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("80"), QStringLiteral("60")});
    t.writeResults(0, 0, {{10, 0, 30}, {10, 0, 90}});  // the last one was too slow: 60 percent
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("80")});
    t.writeResults(0, 9, {{10, 0, 50}});  // a full bar of 4992 twips: done
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("80")});
    t.writeResults(0, 8, {{9, 0, 50}});  // 90 percent: passed, not done
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("10"), QStringLiteral("80")});
    t.writeDiskFile(QStringLiteral("Impostazionikvr/impostazioni07.kvr"), QByteArray("\"Tempo\0non attivato\"\r\n2\r\n80\r\n", 29));
    const ToolRun r = disco({QStringLiteral("resoconto"), folder});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Alunno: Luca")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("ultimo: 10 esatte, 0 errori, 90 s"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("barra 60%, da superare"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("barra 100%, fatto"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("barra 90%, superato"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Numero successivo  problemi con i file"))) << r.out.toStdString();
}

TEST(Disco, RewritesFilesWholeOrNotAtAll) {
    test::TestApp t;
    const QString folder = t.disk.path();
    disco({QStringLiteral("crea"), folder, QStringLiteral("Anna")});
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("80")});
    const QByteArray before = t.readDiskFile(QStringLiteral("Impostazionikvr/impostazioni00.kvr"));
    // Interrupted: the disk takes no more than 4 bytes per file (as a full disk would).
    QProcess p;
    p.setProgram(QStringLiteral("/usr/bin/prlimit"));
    p.setArguments({QStringLiteral("--fsize=4"), QStringLiteral(CONTALINO_DISCO_TOOL), QStringLiteral("imposta"), folder, QStringLiteral("1"),
                    QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("90"), QStringLiteral("300")});
    p.start();
    p.waitForFinished(20000);
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_EQ(t.readDiskFile(QStringLiteral("Impostazionikvr/impostazioni00.kvr")), before);
    EXPECT_EQ(QDir(folder + QStringLiteral("/Impostazionikvr")).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
    EXPECT_EQ(disk::readSettings(*t.drive, disk::fileKey(0, 0), true).requiredCount, 10);
}

TEST(Disco, AReportThatDoesNotFitLeavesTheEarlierOneAndSaysSo) {
    test::TestApp t;
    const QString folder = t.disk.path();
    disco({QStringLiteral("crea"), folder, QStringLiteral("Anna")});
    disco({QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("80")});
    QTemporaryDir out;
    const QString pdf = out.path() + QStringLiteral("/resoconto.pdf");
    ASSERT_EQ(disco({QStringLiteral("resoconto"), folder, QStringLiteral("--pdf"), pdf}).exitCode, 0);
    QFile earlier(pdf);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();
    ASSERT_GT(before.size(), 16 * 1024) << "the report must not fit in what the disk has left";
    // A disk with 16 KiB left: writes past it fail (EFBIG, as ENOSPC would) instead of killing the tool.
    QProcess p;
    p.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 16; exec \"$0\" \"$@\""),
                                          QStringLiteral(CONTALINO_DISCO_TOOL), QStringLiteral("resoconto"), folder, QStringLiteral("--pdf"), pdf});
    p.waitForFinished(20000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_FALSE(QString::fromLocal8Bit(p.readAllStandardError()).isEmpty());
    EXPECT_FALSE(QString::fromLocal8Bit(p.readAllStandardOutput()).contains(QStringLiteral("Resoconto scritto")));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before) << "the earlier report is whole";
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

TEST(Disco, RefusesWhatADiskCannotHold) {
    test::TestApp t;
    const QString folder = t.disk.path();
    const QStringList bad[] = {
        {QStringLiteral("crea"), folder, QStringLiteral("Anna \"la rossa\"")},
        {QStringLiteral("crea"), folder, QStringLiteral("Anna\rRossi")},
        {QStringLiteral("crea"), folder, QString(41, QLatin1Char('a'))},
        {QStringLiteral("imposta"), folder, QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("3"), QStringLiteral("80")},
        {QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("80")},
        {QStringLiteral("imposta"), folder, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("120")},
        {QStringLiteral("resoconto"), folder},  // no student file yet
        {QStringLiteral("boh")},
    };
    for (const QStringList& args : bad) {
        const ToolRun r = disco(args);
        EXPECT_NE(r.exitCode, 0) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << args.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_TRUE(disco({QStringLiteral("--help")}).out.contains(QStringLiteral("Uso:")));
}

}  // namespace
}  // namespace contalino
