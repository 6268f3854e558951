// libFuzzer entry point: build with -DCONTALINO_FUZZ=ON and clang, then run
//   build-fuzz/tests/contalino-fuzz-disk -max_total_time=600 corpus/
#include "fuzz/diskreaders.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    contalino::fuzz::runDiskReaders(data, size);
    return 0;
}
