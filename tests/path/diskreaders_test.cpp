// A short, repeatable run of the disk-reader fuzz target: random and mutated disk files.
#include "fuzz/diskreaders.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <random>
#include <vector>

namespace contalino {
namespace {

TEST(DiskReadersFuzz, ArbitraryBytesEndInAValueOrAFileError) {
    const std::string seeds[] = {"\"Contalinokvr\",\"Anna\"\r\n", "\"Tempo non attivato\"\r\n10\r\n80\r\n",
                                 " 10 \r\n 2 \r\n 95 \r\n14/12/2024\r\n", "60\r\n5\r\n100\r\n",
                                 "\xEF\xBB\xBF\"Contalinokvr\",\"B\xC3\xB2m\"\r\n", "\xEF\xBB\xBF 1 \r\n 0 \r\n 20 \r\n18/12/2026\r\n"};
    const char alphabet[] = "0123456789 ,\"\r\n-.eE\xe0\x80\x00" "abcTt";
    std::mt19937 rng(20261216);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = seeds[round % std::size(seeds)];
        const int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = bytes.empty() ? 0 : rng() % bytes.size();
            switch (rng() % 3) {
            case 0: bytes.insert(bytes.begin() + std::ptrdiff_t(at), alphabet[rng() % (sizeof alphabet - 1)]); break;
            case 1:
                if (!bytes.empty()) bytes.erase(at, 1);
                break;
            default:
                if (!bytes.empty()) bytes[at] = char(rng() % 256);
            }
        }
        EXPECT_NO_FATAL_FAILURE(fuzz::runDiskReaders(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
}

// The inflated inputs of the fuzz target reach the readers' limits: a 64 KiB field, a line one
// byte over it, and a result file just under and just over 64 MiB.
TEST(DiskReadersFuzz, InflatedInputsReachTheLimits) {
    // Builds the compact form that fuzz::diskBytes expands: a 0xFF byte, the wanted size as four
    // bytes in the machine's own order, then the text to fill it with.
    auto inflated = [](std::uint32_t total, const std::string& unit) {
        std::string input = "\xFF";
        input.append(reinterpret_cast<const char*>(&total), 4);
        return input + unit;
    };
    const std::string cases[] = {inflated(64 * 1024 + 1, "a"), inflated(64 * 1024 - 2, "7"), inflated(70 * 1024, "1,"),
                                 inflated(std::uint32_t(disk::kMaxResultFileBytes) - 1, " 7 \r\n 1 \r\n 42 \r\n14/12/2024\r\n"),
                                 inflated(std::uint32_t(disk::kMaxResultFileBytes) + 1, " 7 \r\n 1 \r\n 42 \r\n14/12/2024\r\n")};
    for (const std::string& input : cases) {
        const std::string bytes = fuzz::diskBytes(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        std::uint32_t total = 0;
        // Copied rather than read through a pointer, since the size starts at offset 1 and is not
        // aligned.
        std::memcpy(&total, input.data() + 1, 4);
        ASSERT_EQ(bytes.size(), total);
        // The 64 MiB files are read once below rather than three times over here.
        if (total < 1024 * 1024) EXPECT_NO_FATAL_FAILURE(fuzz::runDiskReaders(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
    }
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    const Drive drive = Drive::at(root);
    const std::string record = " 7 \r\n 1 \r\n 42 \r\n14/12/2024\r\n";
    // Filled with whole records of 28 bytes, so it ends fewer than 28 bytes under the limit and a
    // single further record goes over it.
    std::string big;
    while (big.size() + record.size() <= disk::kMaxResultFileBytes) big += record;
    std::ofstream(root / "eseguito00.kvr", std::ios::binary) << big;
    // 42 is the third field of the last record, so the reader has to get to the end of the file
    // correctly.
    EXPECT_EQ(disk::readLastResult(drive, disk::fileKey(0, 0))->seconds, 42) << "the largest file read";
    std::ofstream(root / "eseguito00.kvr", std::ios::binary | std::ios::app) << record;
    EXPECT_THROW(disk::readLastResult(drive, disk::fileKey(0, 0)), FileError) << "one record more";
    // Truncating replaces the oversized file, so its size can no longer be what causes the error.
    std::ofstream(root / "eseguito00.kvr", std::ios::binary | std::ios::trunc) << std::string(64 * 1024, '7') << "\r\n";
    EXPECT_THROW(disk::readLastResult(drive, disk::fileKey(0, 0)), FileError) << "a field over 64 KiB";
}

// The reader takes whole numbers straight from its buffer; records whose fields fall across the
// edges of the buffer, with blanks, tabs, commas and LF-only ends, must read the same as anywhere.
TEST(DiskReaders, NumbersAcrossTheBufferEdgesReadWhole) {
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "eseguito00.kvr";
    std::mt19937 rng(11);
    std::string bytes;
    std::vector<std::array<int, 3>> written;
    const char* const blanks[] = {"", " ", "  ", "\t", "          "};
    while (bytes.size() < 300 * 1024) {
        // The first number covers the whole 16-bit range. The third runs from -5000 to 34999 and
        // is capped below, so a draw of 34000 is written as 32767.
        std::array<int, 3> r{int(rng() % 65536) - 32768, int(rng() % 100), int(rng() % 40000) - 5000};
        if (r[2] > 32767) r[2] = 32767;
        for (int v : r) {
            bytes += blanks[rng() % 5];
            bytes += std::to_string(v);
            bytes += blanks[rng() % 5];
            bytes += rng() % 3 == 0 ? "\n" : "\r\n";
        }
        bytes += "16/12/2026\r\n";
        // Stored after the cap, so it holds exactly what was written to the file.
        written.push_back(r);
    }
    std::ofstream(file, std::ios::binary) << bytes;
    // One reader for the whole file, so its buffer is refilled in the middle of the records.
    TextFileReader in(file);
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Fatal, because after one wrong field every later comparison would be out of step.
        for (int f = 0; f < 3; ++f) ASSERT_EQ(in.readNumber(), written[i][std::size_t(f)]) << "record " << i << " field " << f;
        // Getting the date here also shows that the third number's line end was consumed;
        // otherwise this line would come back empty.
        ASSERT_EQ(in.readLine(), QStringLiteral("16/12/2026")) << "record " << i;
    }
    EXPECT_TRUE(in.atEnd());
}

TEST(DiskReaders, NumberFieldsMustBeNumbersAndNothingElse) {
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "f.kvr";
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. D works as an exponent like E,
    // quotes are dropped, and empty lines before a number are skipped.
    const struct {
        const char* bytes;
        int value;  // INT_MIN: not a number
    } cases[] = {{" 12 \r\n", 12},    {"-7,", -7},          {"+5\r\n", 5},         {"2.5\r\n", 2},       {"3.5\r\n", 4},
                 {"1e3\r\n", 1000},   {"1D2\r\n", 100},   {"\"42\"\r\n", 42},   {"\r\n\r\n9", 9},   {"12abc\r\n", INT_MIN},
                 {"1e\r\n", INT_MIN}, {"e5\r\n", INT_MIN}, {"1 2\r\n", INT_MIN}, {"--1\r\n", INT_MIN}};
    for (const auto& c : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        TextFileReader in(file);
        if (c.value == INT_MIN)
            EXPECT_THROW(in.readNumber(), FileError) << c.bytes;
        else
            EXPECT_EQ(in.readNumber(), c.value) << c.bytes;
    }
}

}  // namespace
}  // namespace contalino
