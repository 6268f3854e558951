// A lower priority for the calling thread: Windows' below-normal class, a niceness on Linux.
#include "platform/threadpriority.h"

#ifdef _WIN32
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace contalino {

namespace {
constexpr int kBackgroundNiceness = 10;
}

void lowerThisThreadsPriority() {
#ifdef _WIN32
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#elif defined(__EMSCRIPTEN__)
    // A web page has one thread, the browser's: there is nothing to lower.
#else
    // On Linux a niceness set for a thread id is that thread's alone.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), kBackgroundNiceness);
#endif
}

}  // namespace contalino
