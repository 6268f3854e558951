// Odd entries in a class folder or a child's folder (links that lead nowhere, loops, pipes,
// sockets, files where folders go) are those entries' problem: every reader still sees the
// ordinary children beside them.
#include "path/classfolder.h"
#include "path/studentdisk.h"
#include "platform/drive.h"
#include "teacher/class/classreport.h"
#include "support/disco.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace contalino::teacher {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32  // links, pipes and sockets as Linux file systems have them

struct OddEntry {
    const char* what;
    std::function<void(const fs::path& at)> make;  // makes the entry named by `at`
    const char* said;  // what the teacher is told of it where a result file goes (nullptr: any problem)
};

void makeSocket(const fs::path& at) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(at.native().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, at.c_str());
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

const std::vector<OddEntry>& oddEntries() {
    static const std::vector<OddEntry> entries = {
        {"a link to a stick pulled out", [](const fs::path& at) { fs::create_symlink("/media/chiavetta-tolta/3B", at); },
         "è un collegamento che non porta a niente"},
        {"a link to itself", [](const fs::path& at) { fs::create_symlink(at.filename(), at); }, "è un collegamento che rimanda a sé stesso"},
        {"two links leading to each other",
         [](const fs::path& at) {
             fs::create_symlink(at.filename().string() + "-altro", at);
             fs::create_symlink(at.filename(), at.string() + "-altro");
         },
         "è un collegamento che rimanda a sé stesso"},
        {"a link to a file",
         [](const fs::path& at) {
             std::ofstream(at.string() + "-file") << "x";
             fs::create_symlink(at.filename().string() + "-file", at);
         },
         nullptr},
        {"a named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "file speciale"},
        {"a socket", makeSocket, "file speciale"},
        {"a file", [](const fs::path& at) { std::ofstream(at) << "appunti"; }, nullptr},
    };
    return entries;
}

class OddEntryTest : public ::testing::TestWithParam<std::size_t> {
protected:
    OddEntryTest() {
        cls = fs::path(dir.path().toStdString()) / "6F";
        fs::create_directories(cls);
        const classroom::Added added = classroom::addChildren(cls, {QStringLiteral("Anna"), QStringLiteral("Bruno")});
        EXPECT_EQ(added.added.size(), 2);
        disk::writeSettings(Drive::at(cls / "Anna"), disk::fileKey(0, 0), {.requiredCount = 1, .passPercentage = 100});
    }
    const OddEntry& entry() const { return oddEntries()[GetParam()]; }
    // The children's names as "Chi sei?" and "nuova-settimana" read them, each with no problem.
    static QStringList names(const std::vector<classroom::Child>& children) {
        QStringList out;
        for (const classroom::Child& c : children) out << c.name + (c.problem.isEmpty() ? QString() : QStringLiteral(" (") + c.problem + QLatin1Char(')'));
        return out;
    }
    QTemporaryDir dir;
    fs::path cls;
};

using test::ToolRun;
constexpr auto& disco = test::runDisco;

const QStringList kChildren{QStringLiteral("Anna"), QStringLiteral("Bruno")};

// Beside the children, in the class folder: the class is whole for "Chi sei?", the teacher's
// window, "classe" and "nuova-settimana".
TEST_P(OddEntryTest, InTheClassFolderHidesNoChild) {
    entry().make(cls / "Collegamento");
    const FolderListing listing = listFolder(cls);
    EXPECT_TRUE(listing.readable) << entry().what << ": " << listing.error;
    QString problem;
    EXPECT_EQ(names(classroom::readClass(cls, &problem)), kChildren) << entry().what;
    EXPECT_TRUE(problem.isEmpty()) << entry().what << ": " << problem.toStdString();
    const ClassReport report = readClassReport(cls);
    QStringList shown;
    for (const ChildReport& c : report.children) shown << c.child.name;
    EXPECT_EQ(shown, kChildren) << entry().what;
    const ToolRun table = disco({QStringLiteral("classe"), QString::fromStdString(cls.string())});
    EXPECT_EQ(table.exitCode, 0) << entry().what << ": " << table.err.toStdString();
    EXPECT_TRUE(table.out.contains(QStringLiteral("\nAnna | ")) && table.out.contains(QStringLiteral("\nBruno | "))) << entry().what << ": " << table.out.toStdString();
    const ToolRun week = disco({QStringLiteral("nuova-settimana"), QString::fromStdString(cls.string())});
    EXPECT_EQ(week.exitCode, 0) << entry().what << ": " << week.err.toStdString();
    EXPECT_EQ(week.out.count(QLatin1Char('\n')), 2) << entry().what << ": one line per child: " << week.out.toStdString();
}

// Inside a child's folder, and where her results go: that child is still read, name and
// targets, and that exercise's file is named with what is wrong with it.
TEST_P(OddEntryTest, InAChildsFolderLeavesTheChildReadable) {
    entry().make(cls / "Anna" / "Collegamento");
    entry().make(cls / "Anna" / "eseguito00.kvr");
    const std::vector<classroom::Child> children = classroom::readClass(cls);
    EXPECT_EQ(names(children), kChildren) << entry().what;
    const ClassReport report = readClassReport(cls);
    ASSERT_EQ(report.children.size(), 2u) << entry().what;
    EXPECT_EQ(report.children[0].child.name, QStringLiteral("Anna")) << entry().what;
    EXPECT_TRUE(report.children[0].child.problem.isEmpty()) << entry().what << ": " << report.children[0].child.problem.toStdString();
    const ExerciseReport& first = report.children[0].disk.exercises[0];
    EXPECT_TRUE(first.onPath) << entry().what << ": her targets read";
    ASSERT_FALSE(first.problems.isEmpty()) << entry().what;
    EXPECT_TRUE(first.problems[0].contains(QStringLiteral("eseguito00.kvr"))) << first.problems[0].toStdString();
    if (entry().said) EXPECT_TRUE(first.problems[0].contains(QString::fromUtf8(entry().said))) << first.problems[0].toStdString();
    // The same when the window opens her folder alone.
    const DiskReport alone = readDisk(Drive::at(cls / "Anna"), QStringLiteral("Anna"));
    EXPECT_EQ(alone.studentName, QStringLiteral("Anna")) << entry().what;
    ASSERT_FALSE(alone.exercises[0].problems.isEmpty()) << entry().what;
    EXPECT_EQ(alone.exercises[0].problems, first.problems) << entry().what;
    const ToolRun r = disco({QStringLiteral("resoconto"), QString::fromStdString((cls / "Anna").string())});
    EXPECT_TRUE(r.out.contains(QStringLiteral("Alunno: Anna"))) << entry().what << ": " << r.out.toStdString() << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, OddEntryTest, ::testing::Range<std::size_t>(0, 7), [](const auto& info) {
    std::string name;
    for (const char c : std::string(oddEntries()[info.param].what))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

// A student file or a settings file that is a link leading nowhere: said so, in words, not taken
// for a folder without a child or an exercise off the path.
TEST(OddEntries, AChildsFileThatLeadsNowhereIsNamed) {
    QTemporaryDir dir;
    const fs::path cls = dir.path().toStdString();
    classroom::addChildren(cls, {QStringLiteral("Anna"), QStringLiteral("Bruno")});
    fs::remove(cls / "Bruno" / "Impostazionikvr" / "alunno.kvr");
    fs::create_symlink("/media/chiavetta-tolta/alunno.kvr", cls / "Bruno" / "Impostazionikvr" / "alunno.kvr");
    const std::vector<classroom::Child> children = classroom::readClass(cls);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].name, QStringLiteral("Anna"));
    EXPECT_TRUE(children[1].problem.contains(QStringLiteral("un collegamento che non porta a niente"))) << children[1].problem.toStdString();
    fs::create_symlink("/media/chiavetta-tolta/impostazioni00.kvr", cls / "Anna" / "Impostazionikvr" / "impostazioni00.kvr");
    const ClassReport report = readClassReport(cls);
    ASSERT_FALSE(report.children.empty());
    const ExerciseReport& first = report.children[0].disk.exercises[0];
    ASSERT_EQ(first.problems.size(), 1) << "the targets' file named once";
    EXPECT_TRUE(first.problems[0].contains(QStringLiteral("impostazioni00.kvr è un collegamento che non porta a niente"))) << first.problems[0].toStdString();
}

#endif

}  // namespace
}  // namespace contalino::teacher
