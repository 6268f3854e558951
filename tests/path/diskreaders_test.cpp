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

}  // namespace
}  // namespace contalino
