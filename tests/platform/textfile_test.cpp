/*
 * Checks reading and writing of comma-separated text files at the byte level. Each test puts exact
 * bytes into a temporary folder and parses them with TextFileReader, or saves through appendLines
 * or writeWholeFile and compares the raw bytes on disk. A reader moves forward through its file,
 * so the order of the read calls in a test follows the order of the fields. Failures are expected
 * as FileError, and the number cases also check its kind. The last two tests cover whole-file
 * replacement: which leftover files it removes, and several threads saving to one path.
 */
#include "platform/textfile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

#include <thread>

#include <atomic>

#include <algorithm>
#include <fstream>
#include <vector>

namespace contalino {
namespace {

class TextFileTest : public ::testing::Test {
protected:
    // Binary mode keeps CR LF and accented bytes exactly as given. The unnamed stream is destroyed
    // at the end of its statement, so the file is flushed and closed before the path is returned.
    std::filesystem::path write(const std::string& bytes, const char* name = "f.kvr") {
        const auto p = std::filesystem::path(dir.path().toStdString()) / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // Reads without TextFileReader, so what was saved is not judged by the parser under test. A
    // file that cannot be opened gives an empty string.
    std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    QTemporaryDir dir;
};

TEST_F(TextFileTest, FieldsEndAtCommasAndLineEndsWithBlanksSkipped) {
    // The comma inside quotes belongs to its field, the quoted empty field still counts as one,
    // and the last field needs no line end.
    TextFileReader in(write("  alfa , beta\r\n\"gamma, delta\",  \"\"\r\nultimo"));
    EXPECT_EQ(in.readText(), QStringLiteral("alfa"));
    EXPECT_EQ(in.readText(), QStringLiteral("beta"));
    EXPECT_EQ(in.readText(), QStringLiteral("gamma, delta"));
    EXPECT_EQ(in.readText(), QString());
    EXPECT_EQ(in.readText(), QStringLiteral("ultimo"));
    EXPECT_TRUE(in.atEnd());
    // Reading past the end throws, which keeps it distinct from the empty field read above.
    EXPECT_THROW(in.readText(), FileError);
}

TEST_F(TextFileTest, AnUnquotedNameEndsAtTheFirstComma) {
    TextFileReader in(write("Contalinokvr,Rossi, Anna\r\n"));
    EXPECT_EQ(in.readText(), QStringLiteral("Contalinokvr"));
    EXPECT_EQ(in.readText(), QStringLiteral("Rossi"));
}

TEST_F(TextFileTest, NumbersAreSixteenBitAndLineEndsAroundThemAreSkipped) {
    TextFileReader in(write(" 10 \r\n-2 \n\n 95 \r\n14/12/2024\r\n2.5,3.5,32767,-32768"));
    EXPECT_EQ(in.readNumber(), 10);
    EXPECT_EQ(in.readNumber(), -2);
    EXPECT_EQ(in.readNumber(), 95);
    // The number before must consume the blank and CR LF after 95, or this would return the rest
    // of that line instead of the date.
    EXPECT_EQ(in.readLine(), QStringLiteral("14/12/2024"));
    EXPECT_EQ(in.readNumber(), 2);  // halves to even
    EXPECT_EQ(in.readNumber(), 4);
    EXPECT_EQ(in.readNumber(), 32767);
    EXPECT_EQ(in.readNumber(), -32768);
    EXPECT_TRUE(in.atEnd());
}

TEST_F(TextFileTest, BadNumbersAreErrorsOfTheirKind) {
    // 32768 is one above the 16-bit maximum. "1e9" is understood as a number and then overflows,
    // while "10a" is rejected whole instead of giving 10. Line ends alone are skipped, so they run
    // into the end of the file.
    const std::pair<const char*, FileError::Kind> cases[] = {
        {"32768", FileError::Kind::Overflow},   {"-40000", FileError::Kind::Overflow}, {"1e9", FileError::Kind::Overflow},
        {"dieci", FileError::Kind::NotANumber}, {"10a", FileError::Kind::NotANumber},  {"", FileError::Kind::PastEnd},
        {"\r\n\r\n", FileError::Kind::PastEnd}, {"\"12", FileError::Kind::BadQuote}};
    for (auto [bytes, kind] : cases) {
        TextFileReader in(write(bytes));
        try {
            in.readNumber();
            ADD_FAILURE() << "no error for «" << bytes << "»";
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), kind) << bytes;
        }
    }
}

TEST_F(TextFileTest, WindowsAccentsBecomeUnicodeAndBack) {
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells
    // the two encodings apart.
    TextFileReader in(write("\"Nicol\xf2 \x80\"\r\n"));
    EXPECT_EQ(in.readText(), QString::fromUtf8("Nicolò €"));
    EXPECT_EQ(toCp1252(QString::fromUtf8("più")), std::string("pi\xf9"));
}

TEST_F(TextFileTest, MissingFilesDirectoriesAndHugeFieldsAreErrors) {
    EXPECT_THROW(TextFileReader(std::filesystem::path(dir.path().toStdString()) / "nessuno.kvr"), FileError);
    EXPECT_THROW(TextFileReader(std::filesystem::path(dir.path().toStdString())), FileError);
    // Opening succeeds here; the limit on field length applies when the field is read.
    TextFileReader in(write(std::string(TextFileReader::kMaxField + 10, 'x')));
    EXPECT_THROW(in.readText(), FileError);
}

TEST_F(TextFileTest, AppendWritesCrLfLinesAndCreatesTheFile) {
    const auto p = std::filesystem::path(dir.path().toStdString()) / "eseguito00.kvr";
    appendLines(p, {QStringLiteral(" 10 "), QStringLiteral(" 2 "), QStringLiteral(" 95 "), QStringLiteral("14/12/2024")});
    appendLines(p, {QStringLiteral("più")});
    EXPECT_EQ(read(p), std::string(" 10 \r\n 2 \r\n 95 \r\n14/12/2024\r\npi\xf9\r\n"));
}

TEST_F(TextFileTest, AppendToAnUnwritablePlaceFailsAndLeavesNothing) {
    // The folder "manca" does not exist, and appending must not create it.
    const auto p = std::filesystem::path(dir.path().toStdString()) / "manca" / "eseguito00.kvr";
    EXPECT_THROW(appendLines(p, {QStringLiteral("x")}), FileError);
    EXPECT_FALSE(std::filesystem::exists(p));
}

TEST_F(TextFileTest, AWholeWriteClearsWhatAnInterruptedOneLeftBehind) {
    // A disk pulled during an earlier save left its temporary file; others' hidden files stay, and
    // so does a young temporary file: another program's save in progress.
    const auto abandoned = write("\"Tempo", ".impostazioni00.kvr.Ab12Cd");
    // Age is judged by the last write time, so the file is backdated one minute past the limit.
    std::filesystem::last_write_time(abandoned, std::filesystem::file_time_type::clock::now() - kAbandonedAfter - std::chrono::minutes(1));
    write("x", ".impostazioni00.kvr.Yy77Xx");
    write("x", ".impostazioni01.kvr.Zz99Yy");
    write("x", ".impostazioni00.kvr.bak");
    const auto p = write("old\r\n", "impostazioni00.kvr");
    writeWholeFile(p, {QStringLiteral("10")});
    EXPECT_EQ(read(p), "10\r\n");
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path().toStdString())) left.push_back(e.path().filename().string());
    // Directory iteration has no specified order, so the names are sorted before comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".impostazioni00.kvr.Yy77Xx", ".impostazioni00.kvr.bak", ".impostazioni01.kvr.Zz99Yy", "impostazioni00.kvr"}));
}

TEST_F(TextFileTest, ConcurrentWholeWritesOfOneFileAllSucceed) {
    // Three programs saving the same settings file at once: each save succeeds and the file is
    // always one of them, whole.
    const auto p = write("0\r\n", "impostazioni00.kvr");
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 3; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < 150; ++i) {
                try {
                    writeWholeFile(p, {QString::number(w), QString::number(i)});
                } catch (const FileError&) {
                    // An exception leaving a thread's function would end the whole process, so
                    // failures are counted here and checked after the join.
                    ++failures;
                }
            }
        });
    for (auto& t : writers) t.join();
    EXPECT_EQ(failures.load(), 0);
    const std::string last = read(p);
    // Whichever writer finishes last, its final save has i = 149, so only three contents are
    // possible; a mixture of two saves would match none.
    EXPECT_TRUE(last == "0\r\n149\r\n" || last == "1\r\n149\r\n" || last == "2\r\n149\r\n") << last;
}

}  // namespace
}  // namespace contalino
