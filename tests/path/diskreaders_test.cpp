// A short, repeatable run of the disk-reader fuzz target: random and mutated disk files.
#include "fuzz/diskreaders.h"

#include <gtest/gtest.h>

#include <random>

namespace contalino {
namespace {

TEST(DiskReadersFuzz, ArbitraryBytesEndInAValueOrAFileError) {
    const std::string seeds[] = {"\"Contalinokvr\",\"Anna\"\r\n", "\"Tempo non attivato\"\r\n10\r\n80\r\n",
                                 " 10 \r\n 2 \r\n 95 \r\n14/12/2024\r\n", "60\r\n5\r\n100\r\n"};
    const char alphabet[] = "0123456789 ,\"\r\n-.eE\xe0\x80\x00abcTt";
    std::mt19937 rng(20261216);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = seeds[round % 4];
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

// The result reader takes a quick road for the files the program writes; on every input it must
// agree with reading the records field by field.
TEST(DiskReadersFuzz, TheQuickResultReaderAgreesWithTheFieldReader) {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    const Drive drive = Drive::at(root);
    auto fieldByField = [&](std::optional<disk::Result>& out) {
        TextFileReader in(root / "eseguito00.kvr");
        out.reset();
        while (!in.atEnd()) {
            disk::Result r;
            r.correct = in.readNumber();
            r.errors = in.readNumber();
            r.seconds = in.readNumber();
            r.date = in.readLine();
            out = r;
        }
    };
    const std::string seeds[] = {" 10 \r\n 2 \r\n 95 \r\n14/12/2024\r\n 7 \r\n 0 \r\n-3 \r\n15/12/2024\r\n",
                                 "1\n2\n3\n01/01/2025\n", " 32767 \r\n-32768 \r\n 0 \r\n\r\n"};
    const char alphabet[] = "0123456789 -\r\n\t,.\"/";
    std::mt19937 rng(7);
    for (int round = 0; round < 4000; ++round) {
        std::string bytes = seeds[round % 3];
        for (int e = 0, edits = int(rng() % 4); e < edits; ++e) {
            const std::size_t at = rng() % (bytes.size() + 1);
            if (rng() % 2 && at < bytes.size())
                bytes.erase(at, 1);
            else
                bytes.insert(bytes.begin() + std::ptrdiff_t(at), alphabet[rng() % (sizeof alphabet - 1)]);
        }
        std::ofstream(root / "eseguito00.kvr", std::ios::binary | std::ios::trunc) << bytes;
        std::optional<disk::Result> quick, slow;
        bool quickFailed = false, slowFailed = false;
        try {
            quick = disk::readLastResult(drive, disk::fileKey(0, 0));
        } catch (const FileError&) {
            quickFailed = true;
        }
        try {
            fieldByField(slow);
        } catch (const FileError&) {
            slowFailed = true;
        }
        ASSERT_EQ(quickFailed, slowFailed) << "input: " << ::testing::PrintToString(bytes);
        if (quickFailed) continue;
        ASSERT_EQ(quick.has_value(), slow.has_value()) << ::testing::PrintToString(bytes);
        if (!quick) continue;
        EXPECT_EQ(quick->correct, slow->correct) << ::testing::PrintToString(bytes);
        EXPECT_EQ(quick->errors, slow->errors) << ::testing::PrintToString(bytes);
        EXPECT_EQ(quick->seconds, slow->seconds) << ::testing::PrintToString(bytes);
        EXPECT_EQ(quick->date, slow->date) << ::testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace contalino
