// Files an editor saved with a UTF-8 byte-order mark: every reader of a disk or a class folder
// reads them as it reads them without it, and a marked student file is UTF-8.
#include "core/aids.h"
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/textfile.h"
#include "teacher/child/diskreport.h"
#include "teacher/child/targetchanges.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace contalino {
namespace {

namespace fs = std::filesystem;

const std::string kMark = "\xEF\xBB\xBF";

void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string bytesOfFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a reader made of a child's folder, as text to compare, or the reader's failure.
std::string reading(const std::function<std::string(const fs::path&)>& read, const fs::path& folder) {
    try {
        return read(folder);
    } catch (const std::exception& e) {
        return std::string("failed: ") + e.what();
    }
}

struct MarkedFile {
    const char* what;
    const char* file;  // in the child's folder
    std::string bytes;
    std::function<std::string(const fs::path&)> read;
    std::string expected;
};

TEST(ByteOrderMark, EveryReaderReadsAMarkedFileAsTheSameFileUnmarked) {
    const MarkedFile cases[] = {
        {"student file", "Impostazionikvr/alunno.kvr", "\"Contalinokvr\",\"Anna Rossi\"\r\n",
         [](const fs::path& f) {
             const disk::Student s = disk::readStudent(Drive::at(f));
             return (s.signature + QLatin1Char('|') + s.name).toStdString();
         },
         "Contalinokvr|Anna Rossi"},
        {"settings file with a time limit", "Impostazionikvr/impostazioni23.kvr", "60\r\n5\r\n90\r\n",
         [](const fs::path& f) {
             const disk::Settings s = disk::readSettings(Drive::at(f), disk::fileKey(2, 3), true);
             return std::to_string(s.timeLimitActive) + " " + std::to_string(s.timeLimitSeconds) + " " + std::to_string(s.requiredCount) +
                    " " + std::to_string(s.passPercentage);
         },
         "1 60 5 90"},
        {"settings file without a time limit", "Impostazionikvr/impostazioni00.kvr", "\"Tempo non attivato\"\r\n10\r\n80\r\n",
         [](const fs::path& f) {
             const disk::Settings s = disk::readSettings(Drive::at(f), disk::fileKey(0, 0), true);
             return std::to_string(s.timeLimitActive) + " " + std::to_string(s.requiredCount) + " " + std::to_string(s.passPercentage);
         },
         "0 10 80"},
        {"result file", "eseguito00.kvr", " 1 \r\n 0 \r\n 20 \r\n18/12/2026\r\n",
         [](const fs::path& f) {
             const auto r = disk::readLastResult(Drive::at(f), disk::fileKey(0, 0));
             return r ? std::to_string(r->correct) + " " + std::to_string(r->errors) + " " + std::to_string(r->seconds) + " " +
                            r->date.toStdString()
                      : std::string("none");
         },
         "1 0 20 18/12/2026"},
        {"result file as the teacher reads it", "eseguito00.kvr", " 1 \r\n 0 \r\n 20 \r\n18/12/2026\r\n 7 \r\n 2 \r\n 41 \r\n19/12/2026\r\n",
         [](const fs::path& f) {
             const disk::RecentResults r = disk::readRecentResults(Drive::at(f), disk::fileKey(0, 0), 10);
             return std::to_string(r.count) + " " + std::to_string(r.last.front().correct) + " " + r.last.back().date.toStdString();
         },
         "2 1 19/12/2026"},
        {"aids", "aiuti.txt", "voce=sì\nscansione=due\n",
         [](const fs::path& f) {
             const Aids a = readAids(Drive::at(f));
             return std::to_string(a.voice) + " " + std::to_string(int(a.scan));
         },
         "1 " + std::to_string(int(Aids::Scan::TwoSwitches))},
        {"picture", "figura.txt", "17\r\n", [](const fs::path& f) { return std::to_string(classroom::readPicture(f)); }, "17"},
        {"change marker", ".contalino-risultati", "3 00.kvr\r\n4 23.kvr\r\n",
         [](const fs::path& f) {
             std::string out;
             for (const disk::Change& c : disk::parseChanges(readSmallFile(f / disk::kChangeMarker, 4096).value_or(std::string())))
                 out += std::to_string(c.number) + ":" + c.key.toStdString() + " ";
             return out;
         },
         "3:00.kvr 4:23.kvr "},
        {"class's changes", ".contalino-modifiche", "2026-12-17_104100.000-1a\t2026-12-17T10:41:00.000\tobiettivi\tAnna%20Rossi\tMarco\r\n",
         [](const fs::path& f) {
             std::string out;
             for (const teacher::TargetsChange& c : teacher::classChanges(f)) {
                 out += c.id + " " + c.when.toString(Qt::ISODate).toStdString();
                 for (const std::string& child : c.children) out += " " + child;
             }
             return out;
         },
         "2026-12-17_104100.000-1a 2026-12-17T10:41:00 Anna Rossi Marco"},
    };
    for (const MarkedFile& c : cases) {
        QTemporaryDir plainDir, markedDir;
        const fs::path plain = plainDir.path().toStdString(), marked = markedDir.path().toStdString();
        write(plain / c.file, c.bytes);
        write(marked / c.file, kMark + c.bytes);
        EXPECT_EQ(reading(c.read, plain), c.expected) << c.what << " without a mark";
        EXPECT_EQ(reading(c.read, marked), c.expected) << c.what << " with a mark";
    }
}

// The change a kept copy of targets came before, when its note was opened and saved in an editor.
TEST(ByteOrderMark, AMarkedNoteOfKeptTargetsNamesItsChange) {
    QTemporaryDir dir;
    const fs::path child = dir.path().toStdString();
    disk::writeSettings(Drive::at(child), disk::fileKey(0, 0), {.timeLimitActive = false, .requiredCount = 3, .passPercentage = 80});
    const teacher::TargetsChange change = teacher::newTargetsChange();
    teacher::keepPreviousTargets(child, change);
    fs::path note;
    for (const auto& e : fs::recursive_directory_iterator(child))
        if (e.path().filename() == "modifica.txt") note = e.path();
    ASSERT_FALSE(note.empty());
    write(note, kMark + bytesOfFile(note));
    const auto last = teacher::lastChangeOf(child);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->id, change.id);
}

// A student file an editor saved as UTF-8 with a mark: the name is read as UTF-8, every field
// kept; without the mark the same bytes are Windows-1252, as every older tool wrote them.
TEST(ByteOrderMark, AMarkedStudentFileIsUtf8) {
    struct Case {
        std::string bytes;
        QString name;
    } cases[] = {
        {kMark + "\"Contalinokvr\",\"B\xC3\xB2m Niccol\xC3\xB2\"\r\n", QStringLiteral("Bòm Niccolò")},
        {kMark + "Contalinokvr,Jos\xC3\xA9, in fondo\r\n", QStringLiteral("José")},
        {"\"Contalinokvr\",\"Niccol\xF2\"\r\n", QStringLiteral("Niccolò")},
        {"\"Contalinokvr\",\"B\xC3\xB2m\"\r\n", QStringLiteral("BÃ²m")},  // no mark: read as the code page says
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        write(fs::path(dir.path().toStdString()) / "Impostazionikvr/alunno.kvr", c.bytes);
        const disk::Student s = disk::readStudent(Drive::at(dir.path().toStdString()));
        EXPECT_EQ(s.signature, QStringLiteral("Contalinokvr"));
        EXPECT_EQ(s.name, c.name) << c.bytes;
    }
}

// The next run of an exercise whose result file was marked is saved after the marked records.
TEST(ByteOrderMark, ARunIsSavedAfterMarkedRecords) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    write(root / "eseguito00.kvr", kMark + " 1 \r\n 0 \r\n 20 \r\n18/12/2026\r\n");
    const Drive drive = Drive::at(root);
    ASSERT_NO_THROW(disk::appendResult(drive, disk::fileKey(0, 0), {5, 1, 33, QStringLiteral("19/12/2026")}));
    const disk::RecentResults r = disk::readRecentResults(drive, disk::fileKey(0, 0), 5);
    ASSERT_EQ(r.count, 2u);
    EXPECT_EQ(r.last.back().correct, 5);
    EXPECT_EQ(r.last.back().date, QStringLiteral("19/12/2026"));
    EXPECT_EQ(bytesOfFile(root / "eseguito00.kvr").substr(0, 3), kMark) << "the file keeps what it had";
}

}  // namespace
}  // namespace contalino
