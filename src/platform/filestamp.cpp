// A modification time by the operating system's own call: Windows' attribute data, POSIX stat.
#include "platform/filestamp.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace contalino {

FolderStamp stampOf(const std::filesystem::path& path) {
#ifdef _WIN32
    WIN32_FILE_ATTRIBUTE_DATA data {};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
    const unsigned long long ticks = (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    return {static_cast<long long>(ticks / 10000000), static_cast<long long>(ticks % 10000000) * 100, true};
#else
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {st.st_mtim.tv_sec, st.st_mtim.tv_nsec, true};
#endif
}

}  // namespace contalino
