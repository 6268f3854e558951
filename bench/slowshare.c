/* contalino-slowshare: a folder seen through a share that answers every call a little late.
 *
 *     contalino-slowshare BACKING MOUNTPOINT [DELAY_MS [COUNTS_FILE]]
 *
 * Mounts BACKING at MOUNTPOINT (FUSE, in the foreground until `fusermount3 -u MOUNTPOINT`) and
 * waits DELAY_MS (1 by default) before answering each operation, as a school's SMB or NFS server
 * answers about a millisecond later than a local disk. The kernel keeps what it learnt of a name or
 * a file's attributes for one second, as a Linux SMB client does by default (actimeo=1); the
 * operations of several threads wait side by side, as a server answers several requests at once.
 * When unmounted it writes how many operations of each kind it answered to COUNTS_FILE. */
#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

/* Forwards each filesystem request to a real folder after a counted wait. main fills in the
   folder, the delay and the counts file before fuse_main starts, and the handlers only read them.
   Opening a file or directory stores its descriptor or DIR pointer in fi->fh, which later calls
   use until the matching release closes it. Failures go back as a negative errno, as FUSE expects.
   The counters are shared by all handler threads and are written out at unmount. */
static const char* backing;
/* Kept in microseconds so that fractions of a millisecond can be asked for. */
static long delay_us = 1000;
static const char* counts_file;

/* The values index both op_names and counts: a new operation needs its name at the same position,
   and OP_COUNT must stay last because it sizes both arrays. */
enum { OP_GETATTR, OP_READDIR, OP_OPENDIR, OP_OPEN, OP_CREATE, OP_READ, OP_WRITE, OP_FLUSH, OP_RELEASE, OP_FSYNC, OP_UNLINK,
       OP_RENAME, OP_MKDIR, OP_RMDIR, OP_CHMOD, OP_UTIMENS, OP_TRUNCATE, OP_STATFS, OP_READLINK, OP_ACCESS, OP_COUNT };
static const char* const op_names[OP_COUNT] = {"getattr", "readdir", "opendir", "open", "create", "read", "write", "flush", "release",
                                               "fsync", "unlink", "rename", "mkdir", "rmdir", "chmod", "utimens", "truncate", "statfs",
                                               "readlink", "access"};
/* Atomic because handlers on several threads may add to the same counter at once. */
static atomic_long counts[OP_COUNT];

/* One round trip to the server. */
static void round_trip(int op) {
    atomic_fetch_add(&counts[op], 1);
    /* tv_nsec must stay below one second, so the delay is split: 2500000 us gives 2 s and
       500000000 ns. */
    struct timespec t = {delay_us / 1000000, (delay_us % 1000000) * 1000};
    /* A signal cuts the sleep short and nanosleep leaves the remaining time in t, so the loop
       sleeps only the rest. Any other error ends the wait. */
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

/* FUSE paths begin with a slash, so no separator is added: backing "/srv/a" and path "/b" give
   "/srv/a/b". */
static void full(char out[PATH_MAX], const char* path) { snprintf(out, PATH_MAX, "%s%s", backing, path); }

static void* share_init(struct fuse_conn_info* conn, struct fuse_config* cfg) {
    (void)conn;
    /* Passes on the inode numbers of the backing files instead of ones made up by FUSE. */
    cfg->use_ino = 1;
    cfg->attr_timeout = 1;
    cfg->entry_timeout = 1;
    /* A name found missing is remembered too, so asking for it again within the second is neither
       delayed nor counted. */
    cfg->negative_timeout = 1;
    return NULL;
}

static void share_destroy(void* data) {
    (void)data;
    if (!counts_file) return;
    FILE* out = fopen(counts_file, "w");
    if (!out) return;
    for (int i = 0; i < OP_COUNT; ++i)
        if (counts[i]) fprintf(out, "%s %ld\n", op_names[i], (long)counts[i]);
    fclose(out);
}

static int share_getattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
    round_trip(OP_GETATTR);
    char p[PATH_MAX];
    full(p, path);
    /* An open handle still reaches the file after its name has changed. Without one, lstat
       describes a symbolic link itself rather than its target. */
    const int r = fi ? fstat((int)fi->fh, st) : lstat(p, st);
    return r == 0 ? 0 : -errno;
}

static int share_access(const char* path, int mask) {
    round_trip(OP_ACCESS);
    char p[PATH_MAX];
    full(p, path);
    return access(p, mask) == 0 ? 0 : -errno;
}

static int share_readlink(const char* path, char* buf, size_t size) {
    round_trip(OP_READLINK);
    char p[PATH_MAX];
    full(p, path);
    /* readlink adds no terminator, so one byte is held back for it; a longer target is cut to fit. */
    const ssize_t n = readlink(p, buf, size - 1);
    if (n < 0) return -errno;
    buf[n] = '\0';
    return 0;
}

static int share_opendir(const char* path, struct fuse_file_info* fi) {
    round_trip(OP_OPENDIR);
    char p[PATH_MAX];
    full(p, path);
    DIR* d = opendir(p);
    if (!d) return -errno;
    fi->fh = (uint64_t)(uintptr_t)d;
    return 0;
}

static int share_readdir(const char* path, void* buf, fuse_fill_dir_t fill, off_t offset, struct fuse_file_info* fi,
                         enum fuse_readdir_flags flags) {
    (void)path, (void)offset, (void)flags;
    round_trip(OP_READDIR);
    DIR* d = (DIR*)(uintptr_t)fi->fh;
    /* Every entry is filled with offset 0, which makes FUSE take the whole listing in one call; a
       repeated call on the same handle must therefore start from the top. */
    rewinddir(d);
    struct dirent* e;
    while ((e = readdir(d)) != NULL) {
        struct stat st;
        memset(&st, 0, sizeof st);
        st.st_ino = e->d_ino;
        /* Shifts the directory entry's type into the file type bits of st_mode: DT_DIR, 4, becomes
           octal 040000. The permission bits stay zero. */
        st.st_mode = (mode_t)(DTTOIF(e->d_type));
        if (fill(buf, e->d_name, &st, 0, 0)) break;
    }
    return 0;
}

/* Adds no delay and no count, as closing a directory has no entry among the operations. */
static int share_releasedir(const char* path, struct fuse_file_info* fi) {
    (void)path;
    closedir((DIR*)(uintptr_t)fi->fh);
    return 0;
}

static int share_mkdir(const char* path, mode_t mode) {
    round_trip(OP_MKDIR);
    char p[PATH_MAX];
    full(p, path);
    return mkdir(p, mode) == 0 ? 0 : -errno;
}

static int share_unlink(const char* path) {
    round_trip(OP_UNLINK);
    char p[PATH_MAX];
    full(p, path);
    return unlink(p) == 0 ? 0 : -errno;
}

static int share_rmdir(const char* path) {
    round_trip(OP_RMDIR);
    char p[PATH_MAX];
    full(p, path);
    return rmdir(p) == 0 ? 0 : -errno;
}

static int share_rename(const char* from, const char* to, unsigned int flags) {
    round_trip(OP_RENAME);
    /* Flags ask for things such as not replacing the target, which plain rename cannot promise, so
       they are refused. */
    if (flags) return -EINVAL;
    char a[PATH_MAX], b[PATH_MAX];
    full(a, from);
    full(b, to);
    return rename(a, b) == 0 ? 0 : -errno;
}

static int share_chmod(const char* path, mode_t mode, struct fuse_file_info* fi) {
    round_trip(OP_CHMOD);
    char p[PATH_MAX];
    full(p, path);
    const int r = fi ? fchmod((int)fi->fh, mode) : chmod(p, mode);
    return r == 0 ? 0 : -errno;
}

static int share_truncate(const char* path, off_t size, struct fuse_file_info* fi) {
    round_trip(OP_TRUNCATE);
    char p[PATH_MAX];
    full(p, path);
    const int r = fi ? ftruncate((int)fi->fh, size) : truncate(p, size);
    return r == 0 ? 0 : -errno;
}

static int share_utimens(const char* path, const struct timespec ts[2], struct fuse_file_info* fi) {
    round_trip(OP_UTIMENS);
    char p[PATH_MAX];
    full(p, path);
    const int r = fi ? futimens((int)fi->fh, ts) : utimensat(AT_FDCWD, p, ts, AT_SYMLINK_NOFOLLOW);
    return r == 0 ? 0 : -errno;
}

static int share_create(const char* path, mode_t mode, struct fuse_file_info* fi) {
    round_trip(OP_CREATE);
    char p[PATH_MAX];
    full(p, path);
    const int fd = open(p, fi->flags, mode);
    if (fd < 0) return -errno;
    fi->fh = (uint64_t)fd;
    return 0;
}

static int share_open(const char* path, struct fuse_file_info* fi) {
    round_trip(OP_OPEN);
    char p[PATH_MAX];
    full(p, path);
    const int fd = open(p, fi->flags);
    if (fd < 0) return -errno;
    fi->fh = (uint64_t)fd;
    return 0;
}

static int share_read(const char* path, char* buf, size_t size, off_t offset, struct fuse_file_info* fi) {
    (void)path;
    round_trip(OP_READ);
    /* pread takes its own offset, so parallel reads on one descriptor do not move each other's
       position. */
    const ssize_t n = pread((int)fi->fh, buf, size, offset);
    return n < 0 ? -errno : (int)n;
}

static int share_write(const char* path, const char* buf, size_t size, off_t offset, struct fuse_file_info* fi) {
    (void)path;
    round_trip(OP_WRITE);
    const ssize_t n = pwrite((int)fi->fh, buf, size, offset);
    return n < 0 ? -errno : (int)n;
}

static int share_statfs(const char* path, struct statvfs* st) {
    round_trip(OP_STATFS);
    char p[PATH_MAX];
    full(p, path);
    return statvfs(p, st) == 0 ? 0 : -errno;
}

/* Comes with each close of a descriptor, possibly several times for one open, so the file must
   stay open here; share_release closes it. */
static int share_flush(const char* path, struct fuse_file_info* fi) {
    (void)path, (void)fi;
    round_trip(OP_FLUSH);
    return 0;
}

static int share_release(const char* path, struct fuse_file_info* fi) {
    (void)path;
    round_trip(OP_RELEASE);
    close((int)fi->fh);
    return 0;
}

static int share_fsync(const char* path, int datasync, struct fuse_file_info* fi) {
    (void)path;
    round_trip(OP_FSYNC);
    const int r = datasync ? fdatasync((int)fi->fh) : fsync((int)fi->fh);
    return r == 0 ? 0 : -errno;
}

static const struct fuse_operations share_ops = {
    .getattr = share_getattr,
    .readlink = share_readlink,
    .mkdir = share_mkdir,
    .unlink = share_unlink,
    .rmdir = share_rmdir,
    .rename = share_rename,
    .chmod = share_chmod,
    .truncate = share_truncate,
    .open = share_open,
    .read = share_read,
    .write = share_write,
    .statfs = share_statfs,
    .flush = share_flush,
    .release = share_release,
    .fsync = share_fsync,
    .opendir = share_opendir,
    .readdir = share_readdir,
    .releasedir = share_releasedir,
    .init = share_init,
    .destroy = share_destroy,
    .access = share_access,
    .create = share_create,
    .utimens = share_utimens,
};

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        fprintf(stderr, "uso: contalino-slowshare CARTELLA PUNTO_DI_MONTAGGIO [MILLISECONDI [FILE_DEI_CONTEGGI]]\n");
        return 2;
    }
    /* Static because backing points into it for as long as the mount lasts. */
    static char root[PATH_MAX];
    /* The absolute path stays valid even if the working directory changes later. */
    if (!realpath(argv[1], root)) {
        perror(argv[1]);
        return 1;
    }
    backing = root;
    /* Fractions count: "1.5" gives 1500 us. Text that is not a number gives 0, meaning no wait. */
    if (argc > 3) delay_us = (long)(atof(argv[3]) * 1000.0);
    if (argc > 4) counts_file = argv[4];
    char* fuse_argv[] = {argv[0], argv[2], "-f", "-o", "fsname=contalino-slowshare", NULL};
    /* The 5 counts the arguments before the closing NULL and must change with the list. */
    return fuse_main(5, fuse_argv, &share_ops, NULL);
}
