// The few file calls the disk code makes below the C++ library, where it needs what the library
// does not say: create exclusively, rewrite in place, flush to the disk, rename over, a file's
// time by the file server's clock. POSIX on Linux; on Windows the C runtime's wide-character
// calls and MoveFileExW stand in, so names like "Niccolò" reach an NTFS or SMB share intact.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <thread>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace contalino::sys {

namespace fs = std::filesystem;

#ifdef _WIN32
using Stat = struct _stat64;
// No named pipes or devices live in a Windows folder, and handles are not inherited anyway.
constexpr int kNonBlocking = 0;
constexpr int kNoFollow = 0;

// The C library's error number for a Windows error code (0 for one it has none for), so that
// every failure is told with the same Italian reasons as on Linux.
inline int errnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_ACCESS_DENIED: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EBUSY;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return EEXIST;
    case ERROR_DIR_NOT_EMPTY: return ENOTEMPTY;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_INVALID_NAME: return EILSEQ;
    case ERROR_BAD_NETPATH:
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_SEM_TIMEOUT: return ETIMEDOUT;
    case ERROR_NETWORK_ACCESS_DENIED: return EACCES;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE: return EIO;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_INVALID_DRIVE: return ENODEV;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_NOT_SUPPORTED: return ENOTSUP;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE: return ENETUNREACH;
    case ERROR_BAD_NET_NAME: return ENOENT;
    default: return 0;
    }
}

inline int open(const fs::path& p, int flags) { return ::_wopen(p.c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE); }
inline int close(int fd) { return ::_close(fd); }
inline int fstat(int fd, Stat* st) { return ::_fstat64(fd, st); }
inline int stat(const fs::path& p, Stat* st) { return ::_wstat64(p.c_str(), st); }
inline int lstat(const fs::path& p, Stat* st) { return ::_wstat64(p.c_str(), st); }
inline bool isRegular(const Stat& st) { return (st.st_mode & _S_IFMT) == _S_IFREG; }
inline long long modifiedSeconds(const Stat& st) { return st.st_mtime; }
inline long long read(int fd, void* buffer, std::size_t n) { return ::_read(fd, buffer, unsigned(n)); }
inline long long write(int fd, const void* buffer, std::size_t n) { return ::_write(fd, buffer, unsigned(n)); }
inline long long pread(int fd, void* buffer, std::size_t n, long long at) {
    return ::_lseeki64(fd, at, SEEK_SET) < 0 ? -1 : ::_read(fd, buffer, unsigned(n));
}
inline long long pwrite(int fd, const void* buffer, std::size_t n, long long at) {
    return ::_lseeki64(fd, at, SEEK_SET) < 0 ? -1 : ::_write(fd, buffer, unsigned(n));
}
inline int fsync(int fd) { return ::_commit(fd); }
inline int ftruncate(int fd, long long size) {
    const errno_t e = ::_chsize_s(fd, size);
    if (e) errno = e;
    return e ? -1 : 0;
}
inline int unlink(const fs::path& p) { return ::_wunlink(p.c_str()); }
// Renames over an existing file. A reader on another PC may hold the target open for a moment
// (Windows refuses the rename then): a few tries, a few milliseconds apart.
inline int renameOver(const fs::path& from, const fs::path& to) {
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
        const DWORD error = GetLastError();
        if ((error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION) && attempt < 20) {
            Sleep(25);
            continue;
        }
        errno = errnoOf(error) ? errnoOf(error) : EIO;
        return -1;
    }
}
// MOVEFILE_WRITE_THROUGH has put the rename on the disk already.
inline void syncFolder(const fs::path&) {}
// Windows shares give rights by the folder's inherited ACLs: nothing to add.
inline bool makeFolder(const fs::path& folder, std::error_code& ec) { return fs::create_directory(folder, ec); }
inline bool makeFolders(const fs::path& folder, std::error_code& ec) { return fs::create_directories(folder, ec); }

#else
using Stat = struct stat;
constexpr int kNonBlocking = O_NONBLOCK | O_NOCTTY;
constexpr int kNoFollow = O_NOFOLLOW;

// A class folder is often shared by two accounts of one group (the children's and the teacher's):
// what one makes in it, the other must be able to change. What is made gets the rights the
// user's umask gives, and at least the group rights of the folder it is made in (read and write
// for a file, everything for a folder; a setgid folder gives its group by itself).
inline mode_t groupRightsIn(const fs::path& folder, mode_t which) {
    struct stat st {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return 0;
    return st.st_mode & which;
}
inline void shareWithFolder(int fd, const fs::path& file) {
    const mode_t wanted = groupRightsIn(file.parent_path(), 0060);
    struct stat st {};
    if (wanted && ::fstat(fd, &st) == 0 && (st.st_mode & wanted) != wanted) ::fchmod(fd, (st.st_mode & 07777) | wanted);
}
inline void shareFolderWithParent(const fs::path& folder) {
    const mode_t wanted = groupRightsIn(folder.parent_path(), 0070);
    struct stat st {};
    if (wanted && ::stat(folder.c_str(), &st) == 0 && (st.st_mode & wanted) != wanted) ::chmod(folder.c_str(), (st.st_mode & 07777) | wanted);
}
// A folder made, shared as above; false (and no error) when it was there.
inline bool makeFolder(const fs::path& folder, std::error_code& ec) {
    const bool made = fs::create_directory(folder, ec);
    if (made) shareFolderWithParent(folder);
    return made;
}
// A folder and the parents it needs, each shared with the folder it is made in.
inline bool makeFolders(const fs::path& folder, std::error_code& ec) {
    fs::path f = folder.lexically_normal();
    if (!f.has_filename()) f = f.parent_path();  // "1A/"
    ec.clear();
    if (f.empty() || fs::is_directory(f, ec)) return false;
    ec.clear();
    const fs::path parent = f.parent_path();
    if (!parent.empty() && parent != f) {
        makeFolders(parent, ec);
        if (ec) return false;
    }
    return makeFolder(f, ec);
}

inline int open(const fs::path& p, int flags) {
    const int fd = ::open(p.c_str(), flags | O_CLOEXEC, 0666);
    if (fd >= 0 && (flags & O_CREAT)) shareWithFolder(fd, p);
    return fd;
}
inline int close(int fd) { return ::close(fd); }
inline int fstat(int fd, Stat* st) { return ::fstat(fd, st); }
inline int stat(const fs::path& p, Stat* st) { return ::stat(p.c_str(), st); }
inline int lstat(const fs::path& p, Stat* st) { return ::lstat(p.c_str(), st); }
inline bool isRegular(const Stat& st) { return S_ISREG(st.st_mode); }
inline long long modifiedSeconds(const Stat& st) { return st.st_mtim.tv_sec; }
inline long long read(int fd, void* buffer, std::size_t n) { return ::read(fd, buffer, n); }
inline long long write(int fd, const void* buffer, std::size_t n) { return ::write(fd, buffer, n); }
inline long long pread(int fd, void* buffer, std::size_t n, long long at) { return ::pread(fd, buffer, n, at); }
inline long long pwrite(int fd, const void* buffer, std::size_t n, long long at) { return ::pwrite(fd, buffer, n, at); }
#ifdef __EMSCRIPTEN__
// In a web browser the child's disk lives in the browser's storage (browser.cpp): what is flushed
// to the disk is copied there at once, so a record survives a reload or a closed tab.
void persistBrowserStorage();
inline int fsync(int fd) {
    const int r = ::fsync(fd);
    persistBrowserStorage();
    return r;
}
#else
inline int fsync(int fd) { return ::fsync(fd); }
#endif
inline int ftruncate(int fd, long long size) { return ::ftruncate(fd, size); }
inline int unlink(const fs::path& p) { return ::unlink(p.c_str()); }
inline int renameOver(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()); }
// The rename itself reaches the disk with its folder.
inline void syncFolder(const fs::path& folder) {
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#ifdef __EMSCRIPTEN__
    persistBrowserStorage();
#endif
}
#endif

// Deletes a file that a share may refuse to delete for a moment after it was used (an SMB client
// closing lazily, a virus scanner on the server: "in use"), trying again for up to two seconds:
// a lock left behind would hold a child, a temporary file would stay beside the child's work.
// 0 when the file is gone, else -1 with errno as the last try left it.
inline int unlinkPatiently(const fs::path& p) {
    for (int attempt = 0;; ++attempt) {
        if (unlink(p) == 0 || errno == ENOENT) return 0;
        if ((errno != EBUSY && errno != EACCES && errno != EPERM) || attempt == 19) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

}  // namespace contalino::sys
