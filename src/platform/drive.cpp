#include "platform/drive.h"
#include "platform/texts.h"

#include "platform/filecalls.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#endif
#endif

namespace fs = std::filesystem;

namespace contalino {

// Nothing is looked up here: the locator first runs when a path is needed, so a drive can be made
// before its disk is in.
Drive::Drive(Locator locateRoot) : locateRoot_(std::move(locateRoot)) {}

namespace {
// Works on UTF-8 bytes: "ALUNNO.KVR" equals "alunno.kvr", while "È" (C3 88) and "è" (C3 A8) differ
// at their second byte and do not match.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        // Equal bytes have already passed, so a byte above 0x7F reaching this point is a
        // difference; it must not get to tolower, whose answer there depends on the locale.
        if (x >= 0x80 || y >= 0x80) return false;  // letters outside ASCII must match as they are
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}
}  // namespace

const FolderEntry* FolderListing::find(std::string_view name) const {
    for (const FolderEntry& e : entries)
        if (e.name == name) return &e;
    for (const FolderEntry& e : entries)
        if (sameIgnoringAsciiCase(e.name, name)) return &e;
    return nullptr;
}

#ifdef _WIN32
// Windows: the folder's entries through the wide-character calls, names kept as UTF-8; a
// reparse point (a link) counts as what it leads to.
FolderListing listFolder(const fs::path& folder) {
    FolderListing out;
    WIN32_FIND_DATAW found;
    const std::wstring pattern = (folder / L"*").native();
    HANDLE h = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) {  // an empty root
            out.readable = true;
            return out;
        }
        out.error = sys::errnoOf(error) ? sys::errnoOf(error) : EIO;
        return out;
    }
    out.readable = true;
    do {
        const std::wstring_view name(found.cFileName);
        if (name == L"." || name == L"..") continue;
        FolderEntry e;
        e.name = bytesOf(fs::path(std::wstring(name)));
        // Windows has no inode here: the size and the time of the last write stand for it, so a
        // file written anew or renamed over reads as another file, as a new inode would.
        e.inode = ((std::uint64_t(found.ftLastWriteTime.dwHighDateTime) << 32) | found.ftLastWriteTime.dwLowDateTime) ^
                  (((std::uint64_t(found.nFileSizeHigh) << 32) | found.nFileSizeLow) * 0x9E3779B97F4A7C15ull);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            std::error_code ec;
            const auto st = fs::status(folder / std::wstring(name), ec);
            e.kind = fs::is_regular_file(st) ? FolderEntry::Kind::File : fs::is_directory(st) ? FolderEntry::Kind::Folder : FolderEntry::Kind::Other;
            e.viaLink = true;
            if (e.kind == FolderEntry::Kind::Other && (ec || !fs::exists(st)))
                e.linkError = ec && sys::errnoOf(DWORD(ec.value())) ? sys::errnoOf(DWORD(ec.value())) : ENOENT;
        } else {
            e.kind = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FolderEntry::Kind::Folder
                     : (found.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)  ? FolderEntry::Kind::Other
                                                                          : FolderEntry::Kind::File;
        }
        out.entries.push_back(std::move(e));
    } while (FindNextFileW(h, &found));
    if (GetLastError() != ERROR_NO_MORE_FILES) {
        out.readable = false;
        out.error = EIO;
    }
    FindClose(h);
    return out;
}
#else
FolderListing listFolder(const fs::path& folder) {
    FolderListing out;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        out.error = errno;
        return out;
    }
    out.readable = true;
    const int fd = ::dirfd(dir);
    errno = 0;
    while (const dirent* d = ::readdir(dir)) {
        const std::string_view name(d->d_name);
        if (name == "." || name == "..") continue;
        FolderEntry e;
        e.name = std::string(name);
        e.inode = d->d_ino;
        unsigned char type = d->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            // A link counts as what it leads to, as a file's own name would.
            struct stat st {};
            if (::fstatat(fd, d->d_name, &st, 0) == 0) {
                type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
                e.inode = st.st_ino;
                e.viaLink = d->d_type == DT_LNK;
            } else {
                // A link leading nowhere or round in a loop is this entry's problem alone: the
                // listing goes on, and the failed look-up's errno is not taken for readdir's.
                e.linkError = errno;
                e.viaLink = d->d_type == DT_LNK;
                type = DT_UNKNOWN;
            }
        }
        e.kind = type == DT_REG ? FolderEntry::Kind::File : type == DT_DIR ? FolderEntry::Kind::Folder : FolderEntry::Kind::Other;
        out.entries.push_back(std::move(e));
        errno = 0;  // readdir tells its own failure only by setting errno
    }
    if (errno != 0) {
        out.readable = false;
        out.error = errno;
    }
    ::closedir(dir);
    return out;
}
#endif

// What has been read of one drive: its root, whether it is on FAT, and the folders listed so far.
// Nothing is read again while the object lives, so later changes on the disk do not show through
// it.
struct Drive::Listings {
    fs::path root;
    // The root, when it can be listed (else the drive is not ready).
    const fs::path& readableRoot() {
        if (!of(root).readable) throw DriveNotReady();
        return root;
    }
    std::optional<bool> onFat;
    std::map<std::string, FolderListing> read;  // by the folder's path below the root
    // The key is the folder's path as given, root included. A folder that could not be read is
    // remembered too and not tried again. References stay valid while other folders are added,
    // since a std::map does not move its elements.
    const FolderListing& of(const fs::path& folder) {
        auto [it, added] = read.try_emplace(bytesOf(folder));
        if (added) it->second = listFolder(folder);
        return it->second;
    }
    // The file system is asked about at most once, and not at all when listed() was given the
    // answer.
    bool fat() {
        if (!onFat) onFat = onFatFileSystem(root);
        return *onFat;
    }
};

// A drive fixed to one folder that works from listings for its whole life. A root listing or FAT
// answer the caller already has is put in beforehand, which saves reading it again. The locator
// and listings_ share one Listings object, so root() and the look-ups judge the drive by the same
// root listing.
Drive Drive::listed(fs::path folder, std::optional<bool> onFat, const FolderListing* rootListing) {
    auto listings = std::make_shared<Listings>();
    listings->root = folder;
    listings->onFat = onFat;
    if (rootListing) listings->read.emplace(bytesOf(folder), *rootListing);
    Drive d([listings](bool) -> std::optional<fs::path> {
        if (listings->of(listings->root).readable) return listings->root;
        return std::nullopt;
    });
    d.listings_ = std::move(listings);
    return d;
}

// Until the snapshot ends, the look-ups of this drive share one set of listings and one root. The
// snapshot keeps a reference, so the drive must outlive it.
Drive::Snapshot::Snapshot(Drive& drive) : drive_(drive) {
    // With snapshots nested, the inner one changes nothing and leaves taken_ unset, so the
    // listings last until the outer one ends.
    if (drive_.listings_) return;  // listed already
    auto listings = std::make_shared<Listings>();
    try {
        listings->root = drive_.root();
    } catch (const DriveNotReady&) {
        return;  // each look-up says so, as before
    }
    drive_.listings_ = std::move(listings);
    taken_ = true;
}

Drive::Snapshot::~Snapshot() {
    // Only the snapshot that put the listings in takes them out; otherwise an inner one would end
    // the outer one's, or empty a drive made by listed().
    if (taken_) drive_.listings_.reset();
}

// The folder is checked at each look-up: if it disappears the drive is not ready, and if it comes
// back the drive works again. An error while checking counts as absence.
Drive Drive::at(fs::path folder) {
    return Drive([folder = std::move(folder)](bool) -> std::optional<fs::path> {
        std::error_code ec;
        if (fs::is_directory(folder, ec)) return folder;
        return std::nullopt;
    });
}

#ifdef _WIN32
// Windows: the removable drives (a USB stick, a floppy), from A: on.
std::vector<fs::path> removableVolumes() {
    std::vector<fs::path> volumes;
    const DWORD drives = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        // Bit 0 stands for A:, bit 1 for B: and so on: with i = 4, bit 4 set gives the root "E:\".
        if (!(drives & (1u << i))) continue;
        const std::wstring root{wchar_t(L'A' + i), L':', L'\\'};
        if (GetDriveTypeW(root.c_str()) == DRIVE_REMOVABLE) volumes.emplace_back(root);
    }
    return volumes;
}
#else
std::vector<fs::path> removableVolumes() {
    std::string user;
    if (const char* u = std::getenv("USER"); u && *u) user = u;
    if (user.empty())
        if (const passwd* pw = getpwuid(getuid())) user = pw->pw_name;
    std::vector<fs::path> volumes;
    for (const fs::path base : {fs::path("/media") / user, fs::path("/run/media") / user}) {
        std::error_code ec;
        // With no user name the base would be /media/ itself, and its subfolders would be taken
        // for disks.
        if (user.empty() || !fs::is_directory(base, ec)) continue;
        std::vector<fs::path> here;
        for (const auto& e : fs::directory_iterator(base, ec))
            if (e.is_directory(ec)) here.push_back(e.path());
        // A folder is read in no fixed order; sorting makes the choice between several disks the
        // same each time. Those under /media still come before those under /run/media.
        std::sort(here.begin(), here.end());
        volumes.insert(volumes.end(), here.begin(), here.end());
    }
    return volumes;
}
#endif

bool holdsStudentFile(const fs::path& volume) {
    std::error_code ec;
    return fs::is_regular_file(resolveIgnoringCase(volume, {QStringLiteral("Impostazionikvr"), QStringLiteral("alunno.kvr")}), ec);
}

// The list is fetched anew at each look-up, so a disk put in later is found. With two disks of
// which only the second holds the student file, the second is chosen; with the file on neither,
// the first is, unless studentDiskOnly is set.
Drive Drive::volumes(std::function<std::vector<fs::path>()> list) {
    return Drive([list = std::move(list)](bool studentDiskOnly) -> std::optional<fs::path> {
        const auto found = list();
        for (const auto& v : found)
            if (holdsStudentFile(v)) return v;
        // Before the path begins, some other volume lets path entry say "wrong disk", not "no disk".
        if (!studentDiskOnly && !found.empty()) return found.front();
        return std::nullopt;
    });
}

// The environment variable is read once, when the drive is made; a folder named there replaces the
// search through removable disks altogether.
Drive Drive::system() {
    if (fs::path env = pathFromEnvironment("CONTALINO_DISK"); !env.empty()) return at(std::move(env));
    return volumes(removableVolumes);
}

// An empty locator counts as no disk. Two calls may give different roots if disks change in
// between, so steps that must agree should use one result or a Snapshot.
fs::path Drive::root() const {
    auto r = locateRoot_ ? locateRoot_(studentDiskOnly_) : std::nullopt;
    if (!r) throw DriveNotReady();
    return *r;
}

// Goes down one component at a time, taking the disk's spelling where a name is found and the
// caller's where it is not, so the result can also name a file still to be created. With "dati" on
// the disk, {"DATI", "nuovo.txt"} gives dati/nuovo.txt.
fs::path resolveIgnoringCase(const fs::path& base, const QStringList& components) {
    fs::path p = base;
    for (const QString& comp : components) {
        if (comp.isEmpty() || comp == QLatin1String(".")) continue;
        if (comp == QLatin1String("..")) continue;  // a program path never leaves the drive
        std::error_code ec;
        const fs::path exact = p / pathOf(comp);
        if (fs::exists(exact, ec)) {
            p = exact;
            continue;
        }
        fs::path found;
        if (fs::is_directory(p, ec)) {
            for (const auto& e : fs::directory_iterator(p, ec)) {
                if (textOf(e.path().filename()).compare(comp, Qt::CaseInsensitive) == 0) {
                    found = e.path();
                    break;
                }
            }
        }
        p = found.empty() ? exact : found;
    }
    return p;
}

namespace {
// "A:\Dati/alunno.kvr" gives {"Dati", "alunno.kvr"}. Leading and doubled separators leave no empty
// parts, and "a:" alone gives an empty list, which means the root.
QStringList componentsOf(const QString& programPath) {
    QString rest = programPath;
    if (rest.startsWith(QLatin1String("a:"), Qt::CaseInsensitive)) rest = rest.mid(2);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return rest.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}
}  // namespace

// Both ways give the disk's spelling for names found and throw DriveNotReady without a disk; the
// path returned need not exist.
fs::path Drive::resolve(const QString& programPath) const {
    if (!listings_) return resolveIgnoringCase(root(), componentsOf(programPath));
    fs::path p = listings_->readableRoot();
    bool listing = true;  // while every folder so far was found, the next is looked up in its listing
    for (const QString& comp : componentsOf(programPath)) {
        if (comp == QLatin1String(".") || comp == QLatin1String("..")) continue;
        const std::string name = comp.toStdString();
        const FolderEntry* e = listing ? listings_->of(p).find(name) : nullptr;
        p /= pathOfBytes(e ? e->name : name);
        // After a missing name or a file there is no folder to list, so the rest is appended as
        // written: with only "dati" on the disk, "DATI\NUOVO\X.TXT" gives dati/NUOVO/X.TXT.
        listing = e && e->kind == FolderEntry::Kind::Folder;
    }
    return p;
}

// Null means no listing to offer: the drive keeps none, the path is not a folder, or the folder
// cannot be read. The pointer leads into the drive's listings, so one obtained under a Snapshot
// must not be used after it ends.
const FolderListing* Drive::listingOf(const QString& programFolder) const {
    if (!listings_) return nullptr;
    bool exists = false;
    if (kindOf(programFolder, exists) != FolderEntry::Kind::Folder || !exists) return nullptr;
    const FolderListing& l = listings_->of(resolve(programFolder));
    return l.readable ? &l : nullptr;
}

FolderEntry::Kind Drive::kindOf(const QString& programPath, bool& exists) const {
    exists = false;
    const QStringList components = componentsOf(programPath);
    fs::path p = listings_ ? listings_->readableRoot() : root();
    if (!listings_) {
        // The entry itself first: a link that leads nowhere or round in a loop is something there
        // (that cannot be used), as a listing shows it; only a link is followed, with a second look.
        const fs::path file = resolveIgnoringCase(p, components);
        std::error_code ec;
        auto st = fs::symlink_status(file, ec);
        if (fs::is_symlink(st)) {
            st = fs::status(file, ec);
            if (ec || !fs::exists(st)) {
                exists = true;
                return FolderEntry::Kind::Other;
            }
        }
        exists = fs::exists(st);
        return fs::is_regular_file(st) ? FolderEntry::Kind::File : fs::is_directory(st) ? FolderEntry::Kind::Folder : FolderEntry::Kind::Other;
    }
    FolderEntry::Kind kind = FolderEntry::Kind::Folder;
    for (const QString& comp : components) {
        if (comp == QLatin1String(".") || comp == QLatin1String("..")) continue;
        if (kind != FolderEntry::Kind::Folder) return FolderEntry::Kind::Other;
        const FolderEntry* e = listings_->of(p).find(comp.toStdString());
        if (!e) return FolderEntry::Kind::Other;
        p /= pathOfBytes(e->name);
        kind = e->kind;
    }
    exists = true;
    return kind;
}

std::optional<fs::path> Drive::folder() const {
    if (listings_) return listings_->root;
    try {
        return root();
    } catch (const DriveNotReady&) {
        return std::nullopt;
    }
}

namespace {
QString thisAccount() {
#ifdef _WIN32
    return qEnvironmentVariable("USERNAME");
#else
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : qEnvironmentVariable("USER");
#endif
}
}  // namespace

QString readingRefused(const fs::path& folder) {
    for (const fs::path& f : {folder, resolveIgnoringCase(folder, {QStringLiteral("Impostazionikvr")})}) {
        const FolderListing l = listFolder(f);
        if (l.readable || (l.error != EACCES && l.error != EPERM)) continue;
        return tr("Questo utente non ha il permesso di leggere la cartella %1 (%2). Il tecnico della scuola deve dare all'utente «%3» "
                  "(o a un gruppo di cui fa parte) il permesso di leggere la cartella %1 e ciò che contiene")
            .arg(shownPath(f), systemReason(l.error), thisAccount());
    }
    return {};
}

QString rightsAdvice(int error, const std::filesystem::path& folder) {
    if (error != EACCES && error != EPERM) return {};
    const QString user = thisAccount();
    return QStringLiteral("Il tecnico della scuola deve dare all'utente «%1» (o a un gruppo di cui fa parte) il permesso di scrivere "
                          "nella cartella %2 e in ciò che contiene.")
        .arg(user, shownPath(folder));
}

QString systemReason(int error) {
    switch (error) {
    case ENOENT: return tr("la cartella o il file non esiste");
    case ENOTDIR: return tr("non è una cartella");
    case EACCES:
    case EPERM: return tr("permesso negato");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return tr("il disco è pieno");
    case EROFS: return tr("il disco è protetto dalla scrittura");
    case EIO: return tr("errore di lettura o scrittura sul disco");
    case ENAMETOOLONG: return tr("il nome è troppo lungo");
    case EISDIR: return tr("al posto del file c'è una cartella");
    case EEXIST: return tr("il file c'è già");
    case ENOTEMPTY: return tr("al posto del file c'è una cartella con qualcosa dentro");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return tr("il file è in uso");
    case EMFILE:
    case ENFILE: return tr("troppi file aperti");
    case EFBIG: return tr("il file è troppo grande");
    case EILSEQ: return tr("il nome contiene caratteri non validi");
    case EINVAL: return tr("non è un file normale");
    case ELOOP: return tr("un collegamento che rimanda a sé stesso e non porta a niente");
    case EAGAIN:
#if defined(EWOULDBLOCK) && EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
#ifdef EDEADLK
    case EDEADLK:
#endif
        return tr("il file è bloccato da un altro computer o programma");
#ifdef ENOLCK
    case ENOLCK: return tr("il server della scuola non lascia bloccare il file");
#endif
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
        return tr("il disco non è più collegato");
    case EXDEV: return tr("la cartella è su un altro disco");
    case ENOMEM: return tr("la memoria del computer è esaurita");
    case EMLINK: return tr("la cartella contiene troppe cartelle");
    case EOVERFLOW: return tr("il file è troppo grande");
#if defined(ENOTSUP)
    case ENOTSUP:
#endif
#if defined(EOPNOTSUPP) && (!defined(ENOTSUP) || EOPNOTSUPP != ENOTSUP)
    case EOPNOTSUPP:
#endif
        return tr("il disco non permette questa operazione");
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
        return tr("la rete della scuola non risponde");
#ifdef ESTALE
    case ESTALE:
#endif
#ifdef EHOSTDOWN
    case EHOSTDOWN:
#endif
    case ENOTCONN:
    case EHOSTUNREACH:
    case ETIMEDOUT:
        return tr("il server della scuola non risponde");
    default: break;
    }
    // An error no teacher meets on a disk or a share: still words, the code kept for a technician.
    return tr("il sistema ha rifiutato l'operazione (codice %1)").arg(error);
}

QString failureReason(const std::exception& failure) {
    if (const auto* f = dynamic_cast<const FileError*>(&failure); f && f->code() != 0) return systemReason(f->code());
    if (const auto* f = dynamic_cast<const fs::filesystem_error*>(&failure)) {
#ifdef _WIN32
        // The file system's own errors on Windows are the system's codes, not the C library's.
        if (f->code().category() == std::system_category()) {
            const int known = sys::errnoOf(DWORD(f->code().value()));
            return systemReason(known ? known : f->code().value());
        }
#endif
        return systemReason(f->code().value());
    }
    if (dynamic_cast<const DriveNotReady*>(&failure)) return tr("il dischetto non è più raggiungibile");
    return tr("errore sconosciuto");
}

QString shownPath(const fs::path& path) { return QDir::toNativeSeparators(textOf(path)); }

#ifdef _WIN32
bool onFatFileSystem(const fs::path& folder) {
    // The volume the folder is on (a drive letter, or a share's \\server\share\).
    wchar_t volume[MAX_PATH + 1] = {};
    wchar_t system[MAX_PATH + 1] = {};
    // The path is made absolute first, because the volume is found from its beginning. Where the
    // volume or its file system cannot be determined, the answer is no.
    if (!GetVolumePathNameW(fs::absolute(folder).c_str(), volume, MAX_PATH)) return false;
    if (!GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, nullptr, system, MAX_PATH)) return false;
    const std::wstring_view name(system);
    return name == L"FAT" || name == L"FAT32" || name == L"exFAT";
}

bool hasHiddenAttribute(const fs::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}
#elif defined(__EMSCRIPTEN__)
// A browser's storage and a WebDAV folder have no FAT attributes: a hidden file is a dot file.
bool onFatFileSystem(const fs::path&) { return false; }

bool hasHiddenAttribute(const fs::path&) { return false; }
#else
bool onFatFileSystem(const fs::path& folder) {
    struct statfs fs {};
    return ::statfs(folder.c_str(), &fs) == 0 && fs.f_type == MSDOS_SUPER_MAGIC;
}

bool hasHiddenAttribute(const fs::path& file) {
    // O_NONBLOCK keeps the open from waiting on a pipe with no writer, and O_NOCTTY keeps a
    // terminal from becoming the program's own.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    __u32 attributes = 0;
    // File systems that do not know this request refuse it, and the file then counts as not
    // hidden.
    const bool fat = ::ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    ::close(fd);
    return fat && (attributes & (ATTR_HIDDEN | ATTR_SYS)) != 0;
}
#endif

// Hidden files count as missing, whether hidden by a leading dot or by the hidden or system
// attribute.
bool Drive::fileExists(const QString& programPath) const {
    if (listings_) {
        bool exists = false;
        if (kindOf(programPath, exists) != FolderEntry::Kind::File || !exists) return false;
        const fs::path p = resolve(programPath);
        if (bytesOf(p.filename()).starts_with('.')) return false;
        // The attributes cost a call to the system for each file, so the FAT answer, kept in the
        // listings, is tested first and spares that call elsewhere.
        return !listings_->fat() || !hasHiddenAttribute(p);
    }
    const fs::path p = resolve(programPath);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
    if (bytesOf(p.filename()).starts_with('.')) return false;
    return !hasHiddenAttribute(p);
}

}  // namespace contalino
