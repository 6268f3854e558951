#include "platform/drive.h"
#include "platform/filecalls.h"
#include "platform/paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace contalino {
namespace {

namespace fs = std::filesystem;

class DriveTest : public ::testing::Test {
protected:
    fs::path root() const { return dir.path().toStdString(); }
    // Parent folders are created first because ofstream does not create them and would fail
    // without a word.
    void touch(const fs::path& p) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    }
    QTemporaryDir dir;
};

TEST_F(DriveTest, PathsMatchWithoutRegardToLetterCase) {
    touch(root() / "IMPOSTAZIONIKVR" / "ALUNNO.KVR");
    const Drive d = Drive::at(root());
    EXPECT_TRUE(d.fileExists(QStringLiteral("a:\\Impostazionikvr\\alunno.kvr")));
    // The file itself (a file system that ignores case, as Windows', may keep the name as asked).
    EXPECT_TRUE(fs::equivalent(d.resolve(QStringLiteral("A:\\impostazionikvr\\Alunno.kvr")), root() / "IMPOSTAZIONIKVR" / "ALUNNO.KVR"));
    // A missing file keeps the name as written, so that appending creates it there.
    EXPECT_EQ(d.resolve(QStringLiteral("a:\\eseguito00.kvr")), root() / "eseguito00.kvr");
}

// A folder with the right name, a hidden dot file and a missing file all give false and no
// exception, because the drive itself is there.
TEST_F(DriveTest, OnlyOrdinaryVisibleFilesExist) {
    fs::create_directories(root() / "eseguito00.kvr");
    touch(root() / ".eseguito01.kvr");
    const Drive d = Drive::at(root());
    EXPECT_FALSE(d.fileExists(QStringLiteral("a:\\eseguito00.kvr")));
    EXPECT_FALSE(d.fileExists(QStringLiteral("a:\\.eseguito01.kvr")));
    EXPECT_FALSE(d.fileExists(QStringLiteral("a:\\eseguito02.kvr")));
}

TEST_F(DriveTest, ProgramPathsNeverLeaveTheDrive) {
    const Drive d = Drive::at(root());
    // The ".." parts are dropped and the rest is kept below the root, so the path neither climbs
    // out nor raises an error.
    EXPECT_EQ(d.resolve(QStringLiteral("a:\\..\\..\\etc\\passwd")), root() / "etc" / "passwd");
}

TEST_F(DriveTest, AMissingFolderIsADriveThatIsNotReady) {
    const Drive d = Drive::at(root() / "non-inserito");
    EXPECT_THROW(d.fileExists(QStringLiteral("a:\\Impostazionikvr\\alunno.kvr")), DriveNotReady);
    // The variable is set for the whole process. A new Drive::system() after each change picks up
    // the new folder, and the variable is removed at the end so that later tests do not inherit
    // it.
    qputenv("CONTALINO_DISK", textOf(root() / "non-inserito").toLocal8Bit());
    EXPECT_THROW(Drive::system().resolve(QStringLiteral("a:\\x")), DriveNotReady);
    qputenv("CONTALINO_DISK", textOf(root()).toLocal8Bit());
    EXPECT_EQ(Drive::system().resolve(QStringLiteral("a:\\x")), root() / "x");
    qunsetenv("CONTALINO_DISK");
}

TEST_F(DriveTest, OnceThePathHasBegunOnlyTheStudentsVolumeIsDriveA) {
    const fs::path child = root() / "alunno", pen = root() / "chiavetta";
    touch(child / "Impostazionikvr" / "alunno.kvr");
    fs::create_directories(pen);
    Drive d = Drive::volumes([&] {
        std::vector<fs::path> mounted;
        for (const auto& v : {child, pen})
            if (fs::exists(v)) mounted.push_back(v);
        return mounted;
    });
    EXPECT_EQ(d.resolve(QStringLiteral("a:\\x")), child / "x");
    fs::rename(child, root() / "estratto");  // the child's disk is pulled
    EXPECT_EQ(d.resolve(QStringLiteral("a:\\x")), pen / "x") << "path entry: another volume is a wrong disk";
    d.setStudentDiskOnly(true);
    EXPECT_THROW(d.resolve(QStringLiteral("a:\\eseguito00.kvr")), DriveNotReady);
    fs::rename(root() / "estratto", child);
    EXPECT_EQ(d.resolve(QStringLiteral("a:\\x")), child / "x");
}

#ifndef _WIN32  // named pipes are a POSIX thing: a Windows folder holds none
TEST_F(DriveTest, FilesThatAreNotPlainAreNotThere) {
    touch(root() / "visibile.kvr");
    const Drive d = Drive::at(root());
    EXPECT_TRUE(d.fileExists(QStringLiteral("a:\\visibile.kvr")));
    EXPECT_FALSE(hasHiddenAttribute(root() / "visibile.kvr")) << "no FAT attributes here";
    ASSERT_EQ(::mkfifo((root() / "eseguito00.kvr").c_str(), 0644), 0);
    EXPECT_FALSE(d.fileExists(QStringLiteral("a:\\eseguito00.kvr")));
}
#endif

#ifndef _WIN32  // the C library's numbers as Linux has them (Windows' codes come to the same words)
// Every error a teacher can meet on a disk or a share is told in words, each its own: never as
// a bare number.
TEST(SystemReason, EveryErrorOfADiskOrAShareIsSaidInWords) {
    const struct {
        int error;
        const char* words;
    } cases[] = {
        {ELOOP, "un collegamento che rimanda a sé stesso e non porta a niente"},
        {EBUSY, "il file è in uso"},
        {ETXTBSY, "il file è in uso"},
        {EAGAIN, "il file è bloccato da un altro computer o programma"},
        {ENOLCK, "il server della scuola non lascia bloccare il file"},
        {ENOSPC, "il disco è pieno"},
        {EDQUOT, "il disco è pieno"},
        {EROFS, "il disco è protetto dalla scrittura"},
        {ENAMETOOLONG, "il nome è troppo lungo"},
        {EIO, "errore di lettura o scrittura sul disco"},
        {EACCES, "permesso negato"},
        {EPERM, "permesso negato"},
        {ENOENT, "la cartella o il file non esiste"},
        {ENOTDIR, "non è una cartella"},
        {ENXIO, "il disco non è più collegato"},
        {ENODEV, "il disco non è più collegato"},
        {ENOMEDIUM, "il disco non è più collegato"},
        {EXDEV, "la cartella è su un altro disco"},
        {EOPNOTSUPP, "il disco non permette questa operazione"},
        {ESTALE, "il server della scuola non risponde"},
        {ETIMEDOUT, "il server della scuola non risponde"},
        {ECONNRESET, "la rete della scuola non risponde"},
        {ENETUNREACH, "la rete della scuola non risponde"},
    };
    for (const auto& c : cases) EXPECT_EQ(systemReason(c.error), QString::fromUtf8(c.words)) << c.error;
    // One no disk or share gives: still a sentence, with the number for a technician.
    EXPECT_EQ(systemReason(ECHILD), QStringLiteral("il sistema ha rifiutato l'operazione (codice %1)").arg(ECHILD));
}
#else
// Windows' own codes for the same faults come to the same words.
TEST(SystemReason, WindowsCodesAreSaidAsTheSameWords) {
    const struct {
        DWORD code;
        int error;
    } cases[] = {{ERROR_CANT_RESOLVE_FILENAME, ELOOP}, {ERROR_SHARING_VIOLATION, EBUSY}, {ERROR_DISK_FULL, ENOSPC},
                 {ERROR_WRITE_PROTECT, EROFS}, {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG}, {ERROR_CRC, EIO},
                 {ERROR_ACCESS_DENIED, EACCES}, {ERROR_NETWORK_ACCESS_DENIED, EACCES}, {ERROR_NOT_READY, ENODEV},
                 {ERROR_NETWORK_UNREACHABLE, ENETUNREACH}};
    for (const auto& c : cases) EXPECT_EQ(sys::errnoOf(c.code), c.error) << c.code;
}
#endif

}  // namespace
}  // namespace contalino
